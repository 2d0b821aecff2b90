// Schema version 2: the lookup indexes, on new files and on version 1 files.
#include "db/Database.h"
#include "support/TestEnv.h"

namespace
{
// Checks that opening a database leaves it at schema version 2 with its lookup indexes, both for a
// new file and for one set back to version 1. The second test uses this list to drop the indexes,
// then closes the file so that the next access opens it again.
const char* const IndexNames[] = {"star_name",        "star_name_nocase", "alias_nocase",
                                  "alias_star",       "observation_observer_jd",
                                  "observation_star", "stardata_key",     "instrument_observer_name"};

long long IndexCount()
{
    // SQLite keeps a null sql for the indexes it makes itself for UNIQUE and PRIMARY KEY
    // constraints, so only those created by a statement are counted.
    return db::ScalarOr("select count(*) from sqlite_master where type='index' and sql is not null", {}, -1);
}
}  // namespace

using SchemaVersionTest = TesselTest;

TEST_F(SchemaVersionTest, NewFileIsVersionTwoWithEveryIndex)
{
    EXPECT_EQ(GetDbVersion(), "2");
    for (const char* name : IndexNames)
    {
        EXPECT_EQ(db::ScalarOr("select count(*) from sqlite_master where type='index' and name=?1",
                               [&](wxSQLite3Statement& st) { st.Bind(1, name); }, -1),
                  1)
            << name;
    }
    // The names were found one by one; the total shows that there are no others.
    EXPECT_EQ(IndexCount(), 8);
}

TEST_F(SchemaVersionTest, VersionOneFileIsBroughtForwardOnOpen)
{
    GetDatabase();
    for (const char* name : IndexNames)
        GetDatabase().ExecuteUpdate(wxString::Format("drop index `%s`", name));
    ASSERT_EQ(SetDbVersion("1"), 1);
    ASSERT_EQ(db::Modify("insert into star(id,name) values(1,'R LEO')"), 1);
    CloseDatabase();

    EXPECT_EQ(GetDbVersion(), "2");
    EXPECT_EQ(IndexCount(), 8);
    EXPECT_EQ(db::ScalarOr("select count(*) from star", {}, -1), 1);
    // One row means that the version was replaced, not added beside the old one.
    EXPECT_EQ(db::ScalarOr("select count(*) from prefs where id='db_version'", {}, -1), 1);
}
