// The ticks of a time axis in calendar dates: hours, days, months or years,
// whichever gives a readable number of them over the range shown.
#pragma once

#include <wx/string.h>

#include <vector>

struct CalendarTick
{
    double jd = 0;   // the tick's moment (UT)
    wxString label;  // "2026", "2026-12", "2026-12-05" or "2026-12-05 06:00"
};

// The ticks inside [from, to] (Julian Dates, from < to), at most `maxTicks`
// of them (at least 2 are asked for): whole years (every 1, 2, 5, 10... years),
// first days of months (every 1, 2, 3 or 6), midnights (every 1, 2, 5, 10 or
// 15 days) or whole hours (every 1, 2, 3, 6 or 12), the finest step that
// keeps within the count. Dates are UT.
std::vector<CalendarTick> CalendarTicks(double from, double to, int maxTicks);
