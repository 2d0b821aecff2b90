// The checks of the chart dialog.
#include "catalog/ChartChecks.h"

#include "astro/wxAstroTime.h"
#include "catalog/StarChecks.h"

// Decides whether the fields of the chart dialog can be used. CheckChartFields trims the
// identifier and has IsChartDate tell whether it has the form of a date; only then must
// IsAcceptedChartDate find a real day, not after today, in the century ChartDateYear gives.
int ChartDateYear(int twoDigitYear, int currentYear)
{
    const int year = 2000 + twoDigitYear;
    return year <= currentYear ? year : 1900 + twoDigitYear;
}

bool IsChartDate(const wxString& identifier)
{
    if (identifier.length() != 6)
        return false;
    // "+12345" passes and "12-345" does not: a sign counts only in front.
    const size_t first = identifier[0] == '+' || identifier[0] == '-' ? 1 : 0;
    for (size_t i = first; i < identifier.length(); ++i)
    {
        if (identifier[i] < '0' || identifier[i] > '9')
            return false;
    }
    return true;
}

namespace
{
bool IsAcceptedChartDate(const wxString& identifier, const wxDateTime& today)
{
    long value = 0;
    // A minus sign gives no date; a plus sign leaves five digits (yy from the first).
    if (!identifier.ToLong(&value) || value < 0)
        return false;
    // 991231 gives day 31, month 12 and the two-digit year 99, which becomes 1999.
    const int day = static_cast<int>(value % 100);
    const int month = static_cast<int>(value / 100 % 100);
    const int year = ChartDateYear(static_cast<int>(value / 10000), today.GetYear());
    if (!IsValidDate(year, month, day))
        return false;
    // Built only after the validity check, since wxDateTime must not be given an impossible day.
    // Its months count from 0, hence month - 1.
    const wxDateTime date(static_cast<wxDateTime::wxDateTime_t>(day), static_cast<wxDateTime::Month>(month - 1), year);
    return !date.IsLaterThan(today.GetDateOnly());
}
}  // namespace

ChartCheck CheckChartFields(ChartFields& fields, const wxDateTime& today)
{
    if (fields.typedStar && TidyStarName(fields.starName).empty())
        return ChartCheck::NoStar;
    const wxString id = wxString(fields.chartId).Trim(true).Trim(false);
    if (id.empty())
        return ChartCheck::NoChartId;
    if (IsChartDate(id) && !IsAcceptedChartDate(id, today))
        return ChartCheck::BadChartDate;
    // Written only on success: after a fault the identifier is still as typed.
    fields.chartId = id;
    return ChartCheck::Ok;
}
