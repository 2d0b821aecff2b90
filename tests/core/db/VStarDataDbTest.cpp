// The star data table: remembered charts and comparison stars per (star, type, subtype).
#include "db/Database.h"
#include "db/VStarDataDb.h"
#include "support/TestEnv.h"

namespace
{
// Checks the table that keeps one value per star, type and subtype. Remember is the main way in:
// it inserts, changes or deletes depending on the stored and the new value, and tells by 1 or 0
// whether anything changed. Get, Update and Delete address a row by the same triple and answer -1
// when it is missing. The tests read back through Stored and count rows in SQL.
class VStarDataDbTest : public TesselTest
{
protected:
    VStarDataDb& table = VStarDataDb::Get();

    // Get fills in data.value only on a hit, and "(none)" keeps a missing row apart from a stored
    // text.
    wxString Stored(int star, int type, const wxString& subtype = wxEmptyString)
    {
        VStarData data(star, type, subtype);
        return table.Get(data) == 1 ? data.value : "(none)";
    }

    // Counts past the class under test; the fallback of -1 cannot be mistaken for an empty table.
    static long long Rows() { return db::ScalarOr("select count(*) from stardata", {}, -1); }
};
}  // namespace

TEST_F(VStarDataDbTest, RememberInsertsChangesAndForgets)
{
    EXPECT_EQ(table.Remember(7, STARDATA_CHART, "", ""), 0);  // nothing to forget
    EXPECT_EQ(Rows(), 0);

    EXPECT_EQ(table.Remember(7, STARDATA_CHART, "", "1234abc"), 1);
    // The same value again is no change, hence 0 and still one row.
    EXPECT_EQ(table.Remember(7, STARDATA_CHART, "", "1234abc"), 0);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored(7, STARDATA_CHART), "1234abc");

    EXPECT_EQ(table.Remember(7, STARDATA_CHART, "", "5678def"), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored(7, STARDATA_CHART), "5678def");

    // An empty value deletes the row instead of storing an empty text.
    EXPECT_EQ(table.Remember(7, STARDATA_CHART, "", ""), 1);
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(table.Count(), 0);
}

TEST_F(VStarDataDbTest, TheTripleAddressesOneRow)
{
    table.Remember(7, STARDATA_COMP_MAG, "V", "11.2");
    table.Remember(7, STARDATA_COMP_MAG, "B", "11.9");
    table.Remember(7, STARDATA_CHECK_MAG, "V", "12.0");
    table.Remember(8, STARDATA_COMP_MAG, "V", "9.1");
    table.Remember(7, STARDATA_VISUAL_COMP, "", "105, 112");
    EXPECT_EQ(table.Count(), 5);

    EXPECT_EQ(Stored(7, STARDATA_COMP_MAG, "V"), "11.2");
    EXPECT_EQ(Stored(7, STARDATA_COMP_MAG, "B"), "11.9");
    EXPECT_EQ(Stored(7, STARDATA_CHECK_MAG, "V"), "12.0");
    EXPECT_EQ(Stored(8, STARDATA_COMP_MAG, "V"), "9.1");
    EXPECT_EQ(Stored(7, STARDATA_COMP_MAG, "R"), "(none)");
    EXPECT_EQ(Stored(7, STARDATA_VISUAL_CHECK), "(none)");

    // Changing one band leaves the other alone.
    table.Remember(7, STARDATA_COMP_MAG, "V", "11.3");
    EXPECT_EQ(Stored(7, STARDATA_COMP_MAG, "B"), "11.9");
    // The triple alone selects the row, so no value is given.
    EXPECT_EQ(table.Delete(VStarData(7, STARDATA_COMP_MAG, "B")), 1);
    EXPECT_EQ(Stored(7, STARDATA_COMP_MAG, "V"), "11.3");
    EXPECT_EQ(table.Delete(VStarData(7, STARDATA_COMP_MAG, "B")), -1);
    // Update does not insert: the row is gone and stays gone.
    EXPECT_EQ(table.Update(VStarData(7, STARDATA_COMP_MAG, "B", "1")), -1);
}

TEST_F(VStarDataDbTest, GetLeavesTheRecordAloneWhenMissing)
{
    VStarData data(3, STARDATA_CHART, "", "kept");
    EXPECT_EQ(table.Get(data), -1);
    EXPECT_EQ(data.value, "kept");
}

TEST_F(VStarDataDbTest, NullSubtypeOfOlderDataCountsAsEmpty)
{
    // Written in plain SQL to get a real NULL into the column. In SQL, NULL = '' is not true, so a
    // plain comparison would miss this row and Remember would add a second one.
    db::Modify("insert into stardata(id,type,subtype,value) values(4,0,NULL,'old chart')");
    EXPECT_EQ(Stored(4, STARDATA_CHART), "old chart");
    EXPECT_EQ(table.Remember(4, STARDATA_CHART, "", "new chart"), 1);
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Stored(4, STARDATA_CHART), "new chart");
}

TEST_F(VStarDataDbTest, InsertManyStoresAllOrNothing)
{
    EXPECT_EQ(table.InsertMany({}), -1);
    // Success is 1 for the whole batch, not the number of rows.
    EXPECT_EQ(table.InsertMany({VStarData(1, STARDATA_CHART, "", "a"), VStarData(2, STARDATA_CHART, "", "b"),
                                VStarData(2, STARDATA_COMP_MAG, "V", "10.1")}),
              1);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(Stored(2, STARDATA_COMP_MAG, "V"), "10.1");

    // A row the table refuses rolls back the rows before it.
    GetDatabase().ExecuteUpdate("create trigger refuse before insert on stardata when new.value='bad' "
               "begin select raise(abort,'refused'); end");
    // The first row is acceptable and goes in before the trigger aborts the second, so its absence
    // below proves the rollback.
    EXPECT_EQ(table.InsertMany({VStarData(3, STARDATA_CHART, "", "c"), VStarData(4, STARDATA_CHART, "", "bad")}), -1);
    EXPECT_EQ(table.Count(), 3);
    EXPECT_EQ(Stored(3, STARDATA_CHART), "(none)");
}

TEST_F(VStarDataDbTest, StarIsReadOnceAndKept)
{
    db::Modify("insert into star(id,name,harvard,auid,type,source) values(5,'SS CYG','2138+43','000-BCP-220','UGSS','F')");
    VStarData data(5, STARDATA_CHART, "", "x");
    EXPECT_EQ(data.GetStar().name, "SS CYG");
    EXPECT_EQ(data.GetStar().auid, "000-BCP-220");

    // The record keeps the star from its first GetStar, so later changes to the table do not show
    // in it.
    db::Modify("update star set name='changed' where id=5");
    EXPECT_EQ(data.GetStar().name, "SS CYG");

    EXPECT_EQ(VStarData(99, STARDATA_CHART).GetStar().id, -1);
    EXPECT_EQ(VStarData().GetStar().id, -1);
}
