// The calendar intervals of the date categories, in local civil time.
#include "astro/wxAstroTime.h"
#include "db/DateCategory.h"
#include "support/TestEnv.h"

namespace
{
// The time zone is set by a member, so it is in force before a test body runs. The expected values
// are converted through the same zone and don't depend on the machine's own setting.
class DateCategoryTest : public ::testing::Test
{
protected:
    ScopedTimeZone zone{"Europe/Budapest"};

    // The last argument of CalendarToJD makes it read the date as local time instead of UT.
    static double Local(int year, int month, int day, int hour, int minute = 0, int second = 0)
    {
        return CalendarToJD(year, month, day, hour, minute, second, true);
    }
    static double Noon(int year, int month, int day) { return Local(year, month, day, 12); }
};

// One row of the table below. For DATE_NIGHT_OF_JD the end date is there for the reader; the check
// uses the start plus one day.
struct IntervalCase
{
    int category;
    int now[4];   // local year, month, day, hour
    int from[3];  // local noon of this date ...
    int to[3];    // ... to local noon of this one
    const char* why;
};

TEST_F(DateCategoryTest, CategoriesAroundAMoment)
{
    // Months change at local noon of the 1st: 1 March 08:00 still gives 1 February to 1 March.
    // Years go by the calendar date instead: 1 January 2013 08:00 gives 2013, although that
    // interval starts at noon, four hours after the moment itself. So the moment asked about may
    // lie outside the interval returned.
    const IntervalCase cases[] = {
        {DATE_CURRENT_MONTH, {2013, 7, 15, 22}, {2013, 7, 1}, {2013, 8, 1}, "mid month"},
        {DATE_CURRENT_MONTH, {2013, 3, 1, 8}, {2013, 2, 1}, {2013, 3, 1}, "1st before noon: still February"},
        {DATE_CURRENT_MONTH, {2013, 3, 1, 13}, {2013, 3, 1}, {2013, 4, 1}, "1st after noon"},
        {DATE_CURRENT_MONTH, {2013, 12, 20, 12}, {2013, 12, 1}, {2014, 1, 1}, "December"},
        {DATE_LAST_MONTH, {2013, 3, 1, 8}, {2013, 1, 1}, {2013, 2, 1}, "1st before noon: the one before"},
        {DATE_LAST_MONTH, {2013, 3, 10, 8}, {2013, 2, 1}, {2013, 3, 1}, "mid month"},
        {DATE_LAST_MONTH, {2013, 1, 1, 8}, {2012, 11, 1}, {2012, 12, 1}, "wraps over the year"},
        {DATE_CURRENT_MONTH, {2013, 1, 1, 8}, {2012, 12, 1}, {2013, 1, 1}, "wraps over the year"},
        {DATE_CURRENT_YEAR, {2013, 1, 1, 8}, {2013, 1, 1}, {2014, 1, 1}, "1 January before noon is the new year"},
        {DATE_CURRENT_YEAR, {2013, 12, 31, 23}, {2013, 1, 1}, {2014, 1, 1}, "end of the year"},
        {DATE_LAST_YEAR, {2013, 6, 1, 12}, {2012, 1, 1}, {2013, 1, 1}, "the year before"},
        {DATE_MONTH_OF_JD, {2013, 5, 1, 12}, {2013, 5, 1}, {2013, 6, 1}, "as the monthly report asks"},
        {DATE_MONTH_OF_JD, {2013, 5, 1, 8}, {2013, 4, 1}, {2013, 5, 1}, "holds the morning of the 1st"},
        {DATE_NIGHT_OF_JD, {2013, 3, 10, 3}, {2013, 3, 9}, {2013, 3, 10}, "03:00 belongs to the night before"},
        {DATE_NIGHT_OF_JD, {2013, 3, 10, 22}, {2013, 3, 10}, {2013, 3, 11}, "evening"},
    };
    for (const IntervalCase& c : cases)
    {
        double from = 0, to = 0;
        // One second past the hour: the report asks for 12:00:01.
        const double jd = Local(c.now[0], c.now[1], c.now[2], c.now[3], 0, 1);
        // An unknown category would leave both limits at 0, so the test stops here instead of
        // comparing them.
        ASSERT_TRUE(CalendarInterval(c.category, jd, from, to)) << c.why;
        EXPECT_DOUBLE_EQ(from, Noon(c.from[0], c.from[1], c.from[2])) << c.why;
        // A night is exactly one day of JD. From noon to noon it would be 23 or 25 hours when the
        // clocks change, so the two rules must not be merged.
        if (c.category == DATE_NIGHT_OF_JD)
            EXPECT_DOUBLE_EQ(to, from + 1) << c.why;
        else
            EXPECT_DOUBLE_EQ(to, Noon(c.to[0], c.to[1], c.to[2])) << c.why;
    }
}

TEST_F(DateCategoryTest, NoonIsLocalCivilTime)
{
    double from = 0, to = 0;
    ASSERT_TRUE(CalendarInterval(DATE_CURRENT_MONTH, Local(2013, 2, 10, 20), from, to));
    // The JD day starts at 12:00 UT, and 0.958333 of a day is 23 hours, which leads to 11:00 UT on
    // 1 February. A start at noon UT would end in .0 instead.
    EXPECT_NEAR(from, 2456324.958333, 1e-6);  // 1 February 2013 12:00 CET is 11:00 UT
}

TEST_F(DateCategoryTest, CategoriesOfTheObservationsAreNotCalendarOnes)
{
    // The limits start at 1 and 2 so that a write to either of them would show. On a false result
    // the caller's values are left as they were, so the result has to be checked before they are
    // used.
    double from = 1, to = 2;
    EXPECT_FALSE(CalendarInterval(DATE_LAST_NIGHT, 2456300.5, from, to));
    EXPECT_FALSE(CalendarInterval(DATE_ALL, 2456300.5, from, to));
    EXPECT_FALSE(CalendarInterval(8, 2456300.5, from, to));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
}
}  // namespace
