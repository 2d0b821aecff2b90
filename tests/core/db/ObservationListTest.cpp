// The compact observation list gives back every field of the records it was given.
#include "db/ObservationList.h"

#include <gtest/gtest.h>

namespace
{
// Fills observations, passes them through an ObservationList and compares what comes back with
// what went in. Full sets the fields and ExpectSame compares them one by one, so a field added to
// Observation is covered only once both helpers name it. The second test copies a list, then sorts
// and extends the copy, to show that the two share no order or contents.
Observation Full(int id, const wxString& remarks)
{
    Observation o;
    o.id = id;
    o.observer = "ABC";
    o.status = 2;
    o.type = OBS_CCD;
    o.star = 17;
    o.jd = 2456300.51234;
    o.jdPrecision = 5;
    o.magnitude = 11.234;
    o.magnitudePrecision = 3;
    o.magnitudeError = 0.012;
    o.colour = "V";
    o.transformed = true;
    o.differential = true;
    o.scope = 3;
    o.imager = 4;
    o.chart = "X12345AB";
    o.comparison = "000-BBC-123";
    o.check = "000-BBD-456";
    o.comparisonMagnitude = "11.234";
    o.checkMagnitude = "12.345";
    o.airmass = "1.234";
    o.group = 7;
    o.visualFlags = "B";
    o.remarks = remarks;
    o.harvard = "2138+43";
    o.auid = "000-BCP-220";
    o.gcvsType = "UGSS";
    o.fainter = true;
    o.uncertain = true;
    o.starName = "SS CYG";
    return o;
}

// The doubles are compared exactly, so the list may not round them: a JD of 2456300.51234 has to
// come back as the same value. EXPECT_EQ lets the function run on, so one run shows each field
// that differs.
void ExpectSame(const Observation& a, const Observation& b)
{
    EXPECT_EQ(a.id, b.id);
    EXPECT_EQ(a.observer, b.observer);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.star, b.star);
    EXPECT_EQ(a.jd, b.jd);
    EXPECT_EQ(a.jdPrecision, b.jdPrecision);
    EXPECT_EQ(a.magnitude, b.magnitude);
    EXPECT_EQ(a.magnitudePrecision, b.magnitudePrecision);
    EXPECT_EQ(a.magnitudeError, b.magnitudeError);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.transformed, b.transformed);
    EXPECT_EQ(a.differential, b.differential);
    EXPECT_EQ(a.scope, b.scope);
    EXPECT_EQ(a.imager, b.imager);
    EXPECT_EQ(a.chart, b.chart);
    EXPECT_EQ(a.comparison, b.comparison);
    EXPECT_EQ(a.check, b.check);
    EXPECT_EQ(a.comparisonMagnitude, b.comparisonMagnitude);
    EXPECT_EQ(a.checkMagnitude, b.checkMagnitude);
    EXPECT_EQ(a.airmass, b.airmass);
    EXPECT_EQ(a.group, b.group);
    EXPECT_EQ(a.visualFlags, b.visualFlags);
    EXPECT_EQ(a.remarks, b.remarks);
    EXPECT_EQ(a.harvard, b.harvard);
    EXPECT_EQ(a.auid, b.auid);
    EXPECT_EQ(a.gcvsType, b.gcvsType);
    EXPECT_EQ(a.fainter, b.fainter);
    EXPECT_EQ(a.uncertain, b.uncertain);
    EXPECT_EQ(a.starName, b.starName);
}

TEST(ObservationList, GivesBackEveryField)
{
    const Observation first = Full(2, "hazy");
    const Observation second = Full(1, "");
    // A record left at its defaults except for the id: unset fields must not pick up values from
    // the filled records beside it.
    Observation plain;
    plain.id = 3;
    const ObservationList list(0, 0, {first, second, plain});
    ASSERT_EQ(list.size(), 3u);
    ExpectSame(list[0], second);  // a new list is in id order
    ExpectSame(list[1], first);
    ExpectSame(list[2], plain);
    // StarNameAt and IdAt take a position in the current order, not an id: position 1 holds id 2.
    EXPECT_EQ(list.StarNameAt(1), "SS CYG");
    EXPECT_EQ(list.IdAt(2), 3);
}

TEST(ObservationList, CopiesSortOnTheirOwn)
{
    ObservationList list(0, 0, {Full(1, "a"), Full(2, "b")});
    ObservationList copy = list;
    copy.Sort(SORT_BY_ID, -1);
    // A row is appended at the end whatever the sort order, so id 9 stands at index 2 although the
    // copy is descending.
    copy.push_back(Full(9, "new text"));
    EXPECT_EQ(list.IdAt(0), 1);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_EQ(copy.IdAt(0), 2);
    EXPECT_EQ(copy[2].remarks, "new text");
    EXPECT_EQ(list[1].remarks, "b");
}
}  // namespace
