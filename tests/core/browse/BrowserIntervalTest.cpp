// The intervals of the browser's choices at a fixed moment in a fixed time zone.
#include "browse/BrowseSettings.h"
#include "browse/BrowserInterval.h"
#include "browse/ReportOpening.h"
#include "core/db/ObservationFixture.h"
#include "db/DateCategory.h"

namespace
{
// Fixes what the intervals depend on: the time zone, the clock and a star for the observations to
// refer to.
class BrowserIntervalTest : public ObservationFixture
{
protected:
    // Filters name this star as R CAR, and Make(1, ...) refers to it by id.
    BrowserIntervalTest() { NewStar("R CAR").Id(1).Type("M").Add(); }
    // The fixed clock is not part of the fixture object, so it is set back here and does not leak
    // into later tests.
    ~BrowserIntervalTest() override { FixDateCategoryClock(0); }

    // Turns local calendar time into a JD, so the result depends on the zone member being in
    // force.
    static double Local(int year, int month, int day, int hour)
    {
        return CalendarToJD(year, month, day, hour, 0, 0, true);
    }
    // The intervals run from local noon to local noon, which keeps an observing night in one piece
    // across midnight.
    static double Noon(int year, int month, int day) { return Local(year, month, day, 12); }

    // As a member it is set before the constructor body runs and lasts until after the destructor
    // body, so it covers the whole test.
    ScopedTimeZone zone{"Europe/Budapest"};
};

TEST_F(BrowserIntervalTest, CategoriesAtAFixedMoment)
{
    // now is year, month, day and hour; from and to are dates taken at noon. At 8:00 on 1 March
    // 2013 the night begun in February still counts, so the current month runs from 1 February to
    // 1 March. The year does not follow this: at 8:00 on 1 January 2014 it is already 2014.
    const struct
    {
        int category;
        int now[4];
        int from[3];
        int to[3];
        const char* why;
    } cases[] = {
        {DATE_CURRENT_MONTH, {2013, 3, 1, 8}, {2013, 2, 1}, {2013, 3, 1}, "1st before noon is the month before"},
        {DATE_LAST_MONTH, {2013, 3, 1, 8}, {2013, 1, 1}, {2013, 2, 1}, "and last month the one before it"},
        {DATE_CURRENT_MONTH, {2013, 3, 1, 12}, {2013, 3, 1}, {2013, 4, 1}, "from noon on the new month"},
        {DATE_CURRENT_YEAR, {2014, 1, 1, 8}, {2014, 1, 1}, {2015, 1, 1}, "1 January before noon: the new year"},
        {DATE_LAST_YEAR, {2014, 1, 1, 8}, {2013, 1, 1}, {2014, 1, 1}, "and the year before"},
    };
    for (const auto& c : cases)
    {
        FixDateCategoryClock(Local(c.now[0], c.now[1], c.now[2], c.now[3]));
        BrowserInterval interval;
        // A condition left from an earlier choice, set to show that choosing a category clears it.
        interval.starCondition = "=X";
        interval.SelectCategory(c.category);
        EXPECT_DOUBLE_EQ(interval.from, Noon(c.from[0], c.from[1], c.from[2])) << c.why;
        EXPECT_DOUBLE_EQ(interval.to, Noon(c.to[0], c.to[1], c.to[2])) << c.why;
        EXPECT_EQ(interval.starCondition, "") << c.why;
    }
}

TEST_F(BrowserIntervalTest, LastNightAndAllFollowTheObservations)
{
    FixDateCategoryClock(Local(2013, 6, 1, 20));
    BrowserInterval interval;
    interval.SelectCategory(DATE_ALL);
    // With no observations to take the limits from, the interval is the day around JD 0, still
    // with from below to, and the query on it comes back empty.
    EXPECT_DOUBLE_EQ(interval.from, -0.5);  // nothing observed
    EXPECT_DOUBLE_EQ(interval.to, 0.5);
    EXPECT_TRUE(table.Query(interval.from, interval.to, "").empty());

    // An observation at 3:00 on 10 March belongs to the night from noon on the 9th to noon on the
    // 10th. The clock stands at 1 June, so last night is the last one observed, not the one before
    // today.
    Store(Make(1, Local(2013, 3, 10, 3)));
    interval.SelectCategory(DATE_LAST_NIGHT);
    EXPECT_DOUBLE_EQ(interval.from, Noon(2013, 3, 9));
    EXPECT_DOUBLE_EQ(interval.to, Noon(2013, 3, 10));
    EXPECT_EQ(table.Query(interval.from, interval.to, "").size(), 1u);
}

TEST_F(BrowserIntervalTest, ProfilesGiveTheirIntervalAndCondition)
{
    FixDateCategoryClock(Local(2013, 3, 15, 20));
    // The fields are date mode, its values, star mode and its value. This one is category 1, the
    // current month, and a star by name; the next is two dates and type group 1.
    FilterProfiles::Write("March R Car", "0|1|0|R CAR|");
    FilterProfiles::Write("Dates", "1|2456293.5|2456324.5|1|1|");

    BrowserInterval interval;
    // Goes from name to choice number and back, so both directions must agree for the profile to
    // be found.
    ASSERT_TRUE(interval.SelectProfile(ProfileNameOfChoice(ChoiceOfProfile("March R Car"))));
    EXPECT_DOUBLE_EQ(interval.from, Noon(2013, 3, 1));
    // A name turns into "=" and the name, while the group of the second profile turns into its
    // list of types.
    EXPECT_EQ(interval.starCondition, "=R CAR");
    EXPECT_EQ(interval.specialFilter, "0|1|0|R CAR|");

    ASSERT_TRUE(interval.SelectProfile("Dates"));
    EXPECT_DOUBLE_EQ(interval.from, 2456293.5);
    EXPECT_DOUBLE_EQ(interval.to, 2456324.5);
    EXPECT_EQ(interval.starCondition, "E;EA;EB;EW;ELL;");

    // A profile that does not exist must return false and leave the earlier choice as it was, so
    // the values are kept for comparison.
    const BrowserInterval before = interval;
    EXPECT_FALSE(interval.SelectProfile("Gone"));
    EXPECT_DOUBLE_EQ(interval.from, before.from);
    EXPECT_EQ(interval.starCondition, before.starCondition);
}

TEST_F(BrowserIntervalTest, AFilterStringGivesItsIntervalAndConditionAndBecomesTheSpecialFilter)
{
    // What a special report takes from the browser: any filter string, not only a profile's.
    FixDateCategoryClock(Local(2014, 1, 1, 8));
    BrowserInterval interval;
    // Category 4 is last year, which at 8:00 on 1 January 2014 is 2013. Star mode 2 passes its
    // list of types on unchanged.
    ASSERT_TRUE(interval.SelectFilter("0|4|2|EA;EW;|"));
    EXPECT_DOUBLE_EQ(interval.from, Noon(2013, 1, 1));
    EXPECT_DOUBLE_EQ(interval.to, Noon(2014, 1, 1));
    EXPECT_EQ(interval.starCondition, "EA;EW;");
    EXPECT_EQ(interval.specialFilter, "0|4|2|EA;EW;|");

    // A decimal comma of another locale reads as well.
    ASSERT_TRUE(interval.SelectFilter("1|2456293,500050|2456324,500050|0|R CAR|"));
    // Neighbouring doubles of this size lie about 5e-10 apart, so the tolerance allows roughly two
    // steps.
    EXPECT_NEAR(interval.from, 2456293.50005, 1e-9);
    EXPECT_NEAR(interval.to, 2456324.50005, 1e-9);
    EXPECT_EQ(interval.starCondition, "=R CAR");

    // An empty filter is refused, and both the interval and the special filter of the last good
    // call stay, decimal commas included.
    EXPECT_FALSE(interval.SelectFilter(""));
    EXPECT_NEAR(interval.from, 2456293.50005, 1e-9);
    EXPECT_EQ(interval.specialFilter, "1|2456293,500050|2456324,500050|0|R CAR|");
}

TEST_F(BrowserIntervalTest, ReportOpeningOfEachChoice)
{
    FilterProfiles::Write("Novae", "0|3|1|3|");
    // A category choice builds its own filter string, here category 2 with type group 0, so the
    // text passed in does not appear in the result.
    const auto lastMonth = ReportOpeningOfChoice(2, "ignored", "Last month");
    ASSERT_TRUE(lastMonth);
    EXPECT_EQ(lastMonth->interval.specialFilter, "0|2|1|0|");
    EXPECT_EQ(lastMonth->duration, DURATION_MONTH);
    // Counts months back: 0 is the current month and 1 the one before.
    EXPECT_EQ(lastMonth->monthEntry, 1);
    EXPECT_EQ(ReportOpeningOfChoice(DATE_CURRENT_MONTH, "", "")->monthEntry, 0);
    EXPECT_EQ(ReportOpeningOfChoice(DATE_LAST_NIGHT, "", "")->duration, DURATION_NIGHT);

    // The special choice has nothing but the string it is given. It comes back unchanged with its
    // interval read from it, and an empty string gives no opening at all.
    const auto special = ReportOpeningOfChoice(CHOICE_SPECIAL, "1|1.000050|2.000050|1|0|", "Special...");
    ASSERT_TRUE(special);
    EXPECT_EQ(special->interval.specialFilter, "1|1.000050|2.000050|1|0|");
    EXPECT_EQ(special->duration, DURATION_SPECIAL);
    EXPECT_NEAR(special->interval.from, 1.00005, 1e-9);
    EXPECT_NEAR(special->interval.to, 2.00005, 1e-9);
    EXPECT_FALSE(ReportOpeningOfChoice(CHOICE_SPECIAL, "", "Special..."));

    // Novae is the one stored profile, so its filter is what comes back. The empty filter argument
    // is no obstacle here, unlike with the special choice.
    const auto profile = ReportOpeningOfChoice(CHOICE_FIRST_PROFILE, "", "* Novae");
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->interval.specialFilter, "0|3|1|3|");
    EXPECT_EQ(profile->duration, DURATION_SPECIAL);
}
}  // namespace
