// The observation query: which observations of an interval and star condition it lists, and in what order.
#include "core/db/ObservationFixture.h"
#include "support/NewObservation.h"

#include <set>

namespace
{
// Checks which observations Query and ByStarName return, with what star fields and in what order.
// The constructor stores one observation for each of eight stars and one for star 99, which has no
// star row, and keeps their ids by star number, with the orphan's at index 9. The tests then vary
// interval, star condition, sort key and observer. Tests that need full control of the rows delete
// the observations first; the stars stay in the table.
class ObservationQueryTest : public ObservationFixture
{
protected:
    // The types carry the suffixes ":", "+" and "/", so a type condition cannot pass by comparing
    // whole texts. A star added without a source counts as source F in the conditions below.
    ObservationQueryTest()
    {
        NewStar("R CAR").Id(1).Harvard("0930-62").Auid("000-BBC-001").Type("M").Add();
        NewStar("U GEM").Id(2).Auid("000-BBC-002").Type("UGSS").Source("U").Add();
        NewStar("BET PER").Id(3).Type("EA:").Add();
        NewStar("V1 CAS").Id(4).Type("EA+BY").Source("U").Add();
        NewStar("W UMA").Id(5).Type("EW/KE").Source("E").Add();
        NewStar("GK PER").Id(6).Type("NA").Add();
        NewStar("NEW ONE").Id(7).Type("EA").Source("I").Add();  // made by an import
        NewStar("UGEC").Id(8).Type("UGSU+E:").Add();
        // Star n is observed at JD 2456300.5 + n, for example star 2 at 2456302.5. The interval
        // test counts on these dates.
        for (int star = 1; star <= 8; ++star)
            ids[star] = Store(Make(star, 2456300.5 + star));
        ids[9] = Store(Make(99, 2456310.5));  // its star was deleted
    }

    // The stars of the observations listed for the condition.
    std::set<int> StarsOf(const wxString& condition)
    {
        // A set drops order and repeats, so this helper tells only which stars are listed, not how
        // many rows each has.
        std::set<int> stars;
        for (const Observation& o : table.Query(0, 0, condition))
            stars.insert(o.star);
        return stars;
    }

    // Index 0 stays unused, so that star numbers can serve as indexes.
    int ids[10] = {};
};

TEST_F(ObservationQueryTest, StarConditionsSelectTheirStars)
{
    // "%" takes source letters, "=" one name, and a plain list takes types; "~" turns a type list
    // round. The first list of eclipsing types selects 3, 4, 5 and 7, so its "~" form gives the
    // other five of the nine: 1, 2, 6, 8 and 99. Only the first type of a compound counts:
    // "UGSU+E:" is found under UGSU and not under E. The empty condition leaves out star 99.
    const struct
    {
        const char* condition;
        std::set<int> stars;
    } cases[] = {
        {"", {1, 2, 3, 4, 5, 6, 7, 8}},  // sources F, U, E and I: the imported star too
        {"%FU", {1, 2, 3, 4, 6, 8}},
        {"%E", {5}},
        {"=R CAR", {1}},
        {"=R Car", {}},  // names compare exactly
        {"E;EA;EB;EW;ELL;", {3, 4, 5, 7}},  // EA: and EA+BY are EA, EW/KE is EW; any source
        {"~E;EA;EB;EW;ELL;", {1, 2, 6, 8, 99}},  // a missing star has the type "?"
        {"AM;CV;N;NA;UG;UGSS;UGSU;", {2, 6, 8}},
        {"M;SR", {1}},  // a list without its last ";"
        {"?;", {99}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StarsOf(c.condition), c.stars) << c.condition;
}

TEST_F(ObservationQueryTest, RowsCarryTheirStarsDisplayFields)
{
    // No star has the type X, so "~X;" excludes nothing. Unlike the empty condition it also keeps
    // the observation without a star, hence nine rows.
    const ObservationList list = table.Query(0, 0, "~X;");
    ASSERT_EQ(list.size(), 9u);
    const Observation& carina = list[list.IndexOfId(ids[1])];
    EXPECT_EQ(carina.starName, "R CAR");
    EXPECT_EQ(carina.harvard, "0930-62");
    EXPECT_EQ(carina.auid, "000-BBC-001");
    EXPECT_EQ(carina.gcvsType, "M");
    // U GEM was added without a Harvard designation, so its AUID is given instead.
    EXPECT_EQ(list[list.IndexOfId(ids[2])].GetHarvardOrAuid(), "000-BBC-002");

    // Without a star row the name and designations are empty and the type is "?", the same "?"
    // that the type conditions match.
    const Observation& orphan = list[list.IndexOfId(ids[9])];
    EXPECT_TRUE(orphan.starName.empty());
    EXPECT_TRUE(orphan.GetHarvardOrAuid().empty());
    EXPECT_EQ(orphan.gcvsType, "?");
}

TEST_F(ObservationQueryTest, IntervalIncludesItsStartAndExcludesItsEnd)
{
    Store(Make(1, 2456301.5, 10, "XYZ"));  // another observer's
    // Star 2 lies exactly on the start, 2456302.5, and is listed; star 5 lies exactly on the end,
    // 2456305.5, and is not.
    const ObservationList list = table.Query(2456302.5, 2456305.5, "%FUEI");
    std::set<int> stars;
    for (const Observation& o : list)
        stars.insert(o.star);
    EXPECT_EQ(stars, (std::set<int>{2, 3, 4}));
    EXPECT_EQ(list.From(), 2456302.5);
    EXPECT_EQ(list.To(), 2456305.5);

    // Star 1 now has two observations at the same JD, but naming XYZ leaves only that observer's.
    EXPECT_EQ(table.Query(0, 0, "=R CAR", SORT_BY_ID, "XYZ").size(), 1u);
    // Equal bounds other than 0 make an empty interval, even though star 2 was observed at that
    // very JD. Bounds of 0 and 0 set no limit.
    EXPECT_TRUE(table.Query(2456302.5, 2456302.5, "").empty());
}

TEST_F(ObservationQueryTest, ListComesInIdOrderThenInTheRequestedOne)
{
    GetDatabase().ExecuteUpdate("delete from observation");
    // Stored out of JD order, and the row with the highest id first.
    NewObservation().Id(50).Jd(2456320.5).Magnitude(9.0).Add();
    // The ids follow the order of storing, 50, a, b, c, while the JDs give b, a, c, 50. The two
    // orders differ at both ends, so checking the first and last row tells them apart.
    const int a = Store(Make(2, 2456310.5));
    const int b = Store(Make(1, 2456305.5));
    const int c = Store(Make(3, 2456315.5));

    const ObservationList byId = table.Query(0, 0, "%FU");
    ASSERT_EQ(byId.size(), 4u);
    EXPECT_EQ(byId.SortKey(), SORT_BY_ID);
    EXPECT_EQ(byId[0].id, 50);
    EXPECT_EQ(byId[1].id, a);
    EXPECT_EQ(byId[2].id, b);
    EXPECT_EQ(byId[3].id, c);

    const ObservationList byJd = table.Query(0, 0, "%FU", SORT_BY_JD);
    EXPECT_EQ(byJd[0].id, b);
    EXPECT_EQ(byJd[3].id, 50);

    const ObservationList asQueried = table.Query(0, 0, "%FU", SORT_AS_QUERIED);
    EXPECT_EQ(asQueried[0].id, 50);
    EXPECT_EQ(asQueried[3].id, c);
}

TEST_F(ObservationQueryTest, ByStarNameListsEveryObservationOfThatStar)
{
    Store(Make(1, 2456200.5));
    Store(Make(1, 2456400.5, 10, "XYZ"));
    const ObservationList list = table.ByStarName("R CAR");
    // These are the fixture's own row at 2456301.5 and the one at 2456200.5. The row of XYZ is
    // left out until that observer is asked for.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].starName, "R CAR");
    EXPECT_EQ(list[1].harvard, "0930-62");
    EXPECT_TRUE(table.ByStarName("R Car").empty());
    EXPECT_EQ(table.ByStarName("R CAR", "XYZ").size(), 1u);
}
}  // namespace

TEST_F(ObservationQueryTest, TextsComeBackAsStoredAndStarNamesSortByTheirCharacters)
{
    GetDatabase().ExecuteUpdate("delete from observation");
    NewStar(wxString::FromUTF8("\xC3\x81 AND")).Id(10).Type("M").Add();  // A with acute, after every ASCII name
    NewStar("Z CAS").Id(11).Type("M").Add();
    Observation full = Make(10, 2456301.5, 9.5, wxEmptyString, "V");
    full.chart = "X12345AB";
    // The literal is split before "b" because a hex escape takes in every hex digit that follows,
    // so "\xA9b" would be read as one escape. The remarks are split before "d" for the same
    // reason.
    full.comparison = wxString::FromUTF8("110,115 \xE2\x80\x94 n\xC3\xA9" "b");
    full.check = "120";
    full.comparisonMagnitude = "11.234";
    full.checkMagnitude = "12.345";
    full.airmass = "1.234";
    full.visualFlags = "B";
    full.remarks = wxString::FromUTF8("k\xC3\xB6" "d\xC3\xB6s, Hold; ") + wxString('r', 50);
    const int first = Store(full);
    Observation same = full;
    // The second observation repeats the texts of the first under another star, so equal texts
    // must come back for both rows.
    same.star = 11;
    same.jd += 1;
    const int second = Store(same);

    // The names sort by character code: "Z" is 90 and the accented A is 193, so the row stored
    // second comes first.
    const ObservationList list = table.Query(0, 0, "%F", SORT_BY_NAME);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, second);
    EXPECT_EQ(list[1].id, first);
    // The observer went in empty, so the listed texts are compared with the stored row and not
    // with `full`.
    const Observation stored = table.GetById(first);
    const Observation listed = list[1];
    EXPECT_EQ(listed.starName, wxString::FromUTF8("\xC3\x81 AND"));
    // Pointers to members let one loop compare all these texts; a new text field of Observation
    // must be added here to be covered.
    for (const auto& field : {&Observation::observer, &Observation::colour, &Observation::chart,
                              &Observation::comparison, &Observation::check, &Observation::comparisonMagnitude,
                              &Observation::checkMagnitude, &Observation::airmass, &Observation::visualFlags,
                              &Observation::remarks})
        EXPECT_EQ(listed.*field, stored.*field);
    EXPECT_EQ(list[0].remarks, full.remarks);
}
