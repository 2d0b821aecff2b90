// The ticks of a time axis in calendar dates.
#include "browse/CalendarAxis.h"

#include "astro/wxAstroTime.h"

#include <algorithm>
#include <cmath>

namespace
{
// Chooses a calendar step for the range and walks it from the tick at or before the start until it
// passes the end. The walk runs on calendar fields, because months and years differ in length, and
// each tick is turned into a JD only to compare it with the range and to store it. Table steps are
// tried first, and longer spans fall to YearStep.
enum Unit
{
    UNIT_HOUR,
    UNIT_DAY,
    UNIT_MONTH,
    UNIT_YEAR
};

struct Step
{
    Unit unit;
    int count;
    double days;  // about how long it is
};

// Must stay sorted from short to long, since the first entry that fits is taken. For 60 days and 8
// ticks, five-day steps would need 12, so ten-day steps with 6 are chosen.
const Step Steps[] = {
    {UNIT_HOUR, 1, 1.0 / 24},  {UNIT_HOUR, 2, 2.0 / 24}, {UNIT_HOUR, 3, 3.0 / 24}, {UNIT_HOUR, 6, 0.25},
    {UNIT_HOUR, 12, 0.5},      {UNIT_DAY, 1, 1},         {UNIT_DAY, 2, 2},         {UNIT_DAY, 5, 5},
    {UNIT_DAY, 10, 10},        {UNIT_DAY, 15, 15},       {UNIT_MONTH, 1, 30.44},   {UNIT_MONTH, 2, 60.9},
    {UNIT_MONTH, 3, 91.3},     {UNIT_MONTH, 6, 182.6},
};

struct Civil
{
    int year, month, day, hour;
};

// Minutes and seconds are dropped, so the result is the start of the UT hour that holds the JD.
Civil CivilOf(double jd)
{
    wxAstroTime time;
    time.SetJD(jd);
    Civil c{};
    int minute = 0, second = 0;
    time.GetUT(c.year, c.month, c.day, c.hour, minute, second);
    return c;
}

wxString LabelOf(const Civil& c, Unit unit)
{
    switch (unit)
    {
    case UNIT_YEAR:
        return wxString::Format("%d", c.year);
    case UNIT_MONTH:
        return wxString::Format("%d-%02d", c.year, c.month);
    case UNIT_DAY:
        return wxString::Format("%d-%02d-%02d", c.year, c.month, c.day);
    default:
        return wxString::Format("%d-%02d-%02d %02d:00", c.year, c.month, c.day, c.hour);
    }
}

double JdOf(const Civil& c)
{
    return CalendarToJD(c.year, c.month, c.day, c.hour, 0, 0, false);
}

// The first tick of the step at or before `from`.
Civil FirstTick(const Civil& from, const Step& step)
{
    Civil c = from;
    switch (step.unit)
    {
    case UNIT_YEAR:
        // The second modulo keeps the remainder from being negative for years below zero: with a
        // step of 5, year -3 has remainder 2 and goes back to -5.
        c = {from.year - ((from.year % step.count) + step.count) % step.count, 1, 1, 0};
        break;
    case UNIT_MONTH:
        // Months and days count from 1, hence the subtraction: in steps of 3, August goes back to
        // July, and the ticks are months 1, 4, 7 and 10.
        c = {from.year, from.month - (from.month - 1) % step.count, 1, 0};
        break;
    case UNIT_DAY:
        c = {from.year, from.month, std::max(1, from.day - (from.day - 1) % step.count), 0};
        break;
    default:
        c.hour -= c.hour % step.count;
        break;
    }
    return c;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month must be 1 to 12, as it indexes the table.
    return month == 2 && leap ? 29 : days[month - 1];
}

void NextMonth(Civil& c, int months)
{
    c.month += months;
    while (c.month > 12)
    {
        c.month -= 12;
        ++c.year;
    }
}

// The tick after `c`. Day steps start again on each month's first, and
// leave out a last tick closer than half a step to the next first.
Civil NextTick(Civil c, const Step& step)
{
    switch (step.unit)
    {
    case UNIT_YEAR:
        c.year += step.count;
        break;
    case UNIT_MONTH:
        NextMonth(c, step.count);
        break;
    case UNIT_DAY:
        c.day += step.count;
        // In a 31-day month five-day ticks run 1, 6, 11, 16, 21, 26. The next would be 31, but 31
        // + 2 is past the month's end, so the first of the next month follows.
        if (c.day > DaysInMonth(c.year, c.month) || (step.count > 1 && c.day + step.count / 2 > DaysInMonth(c.year, c.month)))
        {
            c.day = 1;
            NextMonth(c, 1);
        }
        break;
    default:
        // Going through the JD carries the hour over day, month and year ends. The added second
        // guards against rounding: a moment just short of the hour would be cut to the hour
        // before, and a one-hour step might never advance.
        c = CivilOf(JdOf(c) + step.count / 24.0 + 1.0 / 86400);
        break;
    }
    return c;
}

// The year step for spans beyond the table: 1, 2, 5, 10, 20, 50 ... years.
Step YearStep(double span, int maxTicks)
{
    for (int power = 1;; power *= 10)
    {
        for (const int factor : {1, 2, 5})
        {
            const Step step{UNIT_YEAR, power * factor, 365.25 * power * factor};
            // For 100 years and 8 ticks, steps of 1, 2, 5 and 10 years give too many and 20 gives
            // 5. The limit on power ends the search before the step overflows an int.
            if (span / step.days <= maxTicks || power > 100000000)
                return step;
        }
    }
}
}  // namespace

std::vector<CalendarTick> CalendarTicks(double from, double to, int maxTicks)
{
    std::vector<CalendarTick> ticks;
    // Written as a negation so that a NaN at either end also gives no ticks.
    if (!(to > from))
        return ticks;
    maxTicks = std::max(2, maxTicks);
    const double span = to - from;
    const auto fits = std::find_if(std::begin(Steps), std::end(Steps),
                                   [&](const Step& step) { return span / step.days <= maxTicks; });
    const Step chosen = fits != std::end(Steps) ? *fits : YearStep(span, maxTicks);
    for (Civil c = FirstTick(CivilOf(from), chosen);; c = NextTick(c, chosen))
    {
        const double jd = JdOf(c);
        if (jd > to + 1e-9)
            break;
        // The first tick may lie before the range and is then skipped. The tiny tolerance keeps
        // ticks that fall exactly on an end in spite of rounding.
        if (jd >= from - 1e-9)
            ticks.push_back({jd, LabelOf(c, chosen.unit)});
    }
    return ticks;
}
