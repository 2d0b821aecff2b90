// Sort keys and comparison of an observation list.
#include "db/ObservationList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Checks the order that ObservationList gives its rows for each sort key and direction, and the
// comparison behind it. Make builds records with just the fields that sorting needs, Sample gives
// four of them out of order, and Ids reduces a list to its ids so that an expected order can be
// written as one vector. Sort works in place and remembers its key and direction, so the steps
// within a test build on each other.
Observation Make(int id, double jd, const wxString& name = "", const wxString& harvard = "",
                 const wxString& auid = "")
{
    Observation o;
    o.id = id;
    o.jd = jd;
    o.starName = name;
    o.harvard = harvard;
    o.auid = auid;
    return o;
}

std::vector<int> Ids(const ObservationList& list)
{
    std::vector<int> ids;
    for (const Observation& o : list)
        ids.push_back(o.id);
    return ids;
}

// The ids go in as 3, 1, 4, 2. Ids 1 and 4 share a name and designation to force a tie, and id 3
// has only an AUID.
ObservationList Sample()
{
    return ObservationList(0, 0,
                           {Make(3, 2456303.5, "U GEM", "", "000-BBC-002"), Make(1, 2456301.5, "R CAR", "0930-62"),
                            Make(4, 2456300.5, "R CAR", "0930-62"), Make(2, 2456302.5, "BET PER", "0301+40")});
}

TEST(ObservationSort, NewListIsInIdOrder)
{
    const ObservationList list = Sample();
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(list.SortKey(), SORT_BY_ID);
    EXPECT_EQ(list.SortDirection(), 1);
}

TEST(ObservationSort, KeysOrderAsTheListColumns)
{
    ObservationList list = Sample();
    // The keys are "000-BBC-002", "0301+40" and twice "0930-62". The tie goes to the earlier JD,
    // so id 4 (2456300.5) precedes id 1 (2456301.5), although the list had id 1 first.
    list.Sort(SORT_BY_HARVARD);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 4, 1}));  // AUID stands in for a missing designation
    list.Sort(SORT_BY_NAME);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 4, 1, 3}));
    list.Sort(SORT_BY_JD);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 1, 2, 3}));
    list.Sort(SORT_BY_JD, -1);
    EXPECT_EQ(Ids(list), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(list.SortKey(), SORT_BY_JD);
    EXPECT_EQ(list.SortDirection(), -1);
    list.Sort(SORT_BY_ID, -1);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 3, 2, 1}));
    list.Sort(SORT_BY_ID, 0);  // any direction but -1 ascends
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2, 3, 4}));
    // The direction is reported as 1, not as the 0 that was passed.
    EXPECT_EQ(list.SortDirection(), 1);
}

TEST(ObservationSort, ByMagnitudeALimitFollowsAnEstimateOfItsValue)
{
    // Ids 1, 3 and 4 share the magnitude 9.5. The limit, id 1, lies between the two estimates in
    // JD, so sorting by JD alone would give 4, 1, 3.
    const struct
    {
        int id;
        double jd, magnitude;
        bool fainter;
    } rows[] = {{1, 2456300.5, 9.5, true}, {2, 2456301.5, 12.1, false}, {3, 2456302.5, 9.5, false},
                {4, 2456299.5, 9.5, false}, {5, 2456303.5, 8.0, false}};
    std::vector<Observation> items;
    for (const auto& r : rows)
    {
        Observation o = Make(r.id, r.jd);
        o.magnitude = r.magnitude;
        o.fainter = r.fainter;
        items.push_back(o);
    }
    ObservationList list(0, 0, items);
    // First comes 8.0 (id 5), then the 9.5 estimates by JD (4, 3), then the limit at 9.5 (1), and
    // 12.1 (2) last.
    list.Sort(SORT_BY_MAGNITUDE);
    EXPECT_EQ(Ids(list), (std::vector<int>{5, 4, 3, 1, 2}));
    list.Sort(SORT_BY_MAGNITUDE, -1);
    EXPECT_EQ(Ids(list), (std::vector<int>{2, 1, 3, 4, 5}));
    // The list is now 2, 1, 3, 4, 5, so this compares the limit with estimate 3. The result is
    // that of ascending order, whatever the direction of the list.
    EXPECT_EQ(CompareObservations(list[1], list[2], SORT_BY_MAGNITUDE), 1);
}

TEST(ObservationSort, OtherKeysAndTheCurrentOrderChangeNothing)
{
    ObservationList list = Sample();
    list.Sort(SORT_BY_JD);
    // Neither SORT_AS_QUERIED nor the unknown key 7 is remembered, so the list still reports the
    // JD key.
    list.Sort(SORT_AS_QUERIED);
    list.Sort(7);
    EXPECT_EQ(list.SortKey(), SORT_BY_JD);
    EXPECT_EQ(Ids(list), (std::vector<int>{4, 1, 2, 3}));

    // Rows appended after sorting stay where they are until the order changes.
    list.push_back(Make(5, 2456299.5));
    // Key and direction equal the current ones, so nothing is sorted and id 5 stays last despite
    // its earliest JD, 2456299.5.
    list.Sort(SORT_BY_JD);
    EXPECT_EQ(list[4].id, 5);
    // This does sort, and in descending order the earliest JD belongs at the end, so the index is
    // 4 again.
    list.Sort(SORT_BY_JD, -1);
    EXPECT_EQ(list[4].id, 5);
}

TEST(ObservationSort, JdsWithinAHundredThousandthOfADayTie)
{
    const Observation a = Make(1, 2456300.500000);
    const Observation b = Make(2, 2456300.500009);
    const Observation c = Make(3, 2456300.500011);
    EXPECT_EQ(CompareObservations(a, b, SORT_BY_JD), 0);
    EXPECT_LT(CompareObservations(a, c, SORT_BY_JD), 0);
    EXPECT_GT(CompareObservations(c, a, SORT_BY_JD), 0);

    // The constructor puts id 1 first although its JD is 0.000009 later. An exact comparison would
    // swap the two; the tie leaves them.
    ObservationList list(0, 0, {Make(2, 2456300.500000), Make(1, 2456300.500009)});
    list.Sort(SORT_BY_JD);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));  // ties keep their order
    // Descending order does not reverse a tie either, so the result is not simply the ascending
    // list read backwards.
    list.Sort(SORT_BY_JD, -1);
    EXPECT_EQ(Ids(list), (std::vector<int>{1, 2}));
}

TEST(ObservationSort, IndexOfId)
{
    ObservationList list = Sample();
    list.Sort(SORT_BY_JD);
    // The order by JD is 4, 1, 2, 3, and the index is the position in it; an unknown id gives -1.
    EXPECT_EQ(list.IndexOfId(4), 0);
    EXPECT_EQ(list.IndexOfId(2), 2);
    EXPECT_EQ(list.IndexOfId(9), -1);
}
}  // namespace
