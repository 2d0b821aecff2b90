// Storing, changing, counting and finding observations.
#include "core/db/ObservationFixture.h"

#include "astro/wxAstroTime.h"
#include "db/DateCategory.h"
#include "db/ScopeStatistics.h"
#include "support/NewObservation.h"

namespace
{
// Star 1 is the one nearly all the tests observe. A star need not exist for an observation to be
// stored, though: the reach test below stores one for star 2, which is not in the table.
class ObservationDbTest : public ObservationFixture
{
protected:
    ObservationDbTest() { NewStar("R CAR").Id(1).Type("M").Add(); }
};

// A record with a value in every column, none of them the new-record value.
Observation Filled()
{
    Observation o;
    o.observer = "XYZ";
    o.type = OBS_CCD;
    o.star = 1;
    // 0.359027778 of a day after noon is 20:37 UT. The value has more decimals than the precision
    // of 5 beside it, so a round trip shows that the precision is stored as a note and the JD is
    // not rounded to it.
    o.jd = 2456294.359027778;
    o.jdPrecision = 5;
    o.magnitude = 12.345;
    o.magnitudePrecision = 3;
    o.magnitudeError = 0.012;
    o.colour = "V";
    o.transformed = true;
    o.scope = 4;
    o.imager = 5;
    o.chart = "1234abc";
    o.comparison = "120";
    o.check = "125";
    o.comparisonMagnitude = "12.0";
    o.checkMagnitude = "12.5";
    o.airmass = "1.234";
    o.group = 7;
    o.visualFlags = "B K";
    // Quotes of both kinds, a semicolon and a percent sign come back unchanged only if the text is
    // bound and not pasted into the statement.
    o.remarks = "it's \"windy\"; 50%";
    o.fainter = true;
    o.uncertain = true;
    return o;
}

// The id and the differential flag are not compared, so tests that care about them check them on
// their own. EXPECT is used throughout, so one run reports every column that differs. A new column
// has to be added here too, or its loss goes unnoticed.
void ExpectSameColumns(const Observation& a, const Observation& b)
{
    EXPECT_EQ(a.observer, b.observer);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.type, b.type);
    EXPECT_EQ(a.star, b.star);
    EXPECT_DOUBLE_EQ(a.jd, b.jd);
    EXPECT_EQ(a.jdPrecision, b.jdPrecision);
    EXPECT_DOUBLE_EQ(a.magnitude, b.magnitude);
    EXPECT_EQ(a.magnitudePrecision, b.magnitudePrecision);
    EXPECT_DOUBLE_EQ(a.magnitudeError, b.magnitudeError);
    EXPECT_EQ(a.colour, b.colour);
    EXPECT_EQ(a.transformed, b.transformed);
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
    EXPECT_EQ(a.fainter, b.fainter);
    EXPECT_EQ(a.uncertain, b.uncertain);
}

TEST_F(ObservationDbTest, MissingIdGivesNewRecordWithIdMinusOne)
{
    // A missing row is no error: the caller gets a record with the defaults of a new one and has
    // to look at the id to notice.
    const Observation o = table.GetById(42);
    EXPECT_EQ(o.id, -1);
    EXPECT_EQ(o.type, OBS_UNSET);
    EXPECT_EQ(o.star, -1);
    EXPECT_EQ(o.scope, -1);
    EXPECT_TRUE(o.observer.empty());
}

TEST_F(ObservationDbTest, InsertStoresEveryColumnAndAssignsIds)
{
    EXPECT_EQ(table.NextId(), 1);
    Observation o = Filled();
    o.differential = true;
    // Insert returns the new id and also writes it into the caller's record, which is why it takes
    // a record that can be changed.
    EXPECT_EQ(table.Insert(o), 1);
    EXPECT_EQ(o.id, 1);
    EXPECT_EQ(table.NextId(), 2);

    const Observation back = table.GetById(1);
    EXPECT_EQ(back.id, 1);
    ExpectSameColumns(back, o);
    EXPECT_FALSE(back.differential);  // nothing sets it; always stored as 0

    // No scope and no imager are stored as -1, not NULL.
    Observation bare = Make(1, 2456300.5);
    bare.scope = bare.imager = -1;
    EXPECT_EQ(table.Insert(bare), 2);
    // The imager is kept in the column named instrument.
    EXPECT_EQ(db::ScalarOr("select count(*) from observation where scope=-1 and instrument=-1", {}, 0), 1);
}

TEST_F(ObservationDbTest, EmptyObserverMeansTheCurrentOne)
{
    Observation o = Make(1, 2456300.5);
    // Make leaves the observer empty here. Insert fills in the current one, ABC, in the stored row
    // and in the caller's record alike.
    ASSERT_GT(table.Insert(o), 0);
    EXPECT_EQ(o.observer, "ABC");
    EXPECT_EQ(table.GetById(o.id).observer, "ABC");
    // Count without an argument also means the current observer, not the whole table.
    EXPECT_EQ(table.Count(), 1);
    EXPECT_EQ(table.Count("ABC"), 1);
    EXPECT_EQ(table.Count("XYZ"), 0);
}

TEST_F(ObservationDbTest, InsertWidensTheReachOfItsScope)
{
    VScope scope;
    scope.name = "Newton";
    scope.type = SCOPE_REFLECTOR;
    scope.status = SCOPE_IN_USE;
    scope.parameter = "200/1000";
    // Insert sets scope.id, which the observations below use.
    ASSERT_EQ(VScopeDb::Get().Insert(scope), 1);

    Observation o = Make(1, 2456300.5, 12.57);
    o.scope = scope.id;
    ASSERT_GT(table.Insert(o), 0);
    // A fresh record is assigned, so the id of the first insert is not carried over into the
    // second.
    o = Make(1, 2456301.5, 9.04);
    o.scope = scope.id;
    ASSERT_GT(table.Insert(o), 0);

    const auto& reach = VScopeDb::Get().GetReach();
    ASSERT_EQ(reach.size(), 1u);
    EXPECT_EQ(reach[0].count, 2);
    // 12.57 is 125.7 tenths and becomes 125; 9.04 is 90.4 and becomes 90. ScopeStatistics rounds
    // its maximum up instead, so the two results can differ by one for the same observations.
    EXPECT_EQ(reach[0].faintest, 125);  // tenths, cut
    EXPECT_EQ(reach[0].brightest, 90);
}

TEST_F(ObservationDbTest, TheReachIsReadOnceWhenFirstNeededAndCountsEachObservationOnce)
{
    VScope scope;
    scope.name = "Newton";
    scope.type = SCOPE_REFLECTOR;
    scope.status = SCOPE_IN_USE;
    scope.parameter = "200/1000";
    ASSERT_EQ(VScopeDb::Get().Insert(scope), 1);
    Observation o = Make(1, 2456300.5, 12.57);
    o.scope = scope.id;
    ASSERT_GT(table.Insert(o), 0);

    // Choosing the observer reads no observations (a long log does not slow
    // the start): a row stored behind its back after it still counts.
    EXPECT_EQ(VScopeDb::Get().LoadReach(false), ReachWarning::None);
    // The builder writes the row without going through the table's Insert, so the reach gets no
    // notice of it. It can be counted only if the observations are read later than this.
    NewObservation().Id(99).Jd(2456302.5).Magnitude(13.0).Scope(scope.id).Add();

    // This insert comes while the reach is still unread. It must not be added separately, because
    // the first reading will find the row anyway and would count it twice.
    o = Make(2, 2456301.5, 9.04);
    o.scope = scope.id;
    ASSERT_GT(table.Insert(o), 0);
    const auto& reach = VScopeDb::Get().GetReach();
    ASSERT_EQ(reach.size(), 1u);
    // The three are 12.57, the 13.0 stored directly and 9.04. A reach read already at LoadReach
    // would miss the 13.0 and give 125 as the faintest.
    EXPECT_EQ(reach[0].count, 3);
    EXPECT_EQ(reach[0].faintest, 130);
    EXPECT_EQ(reach[0].brightest, 90);
}

TEST_F(ObservationDbTest, InsertManyStoresConsecutiveIdsInOneGo)
{
    std::vector<Observation> none;
    // An empty batch has no last id to report, so it gives -1 like a failure. Callers with nothing
    // to store should not read that as a database error.
    EXPECT_EQ(table.InsertMany(none), -1);

    Store(Make(1, 2456300.5));
    std::vector<Observation> batch = {Make(1, 2456301.5), Make(1, 2456302.5, 11.0, "XYZ"), Make(1, 2456303.5)};
    // The result is the last id given, not the number of records: three records after id 1 get 2,
    // 3 and 4.
    EXPECT_EQ(table.InsertMany(batch), 4);
    EXPECT_EQ(batch[0].id, 2);
    EXPECT_EQ(batch[2].id, 4);
    EXPECT_EQ(batch[0].observer, "ABC");
    EXPECT_EQ(table.GetById(3).observer, "XYZ");
    // Ids 1, 2 and 4 belong to ABC. A record that names its own observer keeps it, and only empty
    // ones are filled in.
    EXPECT_EQ(table.Count("ABC"), 3);
}

TEST_F(ObservationDbTest, FailedInsertManyStoresNothingAndKeepsTheRecords)
{
    // One stored row makes the batch start at id 2, so the trigger on id 3 refuses the second
    // record, after the first has already gone in.
    Store(Make(1, 2456300.5));
    std::vector<Observation> batch = {Make(1, 2456301.5), Make(1, 2456302.5)};
    // A clash in the middle of the batch rolls the whole batch back.
    GetDatabase().ExecuteUpdate("create trigger refuse before insert on observation when new.id=3 "
                                "begin select raise(abort,'refused'); end");
    EXPECT_EQ(table.InsertMany(batch), -1);
    EXPECT_EQ(table.Count(), 1);
    // The ids and the filled-in observer reach the caller's records only when the whole batch is
    // stored. After a failure the same batch can be passed again.
    EXPECT_EQ(batch[0].id, 0);
    EXPECT_EQ(batch[1].id, 0);
    EXPECT_TRUE(batch[0].observer.empty());
}

TEST_F(ObservationDbTest, UpdateKeepsIdObserverAndType)
{
    const int id = Store(Make(1, 2456300.5));
    // The changed record names XYZ and the CCD type, both different from the stored row, so it
    // would show if Update wrote either of them.
    Observation changed = Filled();
    changed.id = id;
    EXPECT_EQ(table.Update(changed), 1);

    const Observation back = table.GetById(id);
    EXPECT_EQ(back.observer, "ABC");
    EXPECT_EQ(back.type, OBS_VISUAL);
    // The two columns that Update leaves alone are set back to the stored values, so that the
    // comparison covers all the others.
    changed.observer = "ABC";
    changed.type = OBS_VISUAL;
    ExpectSameColumns(back, changed);

    changed.id = 99;
    EXPECT_EQ(table.Update(changed), -1);
}

TEST_F(ObservationDbTest, DeleteAndObserverOperations)
{
    const int first = Store(Make(1, 2456300.5));
    Store(Make(1, 2456301.5));
    Store(Make(1, 2456302.5, 10, "XYZ"));
    Store(Make(1, 2456303.5, 10, "XYZ"));

    EXPECT_EQ(table.Delete(table.GetById(first)), 1);
    EXPECT_EQ(table.GetById(first).id, -1);
    // The record looked up here has id -1, which matches no row. Deleting twice therefore gives -1
    // and removes nothing else.
    EXPECT_EQ(table.Delete(table.GetById(first)), -1);

    // The result is the number of rows changed, and -1 when there were none, as for the unknown
    // NOP below.
    EXPECT_EQ(table.ChangeObserver("XYZ", "QRS"), 2);
    EXPECT_EQ(table.Count("XYZ"), 0);
    EXPECT_EQ(table.Count("QRS"), 2);
    EXPECT_EQ(table.ChangeObserver("QRS", ""), -1);  // observations never lose their observer
    EXPECT_EQ(table.ChangeObserver("NOP", "QRS"), -1);

    EXPECT_EQ(table.DeleteObserver("QRS"), 2);
    // An empty name means the current observer here, so passing one by mistake deletes that
    // observer's whole log. One of ABC's two observations was already deleted above, which leaves
    // 1.
    EXPECT_EQ(table.DeleteObserver(""), 1);  // the current observer's
    EXPECT_EQ(table.Count("ABC"), 0);
    EXPECT_EQ(table.DeleteObserver("ABC"), -1);
}

TEST_F(ObservationDbTest, ScopeStatisticsInTenths)
{
    // -7 can't come out of a calculation here, so it shows whether the values were written.
    int count = -7, minimum = -7, maximum = -7;
    EXPECT_FALSE(ScopeStatistics(1, "", count, minimum, maximum));
    EXPECT_EQ(count, -7);  // untouched

    // The three share star and moment, and all are stored: Insert doesn't refuse duplicates, so
    // whoever wants to avoid them has to ask FindDuplicate first. Make puts them on scope 1.
    for (double magnitude : {9.87, 11.25, 10.0})
        Store(Make(1, 2456300.5, magnitude));
    Store(Make(1, 2456300.5, 15.0, "XYZ"));  // another observer's
    Observation other = Make(1, 2456300.5, 3.0);
    other.scope = 2;
    Store(other);

    EXPECT_TRUE(ScopeStatistics(1, "", count, minimum, maximum));
    EXPECT_EQ(count, 3);
    // 9.87 is 98.7 tenths and is cut to 98, while 11.25 is 112.5 and is rounded to 113. The range
    // given thus holds both ends.
    EXPECT_EQ(minimum, 98);   // cut
    EXPECT_EQ(maximum, 113);  // rounded
}

struct DuplicateCase
{
    double stored;
    double typed;
    bool found;
    const char* why;
};

TEST_F(ObservationDbTest, DuplicateIsTheSameMomentToFourDecimals)
{
    // The limit is half a unit of the fourth decimal, 0.00005 day or about 4.3 seconds. 0.51234 is
    // 0.00004 away from 0.5123 and is found; 0.51236 is 0.00006 away and is not. Comparing the
    // difference, and not two rounded values, lets an unrounded stored JD match its typed form.
    const DuplicateCase cases[] = {
        {2456293.5123, 2456293.51234, true, "typed with five decimals, stored with four"},
        {2456293.51234, 2456293.51234, true, "stored with five decimals"},
        {2456294.359027778, 2456294.359027778, true, "typed as 20:37 UT, stored unrounded"},
        {2456294.359027778, 2456294.3590, true, "the same moment typed as a JD"},
        {2456293.5123, 2456293.5124, false, "eight seconds apart"},
        {2456293.5123, 2456293.51236, false, "just beyond half a unit of the fourth decimal"},
    };
    for (const DuplicateCase& c : cases)
    {
        // The table is emptied for each case, since a row of the case before could lie close
        // enough to be found.
        GetDatabase().ExecuteUpdate("delete from observation");
        const int id = Store(Make(1, c.stored));
        EXPECT_EQ(table.FindDuplicate(Make(1, c.typed)), c.found ? id : -1) << c.why;
    }
}

TEST_F(ObservationDbTest, DuplicateNeedsSameObserverStarAndBand)
{
    NewStar("U GEM").Id(2).Add();
    const double jd = 2456293.5123;
    const int visual = Store(Make(1, jd));
    // The same moment in another band is a separate observation, so both rows can stand side by
    // side and each is found by its own band.
    const int v = Store(Make(1, jd, 10, "", "V"));

    EXPECT_EQ(table.FindDuplicate(Make(1, jd, 9.0, "ABC")), visual);  // the magnitude may differ
    EXPECT_EQ(table.FindDuplicate(Make(1, jd, 10, "", "V")), v);
    EXPECT_EQ(table.FindDuplicate(Make(1, jd, 10, "", "B")), -1);
    EXPECT_EQ(table.FindDuplicate(Make(2, jd)), -1);
    EXPECT_EQ(table.FindDuplicate(Make(1, jd, 10, "XYZ")), -1);

    // Rows of older releases may hold no band at all.
    GetDatabase().ExecuteUpdate(wxString::Format("update observation set color=NULL where id=%d", visual));
    EXPECT_EQ(table.FindDuplicate(Make(1, jd)), visual);
}

TEST_F(ObservationDbTest, DuplicateNearestWins)
{
    // Both rows lie within the limit, at 0.00004 and 0.00002 from the moment asked for, so the
    // distance has to decide.
    Store(Make(1, 2456293.51226));
    const int nearer = Store(Make(1, 2456293.51232));
    EXPECT_EQ(table.FindDuplicate(Make(1, 2456293.5123)), nearer);
}

TEST_F(ObservationDbTest, LastStarNameLikeFindsTheLastObservedMatch)
{
    NewStar("R CAS").Id(2).Add();
    NewStar("RCB").Id(3).Add();    // never observed
    NewStar("R%CEN").Id(4).Add();  // '%' in a name is only itself
    Store(Make(2, 2456300.5));
    Store(Make(1, 2456310.5));
    Store(Make(2, 2456305.5, 10, "XYZ"));
    Store(Make(4, 2456301.5));

    wxString text = "r c";
    // The text is both input and output: a match replaces what was typed by the full name and
    // gives 0. R CAR wins with 2456310.5, although observations of other stars were stored after
    // it, so the JD decides and not the order of storing.
    EXPECT_EQ(table.LastStarNameLike(text), 0);
    EXPECT_EQ(text, "R CAR");

    Store(Make(2, 2456320.5));
    text = "r c";
    EXPECT_EQ(table.LastStarNameLike(text), 0);
    EXPECT_EQ(text, "R CAS");

    // As a wildcard the percent sign would also match R CAS, which has the latest observation.
    // Taken literally, it leaves R%CEN as the only match.
    text = "R%";
    EXPECT_EQ(table.LastStarNameLike(text), 0);
    EXPECT_EQ(text, "R%CEN");

    text = "rcb";
    // The star exists but has no observation, so it is not offered. The typed text stays as it
    // was, small letters included.
    EXPECT_EQ(table.LastStarNameLike(text), -1);
    EXPECT_EQ(text, "rcb");
}

TEST_F(ObservationDbTest, LastObservationTimeIsNoonBeforeTheLatestObservation)
{
    // Taken before the call, so the present moment returned for an empty log can't be earlier.
    const double before = wxAstroTime().GetJD();
    EXPECT_GE(table.LastObservationTime().GetJD(), before);  // none yet: the present moment

    Store(Make(1, 2456300.9));
    Store(Make(1, 2456310.8, 10, "XYZ"));
    // The result is the latest JD minus half a day, 2456300.9 - 0.5, and isn't moved to a noon.
    // The later observation of XYZ doesn't count for the current observer.
    EXPECT_DOUBLE_EQ(table.LastObservationTime().GetJD(), 2456300.4);
    EXPECT_DOUBLE_EQ(table.LastObservationTime("XYZ").GetJD(), 2456310.3);
}

// Nights run from local noon, so these tests need a fixed zone for the stored moments and the
// expected limits to agree.
class ObservationIntervalTest : public ObservationDbTest
{
protected:
    ScopedTimeZone zone{"Europe/Budapest"};
};

TEST_F(ObservationIntervalTest, LastObservationNightRunsNoonToNoon)
{
    Store(Make(1, CalendarToJD(2013, 3, 8, 21, 0, 0, true)));
    Store(Make(1, CalendarToJD(2013, 3, 10, 3, 0, 0, true)));
    double from = 0, to = 0;
    // The JD passed is 0 because this category takes its moment from the log. The latest
    // observation, on 10 March at 03:00, belongs to the night that began at noon on the 9th; the
    // one on the 8th plays no part.
    EXPECT_TRUE(table.GetDateInterval(DATE_LAST_NIGHT, 0, from, to));
    EXPECT_DOUBLE_EQ(from, CalendarToJD(2013, 3, 9, 12, 0, 0, true));
    EXPECT_DOUBLE_EQ(to, from + 1);
}

TEST_F(ObservationIntervalTest, AllObservationsFromFirstToLastNight)
{
    double from = 1, to = 1;
    EXPECT_TRUE(table.GetDateInterval(DATE_ALL, 0, from, to));
    // An empty log still gives true, with one day around JD 0 as the interval. No real observation
    // lies there, so a query with it lists nothing and the caller needs no special case.
    EXPECT_DOUBLE_EQ(from, -0.5);
    EXPECT_DOUBLE_EQ(to, 0.5);
    EXPECT_TRUE(table.Query(from, to, "").empty());

    EXPECT_TRUE(table.GetDateInterval(DATE_LAST_NIGHT, 0, from, to));  // nothing observed: nothing listed
    EXPECT_TRUE(table.Query(from, to, "").empty());

    Store(Make(1, 2456300.2));
    Store(Make(1, 2456310.7));
    Store(Make(1, 2456400.2, 10, "XYZ"));
    EXPECT_TRUE(table.GetDateInterval(DATE_ALL, 0, from, to));
    // The limits lie on midnights UT, not on local noon as for a night: 2456299.5 comes before the
    // first observation at 2456300.2 and 2456311.5 after the last at 2456310.7. The later one of
    // XYZ does not stretch the interval.
    EXPECT_DOUBLE_EQ(from, 2456299.5);
    EXPECT_DOUBLE_EQ(to, 2456311.5);
}

TEST_F(ObservationIntervalTest, UnknownCategoryLeavesTheInterval)
{
    double from = 1, to = 2;
    // Numbers beyond either end of the categories are refused, and the limits keep the caller's
    // values, so the result has to be checked before a query uses them.
    EXPECT_FALSE(table.GetDateInterval(8, 2456300.5, from, to));
    EXPECT_FALSE(table.GetDateInterval(-1, 2456300.5, from, to));
    EXPECT_EQ(from, 1);
    EXPECT_EQ(to, 2);
}
}  // namespace
