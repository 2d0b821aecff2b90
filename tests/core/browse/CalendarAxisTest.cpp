// Calendar ticks of the light curve's time axis.
#include "browse/CalendarAxis.h"

#include "astro/wxAstroTime.h"

#include <gtest/gtest.h>

namespace
{
// Passes false for local time, so ticks and labels don't depend on the machine's zone. The default
// hour gives midnight, a JD ending in .5.
double Ut(int year, int month, int day, int hour = 0)
{
    return CalendarToJD(year, month, day, hour, 0, 0, false);
}

// Drops the moments and keeps the labels, so that whole axes can be compared at once.
std::vector<wxString> Labels(double from, double to, int maxTicks)
{
    std::vector<wxString> labels;
    for (const CalendarTick& tick : CalendarTicks(from, to, maxTicks))
        labels.push_back(tick.label);
    return labels;
}

TEST(CalendarAxisTest, TheRangeChoosesHoursDaysMonthsOrYears)
{
    using L = std::vector<wxString>;
    // maxTicks decides the step. From 20 September to 10 February there are five firsts of a
    // month, which fit in 6. A full year has twelve, so every second month is taken, counted from
    // January. Days start afresh with each month: after 26 December comes 1 January, and the 31st
    // gets no tick. The range from 2 January 1900 begins a day too late for a tick at 1900.
    const struct
    {
        double from, to;
        int maxTicks;
        L labels;
        const char* why;
    } cases[] = {
        {Ut(2026, 9, 20), Ut(2027, 2, 10), 6, L{"2026-10", "2026-11", "2026-12", "2027-01", "2027-02"}, "months"},
        {Ut(2026, 1, 10), Ut(2027, 1, 10), 6, L{"2026-03", "2026-05", "2026-07", "2026-09", "2026-11", "2027-01"},
         "every second month"},
        {Ut(2026, 12, 3, 12), Ut(2026, 12, 7, 12), 6, L{"2026-12-04", "2026-12-05", "2026-12-06", "2026-12-07"},
         "days"},
        {Ut(2026, 12, 1), Ut(2027, 1, 2), 8, L{"2026-12-01", "2026-12-06", "2026-12-11", "2026-12-16", "2026-12-21",
                                                "2026-12-26", "2027-01-01"},
         "every fifth day, from each month's first"},
        {Ut(2026, 12, 5, 1), Ut(2026, 12, 5, 13), 5, L{"2026-12-05 03:00", "2026-12-05 06:00", "2026-12-05 09:00",
                                                        "2026-12-05 12:00"},
         "hours"},
        {Ut(2001, 6, 1), Ut(2026, 6, 1), 6, L{"2005", "2010", "2015", "2020", "2025"}, "every fifth year"},
        {Ut(1900, 1, 2), Ut(2026, 6, 1), 6, L{"1950", "2000"}, "every fiftieth year"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(Labels(c.from, c.to, c.maxTicks), c.labels);
    }
}

TEST(CalendarAxisTest, TicksLieAtTheirMoments)
{
    // Two firsts of a month lie in this range, fewer than the four allowed; maxTicks is a limit,
    // not a number to be reached.
    const std::vector<CalendarTick> ticks = CalendarTicks(Ut(2026, 11, 20), Ut(2027, 1, 20), 4);
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_DOUBLE_EQ(ticks[0].jd, Ut(2026, 12, 1));
    EXPECT_EQ(ticks[0].label, "2026-12");
    EXPECT_DOUBLE_EQ(ticks[1].jd, Ut(2027, 1, 1));
    // A range that ends before it starts gives no ticks.
    EXPECT_TRUE(CalendarTicks(Ut(2026, 1, 2), Ut(2026, 1, 1), 6).empty());
}
}  // namespace
