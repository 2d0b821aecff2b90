// Time handling of the observation entry: time modes, labels, the local
// midnight in JD terms and the automatic date increment.
#pragma once

#include "astro/wxAstroTime.h"

#include <wx/datetime.h>

// How the observation time is typed (Features/TimeSet).
enum TimeMode
{
    TIME_LOCAL = 0,  // date and time on the local clock
    TIME_JD = 1,     // Julian Date, tenths of a day
    TIME_UT = 2      // date and time in UT
};

// Forms of TimeLabel; the observations list uses the one of the time mode.
enum TimeLabelForm
{
    LABEL_LOCAL = 0,  // "2013.01.01 18:00 CET"
    LABEL_JD = 1,     // "2456293.7083"
    LABEL_UT = 2      // "2013.01.01 17:00 UT"
};

// Reads Features/TimeSet: 0 and 2 as they are, anything else as JD.
int ReadTimeMode();

wxString TimeLabel(const wxAstroTime& time, int form);

// The fraction of the Julian day, in tenths, at which today's local calendar
// day begins: 0.5 one hour east of Greenwich. A whole JD typed at the
// eyepiece is taken as the start of the local night's date.
double MidnightOffset();

// Moves the date on when the times typed during one night cross midnight
// (23:40, then 00:15). The hours compared are both on the clock the observer
// types in, so UT entry is judged in UT and local entry in local time.
class DateAdvance
{
public:
    // A date chosen by hand is believed: the next time only starts the watch.
    void DateChangedByHand() { m_watching = false; }
    // The observer finished typing `hour` on `date`, which is the moment `jd`.
    // Returns true, with `nextDate` the day after the previous time's date,
    // when the evening's previous time was late and this one is early.
    bool TimeEntered(double jd, const wxDateTime& date, int hour, wxDateTime& nextDate);

private:
    bool m_watching = false;
    double m_previousJd = 0;
    wxDateTime m_previousDate;
    int m_previousHour = 0;
};
