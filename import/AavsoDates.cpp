// The kinds of dates an AAVSO file may hold besides the Julian Date.
#include "import/AavsoDates.h"

#include "astro/wxAstroTime.h"
#include "import/ObservationParser.h"

#include <wx/regex.h>

namespace
{
// A spreadsheet's day 0, 1899-12-30 0h, as a Julian Date.
const double ExcelEpochJd = 2415018.5;

bool IsLeapYear(long year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month is checked before it indexes Days. February gains its day only in a leap year:
// 2/29/2000 passes, 2/29/1900 does not.
bool IsCalendarDate(long year, long month, long day)
{
    static const int Days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    return day <= Days[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
}
}  // namespace

// Tries the text as a serial number, then as a printed date; jd and decimals are written only on
// success.
bool ReadExcelDate(const wxString& text, double& jd, int& decimals)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    double serial = 0;
    int serialDecimals = 0;
    if (ReadDecimal(trimmed, serial, &serialDecimals))
    {
        // Serial 39447.5, noon of 2007-12-31, becomes JD 2454466.0.
        jd = serial + ExcelEpochJd;
        decimals = serialDecimals;
        return true;
    }
    // Groups 7 and 9 hold the bare seconds and the bare a or p; 6 and 8 only wrap the optional
    // parts.
    static const wxRegEx form("^([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}) +([0-9]{1,2}):([0-9]{2})(:([0-9]{2}))? *"
                              "(([ap])\\.? *m\\.?)?$",
                              wxRE_ADVANCED | wxRE_ICASE);
    if (!form.Matches(trimmed))
        return false;
    long month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    form.GetMatch(trimmed, 1).ToLong(&month);
    form.GetMatch(trimmed, 2).ToLong(&day);
    form.GetMatch(trimmed, 3).ToLong(&year);
    form.GetMatch(trimmed, 4).ToLong(&hour);
    form.GetMatch(trimmed, 5).ToLong(&minute);
    const wxString seconds = form.GetMatch(trimmed, 7);
    seconds.ToLong(&second);
    const wxString half = form.GetMatch(trimmed, 9).Lower();
    if (!half.empty())
    {
        // 12 a.m. is midnight, 12 p.m. noon.
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns 12 into 0 before the half day is added: 12 a.m. gives 0, 12 p.m. 12
        // and 3 p.m. 15.
        hour = hour % 12 + (half == "p" ? 12 : 0);
    }
    // The pattern limits only the number of digits, so a text such as 2/30/2007 25:61 gets this
    // far.
    if (!IsCalendarDate(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return false;
    wxAstroTime time;
    time.SetUT(static_cast<int>(year), static_cast<int>(month), static_cast<int>(day), static_cast<int>(hour),
               static_cast<int>(minute), static_cast<int>(second));
    jd = time.GetJD();
    // The fifth decimal of a day is 0.864 s, fine enough for seconds; the fourth is 8.64 s, enough
    // for minutes.
    decimals = seconds.empty() ? 4 : 5;
    return true;
}
