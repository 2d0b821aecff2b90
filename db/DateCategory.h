// The predefined date intervals of the observation filter, in local civil time.
#pragma once

// Indices of the date categories; the first six are the filter's choices.
enum DateCategory
{
    DATE_LAST_NIGHT = 0,      // the night (noon to noon) of the latest observation
    DATE_CURRENT_MONTH = 1,   // 1st 12:00 to the next 1st 12:00
    DATE_LAST_MONTH = 2,
    DATE_CURRENT_YEAR = 3,    // 1 January 12:00 to the next 1 January 12:00
    DATE_LAST_YEAR = 4,
    DATE_ALL = 5,             // the first to the last observation
    DATE_MONTH_OF_JD = 6,     // the month of a given JD
    DATE_NIGHT_OF_JD = 7      // the night of a given JD
};

// The interval [from, to) of the calendar categories 1 to 4, 6 and 7, taking
// `jd` as the present moment (1 to 4) or as the given moment (6, 7). Until
// local noon of the 1st a day still belongs to the month before, since its
// night began then. False, and nothing set, for the categories that need the
// observations (0 and 5) and for unknown ones; ObservationDb::GetDateInterval
// handles those.
bool CalendarInterval(int category, double jd, double& from, double& to);

// The present moment (JD, UT) of the calendar categories: the system clock,
// or the moment fixed with FixDateCategoryClock.
double DateCategoryNow();
// Fixes the present moment of the date categories; 0 gives back the system
// clock. For checking the intervals at chosen moments.
void FixDateCategoryClock(double jd);
