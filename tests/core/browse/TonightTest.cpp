// Tonight's list: which stars, their order, their cells, and the minima of eclipsing stars.
#include "browse/Tonight.h"

#include "app/CurrentObserver.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "support/DataArchiveFixture.h"
#include "support/NewObservation.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Plans an observing night from a station, a date, the observer's choices, a set of stars and
// their last estimates, then checks the rows, their order, the cell texts and the minima. The
// first tests hand PlanTonight stars built from the table below, so they need no database. The
// later ones store stars, observations and programme entries and let TonightStars pick the set.
// Longitudes count east as positive.
const Station kBudapest{19.0, 47.5, 0};

struct Fixture
{
    // Fields are split by bars: name, right ascension and declination in degrees, brightest and
    // faintest magnitude, band, epoch and period, then a last letter. A field may be empty, like
    // SS CYG's epoch.
    const char* elements;
    const char* type;
};
// The position in this table decides a star's id, counted from 1, and the maps of last estimates
// below use those ids. Reordering the rows would attach estimates to the wrong stars.
const Fixture kStars[] = {
    {"R CAR|143.06083|-62.78888|3.9|10.5|V|2457040.|305.6|H", "M"},
    {"SS CYG|325.67797|43.59332|7.7|12.4|V||49.5|G", "UGSS"},
    {"BET PER|47.04222|40.95565|2.12|3.39|V|2445641.5135|2.8673043|H", "EA/SD"},
    {"R LEO|146.88955|11.42879|4.4|11.3|V|2444164.|309.95|H", "M"},
    {"T CRB|239.87567|25.92017|2.0|10.8|V|2431860.|29000.|H", "NR"},
};

// The stars above, ids 1 to 5, their elements kept alive by the caller.
std::vector<TonightStar> Stars(std::vector<StarElements>& elements)
{
    // The vector gets its full size before any address is taken. Growing it inside the loop could
    // move the elements and leave earlier stars with dangling pointers.
    elements.resize(std::size(kStars));
    std::vector<TonightStar> stars;
    for (size_t i = 0; i < std::size(kStars); ++i)
    {
        EXPECT_TRUE(ParseStarElements(kStars[i].elements, elements[i]));
        stars.push_back({static_cast<int>(i + 1), elements[i].name, kStars[i].type, &elements[i]});
    }
    return stars;
}

std::vector<wxString> Names(const std::vector<TonightRow>& rows)
{
    std::vector<wxString> names;
    for (const TonightRow& row : rows)
        names.push_back(row.star.name);
    return names;
}

// The name must be in the plan, because the search result is dereferenced directly. The reference
// points into the plan and lives no longer than it.
const TonightRow& Row(const TonightPlan& plan, const char* name)
{
    return *std::find_if(plan.rows.begin(), plan.rows.end(),
                         [&](const TonightRow& r) { return r.star.name == name; });
}
} // namespace

TEST(TonightTest, ThePlanListsWindowsEstimatesAndReachInTheDefaultOrder)
{
    std::vector<StarElements> elements;
    const std::vector<TonightStar> stars = Stars(elements);
    TonightChoices choices;
    choices.minAltitude = 20;
    // Last estimates: BET PER 2 days before, SS CYG 30, R CAR 100; R LEO and T CRB never.
    const double night = 2461421.45;  // the middle of the dark
    // Keyed by star id. Each estimate holds its date, magnitude, number of decimals and whether it
    // was a limit: 12.0 with one decimal and true reads "<12.0", and 8.45 with two decimals stays
    // "8.45".
    const std::unordered_map<int, LastEstimate> last = {
        {3, {night - 2, 2.9, 1, false}}, {2, {night - 30, 12.0, 1, true}}, {1, {night - 100, 8.45, 2, false}}};
    // The last argument is the faintest magnitude within reach. It is compared with the star's
    // faint end, so BET PER at 3.39 passes.
    const TonightPlan plan = PlanTonight(kBudapest, NightOf(kBudapest, 2027, 1, 15), choices, stars, last, 11.0);

    // Observable first, the longest unobserved first, the never observed by
    // name after them; R CAR never rises at Budapest.
    EXPECT_EQ(Names(plan.rows), (std::vector<wxString>{"SS CYG", "BET PER", "R LEO", "T CRB", "R CAR"}));
    const TonightRow& ssCyg = Row(plan, "SS CYG");
    EXPECT_EQ("30", TonightCellText(ssCyg, TonightColumn::DaysSince, false));
    EXPECT_EQ("<12.0", TonightCellText(ssCyg, TonightColumn::LastEstimate, false));
    EXPECT_EQ("7.70 - 12.40 V", TonightCellText(ssCyg, TonightColumn::Range, false));
    EXPECT_EQ("no", TonightCellText(ssCyg, TonightColumn::Reach, false));  // 12.4 beyond 11.0
    EXPECT_EQ("yes", TonightCellText(Row(plan, "BET PER"), TonightColumn::Reach, false));
    EXPECT_EQ("2.8673", TonightCellText(Row(plan, "BET PER"), TonightColumn::Period, false));
    // Dark from 17:09 UT; SS CYG drops below 20 degrees at 20:08 UT.
    EXPECT_EQ("17:09 - 20:08", TonightCellText(ssCyg, TonightColumn::Window, false));
    EXPECT_EQ("32", TonightCellText(ssCyg, TonightColumn::Altitude, false));
    // At latitude 47.5 the star culminates at 90 - 47.5 - 62.8, about -20 degrees. It loses its
    // window and altitude but keeps its last estimate, and its 100 days without observation do not
    // lift it above the observable stars.
    EXPECT_EQ("not up", TonightCellText(Row(plan, "R CAR"), TonightColumn::Window, false));
    EXPECT_EQ("", TonightCellText(Row(plan, "R CAR"), TonightColumn::Altitude, false));
    EXPECT_EQ("8.45", TonightCellText(Row(plan, "R CAR"), TonightColumn::LastEstimate, false));
}

TEST(TonightTest, EveryColumnSortsBothWaysAndKeepsTheObservableFirst)
{
    std::vector<StarElements> elements;
    const std::vector<TonightStar> stars = Stars(elements);
    // Only BET PER has an estimate. Sorted by days it comes first, and the never observed follow
    // by name.
    const std::unordered_map<int, LastEstimate> last = {{3, {2461419.5, 2.9, 1, false}}};
    // NAN means that no limiting magnitude is known.
    TonightPlan plan = PlanTonight(kBudapest, NightOf(kBudapest, 2027, 1, 15), {}, stars, last, NAN);
    struct Case
    {
        TonightColumn column;
        bool ascending;
        std::vector<wxString> order;
    };
    // Descending order reverses the observable stars alone, so R CAR stays last in both
    // directions. The range sorts by the bright end: 2.0, 2.12, 4.4, 7.7, with R CAR's 3.9 still
    // placed after them.
    const Case cases[] = {
        {TonightColumn::Star, true, {"BET PER", "R LEO", "SS CYG", "T CRB", "R CAR"}},
        {TonightColumn::Star, false, {"T CRB", "SS CYG", "R LEO", "BET PER", "R CAR"}},
        {TonightColumn::Window, true, {"BET PER", "SS CYG", "R LEO", "T CRB", "R CAR"}},
        {TonightColumn::Range, true, {"T CRB", "BET PER", "R LEO", "SS CYG", "R CAR"}},
        {TonightColumn::Type, true, {"BET PER", "R LEO", "T CRB", "SS CYG", "R CAR"}},
        {TonightColumn::Period, false, {"T CRB", "R LEO", "SS CYG", "BET PER", "R CAR"}},
        {TonightColumn::DaysSince, true, {"BET PER", "R LEO", "SS CYG", "T CRB", "R CAR"}},
    };
    for (const Case& c : cases)
    {
        // The same rows are sorted again and again, each time starting from the order the previous
        // case left.
        SortTonight(plan.rows, c.column, c.ascending);
        EXPECT_EQ(Names(plan.rows), c.order) << static_cast<int>(c.column) << (c.ascending ? " up" : " down");
    }
}

TEST(TonightTest, MinimaOfEclipsingStarsInTheDarkAboveTheAltitude)
{
    std::vector<StarElements> elements;
    const std::vector<TonightStar> stars = Stars(elements);
    TonightChoices choices;
    choices.minAltitude = 30;
    // BET PER's minimum of 2027-01-14 at 18:52 UT, 81 degrees up; none the night after.
    const TonightPlan plan = PlanTonight(kBudapest, NightOf(kBudapest, 2027, 1, 14), choices, stars, {}, NAN);
    // BET PER is the only eclipsing star in the table, so the other four can add no minimum.
    ASSERT_EQ(1u, plan.minima.size());
    EXPECT_EQ("BET PER", plan.minima[0].star.name);
    EXPECT_EQ("18:52", ClockText(plan.minima[0].jd, false));
    // The star culminates at 90 - 47.5 + 40.96 = 83.5 degrees, so it is close to its highest here.
    EXPECT_NEAR(81.1, plan.minima[0].altitude, 0.1);
    // The period is 2.87 days, which puts the next minimum on the afternoon of 17 January, after
    // this night is over.
    EXPECT_TRUE(PlanTonight(kBudapest, NightOf(kBudapest, 2027, 1, 15), choices, stars, {}, NAN).minima.empty());
}

// Mean time is UT plus four minutes for each degree of eastern longitude, 76 minutes at 19 E.
// Before six in the morning by that clock the date is still that of the evening before.
TEST(TonightTest, TheComingNightChangesAtSixInTheMorningMeanTime)
{
    struct Case
    {
        Station station;
        double jd;
        int day;
    };
    const Case cases[] = {
        {kBudapest, 2461421.0, 15},      // 2027-01-15 12:00 UT
        {kBudapest, 2461420.68, 14},     // 04:19 UT, 05:35 at Budapest's mean time: the night of the 14th
        {kBudapest, 2461420.7, 15},      // 04:48 UT, 06:04 mean time: the coming night is the 15th's
        {{-120, 35, 0}, 2461421.2, 15},  // 16:48 UT is 08:48 mean time at 120 W
        {{150, -33, 0}, 2461421.2, 15},  // 02:48 on the 16th at 150 E: the night of the 15th
    };
    for (const Case& c : cases)
    {
        int year, month, day;
        NightDate(c.station, c.jd, year, month, day);
        EXPECT_EQ(2027, year);
        EXPECT_EQ(1, month);
        EXPECT_EQ(c.day, day) << c.jd << " at " << c.station.longitude;
    }
}

using TonightStarsTest = TesselTest;

TEST_F(TonightStarsTest, TheSetsComeFromTheObservationsTheProgrammeAndTheCatalogue)
{
    DataArchiveFixture archive(env.Path("archive"));
    // Observations and programme entries belong to an observer. R LEO has both under "DEF" alone,
    // so neither may show up in the lists of "ABC".
    SetCurrentObserver("ABC");
    const int rCar = NewStar("R CAR").Type("M").Add();
    const int ssCyg = NewStar("SS CYG").Type("UGSS").Add();
    const int betPer = NewStar("BET PER").Type("EA/SD").Add();
    const int rLeo = NewStar("R LEO").Type("M").Add();
    NewObservation(rCar).Jd(2461400.4).Magnitude(6.5).Add();
    // The later of the two R CAR observations has to win, which is why 7.5 and not 6.5 is expected
    // as the last estimate.
    NewObservation(rCar).Jd(2461410.4).Magnitude(7.5).Add();
    NewObservation(ssCyg).Jd(2461405.4).Add();
    NewObservation(rLeo).Observer("DEF").Add();
    ASSERT_EQ(1, SetProgrammeStar(betPer, true));
    ASSERT_EQ(1, SetProgrammeStar(rLeo, true, "DEF"));

    auto names = [](const std::vector<TonightStar>& stars) {
        std::vector<wxString> list;
        for (const TonightStar& s : stars)
        {
            // These stars were added with just a name and a type, yet each one listed must come
            // with elements, since the plan works from them.
            EXPECT_NE(nullptr, s.elements) << s.name;
            list.push_back(s.name);
        }
        return list;
    };
    TonightChoices choices;
    choices.set = TonightSet::Observed;
    EXPECT_EQ(names(TonightStars(choices)), (std::vector<wxString>{"R CAR", "SS CYG"}));
    const std::unordered_map<int, LastEstimate> last = LastEstimates();
    // Two entries for three observations by the current observer: the map keeps one for each star.
    ASSERT_EQ(2u, last.size());
    EXPECT_DOUBLE_EQ(7.5, last.at(rCar).magnitude);

    choices.set = TonightSet::Programme;
    EXPECT_EQ(names(TonightStars(choices)), (std::vector<wxString>{"BET PER"}));
    EXPECT_TRUE(IsProgrammeStar(betPer));
    EXPECT_FALSE(IsProgrammeStar(rLeo));
    EXPECT_TRUE(IsProgrammeStar(rLeo, "DEF"));
    ASSERT_EQ(1, SetProgrammeStar(betPer, false));
    // Taking the only star off the programme leaves an empty list, with no fallback to another
    // set.
    EXPECT_TRUE(TonightStars(choices).empty());

    // A group of types down to a brightness: the long-period stars whose maximum reaches 4.0.
    choices.set = TonightSet::TypeGroup;
    // This set ignores who observed what: R LEO qualifies without any observation by "ABC". With
    // the maxima of the table above, 3.9 passes the limit of 4.0, and 4.4 has to wait for 5.0.
    choices.typeGroup = 1;
    choices.brightest = 4.0;
    EXPECT_EQ(names(TonightStars(choices)), (std::vector<wxString>{"R CAR"}));
    choices.brightest = 5.0;
    EXPECT_EQ(names(TonightStars(choices)), (std::vector<wxString>{"R CAR", "R LEO"}));
}

TEST_F(TonightStarsTest, ChoicesAreRemembered)
{
    TonightChoices choices;
    choices.set = TonightSet::TypeGroup;
    choices.typeGroup = 2;
    choices.brightest = 11.5;
    choices.darkLimit = DarkLimit::Nautical;
    choices.minAltitude = 35;
    choices.scope = "T1";
    choices.Save();
    // Loaded builds a fresh object from what Save stored, so the values below can't simply come
    // from the one filled in above.
    const TonightChoices read = TonightChoices::Loaded();
    EXPECT_EQ(TonightSet::TypeGroup, read.set);
    EXPECT_EQ(2, read.typeGroup);
    EXPECT_DOUBLE_EQ(11.5, read.brightest);
    EXPECT_EQ(DarkLimit::Nautical, read.darkLimit);
    EXPECT_DOUBLE_EQ(35, read.minAltitude);
    EXPECT_EQ("T1", read.scope);
}
