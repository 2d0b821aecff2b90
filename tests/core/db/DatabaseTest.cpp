// The database file: creation, schema, preferences and the table conventions.
#include "app/VConfig.h"
#include "db/Database.h"
#include "support/TestEnv.h"

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// The fallback of -1 can't be a real count, so a test that expects 0 also proves that the
// statement ran and the table exists.
long long Count(const wxString& sql)
{
    return db::ScalarOr(sql, {}, -1);
}

// The file is closed when the wxFFile goes out of scope, so the text is on disk before a test
// opens it as a database. A failed ASSERT_TRUE leaves just this helper; the calling test runs on.
void WriteFile(const wxString& path, const char* text)
{
    // Binary mode keeps the newline as one byte on every platform, which the later comparison with
    // the kept text relies on.
    wxFFile file(path, "wb");
    ASSERT_TRUE(file.IsOpened());
    file.Write(wxString(text));
}
}  // namespace

using DatabaseTest = TesselTest;

TEST_F(DatabaseTest, MissingFileIsCreatedWithTheSixTablesInOrder)
{
    // This has to be asked before the first GetDatabase(), because that call creates the file.
    EXPECT_FALSE(DatabaseExists());
    GetDatabase();
    EXPECT_TRUE(DatabaseExists());
    EXPECT_EQ(GetDatabaseFilePath(), env.Path("data/Tessel/tessel.db"));

    wxArrayString tables;
    // SQLite adds a row to sqlite_master for each table it creates, so in a new file the rowid
    // order is the order of creation.
    db::Query("select name from sqlite_master where type='table' order by rowid", {},
              [&](wxSQLite3ResultSet& row) { tables.Add(row.GetAsString(0)); });
    EXPECT_EQ(wxJoin(tables, ','), "prefs,star,instrument,stardata,alias,observation");
    EXPECT_FALSE(GetDbVersion().empty());
    EXPECT_EQ(Count("select count(*) from prefs where id='db_version'"), 1);
}

// SQLite keeps the column part of a CREATE TABLE statement as it was written, so the fragments are
// matched as exact text. A changed space, backquote or DEFAULT clause in the schema fails here
// even if the columns still behave the same.
TEST_F(DatabaseTest, SchemaTextKeepsTheDeclaredTypes)
{
    GetDatabase();
    const struct
    {
        const char* table;
        const char* fragment;
    } cases[] = {
        {"prefs", "CREATE TABLE `prefs` (`id` varchar(64) NOT NULL,`value` varchar(255) NOT NULL)"},
        {"star", "`source` varchar(1) DEFAULT 'U' NOT NULL,PRIMARY KEY (`id`))"},
        {"instrument", "`status` int(11) NOT NULL DEFAULT '0',"},
        {"alias", "`id` int(11) NOT NULL REFERENCES star(`id`) ON DELETE RESTRICT, PRIMARY KEY (`alias`))"},
        {"observation", "`group` int(6) DEFAULT NULL,"},
        {"observation", "`uncertain_flag` tinyint(1) NOT NULL, PRIMARY KEY (`id`))"},
    };
    for (const auto& c : cases)
    {
        // The string stays empty when the table is missing, and then the Contains check fails as
        // well.
        wxString sql;
        db::Query(
            "select sql from sqlite_master where type='table' and name=?1",
            [&](wxSQLite3Statement& st) { st.Bind(1, c.table); },
            [&](wxSQLite3ResultSet& row) { sql = row.GetAsString(0); });
        EXPECT_TRUE(sql.Contains(c.fragment)) << sql;
    }
}

TEST_F(DatabaseTest, ExistingFileKeepsItsRowsAndVersion)
{
    GetDatabase();
    ASSERT_EQ(SetDbVersion("7"), 1);
    ASSERT_EQ(db::Modify("insert into star(id,name) values(1,'R LEO')"), 1);
    // Closing makes the next access open the file again. No GetDatabase() is needed before
    // GetDbVersion(), which opens it by itself.
    CloseDatabase();

    EXPECT_EQ(GetDbVersion(), "7");
    EXPECT_EQ(Count("select count(*) from star"), 1);
}

TEST_F(DatabaseTest, MissingTablesAreAddedToAnOlderFile)
{
    GetDatabase();
    ASSERT_EQ(SetDbVersion("7"), 1);
    // Dropping one table imitates a file made before that table existed. The version is set to 7
    // first, to show that adding the table on reopening leaves the stored version alone.
    GetDatabase().ExecuteUpdate("drop table observation");
    CloseDatabase();

    // A result of 0 means the table is back and empty; a table still missing would give -1.
    EXPECT_EQ(Count("select count(*) from observation"), 0);
    EXPECT_EQ(GetDbVersion(), "7");
}

TEST_F(DatabaseTest, Preferences)
{
    // A key that was never stored reads as empty text, just like a key stored empty, so GetPref
    // alone can't tell the two apart. That is why the rows are counted below.
    EXPECT_EQ(GetPref("nothing"), "");
    EXPECT_EQ(SetPref("colour", "red"), 1);
    // Both the first write and the overwrite report one changed row.
    EXPECT_EQ(SetPref("colour", "blue"), 1);
    EXPECT_EQ(GetPref("colour"), "blue");
    EXPECT_EQ(Count("select count(*) from prefs where id='colour'"), 1);

    // A key stored empty is updated, never stored twice.
    EXPECT_EQ(SetPref("empty", ""), 1);
    EXPECT_EQ(SetPref("empty", ""), 1);
    EXPECT_EQ(SetPref("empty", "now"), 1);
    EXPECT_EQ(Count("select count(*) from prefs where id='empty'"), 1);
    EXPECT_EQ(GetPref("empty"), "now");

    // Keys are bound, so quotes are plain text.
    EXPECT_EQ(SetPref("it's", "x' or '1'='1"), 1);
    EXPECT_EQ(GetPref("it's"), "x' or '1'='1");
    // Pasted into the statement, this key would give id='' or '1'='1', which is true for every
    // row, and some stored value would come back. Bound, it matches no row.
    EXPECT_EQ(GetPref("' or '1'='1"), "");
}

TEST_F(DatabaseTest, ReopensFromTheFolderConfiguredAfterClosing)
{
    GetDatabase();
    SetPref("where", "first");
    // The folder is changed only after closing, so the next access is the one that looks up the
    // configured path.
    CloseDatabase();

    const wxString other = env.Path("other");
    // The folder is made by hand, because a chosen folder that is missing makes opening fail.
    wxMkdir(other);
    VConfig::Get().Write(cfg::DataPath, other);
    // The empty answer shows that a new file was opened; the first one would have answered
    // "first".
    EXPECT_EQ(GetPref("where"), "");
    EXPECT_TRUE(wxFileExists(other + "/tessel.db"));
}

TEST_F(DatabaseTest, AFileThatIsNoDatabaseIsNeitherUsedNorOverwritten)
{
    const wxString folder = env.Path("data/Tessel");
    wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
    const char* text = "These are my observation notes, not a database.\n";
    WriteFile(folder + "/tessel.db", text);

    // GetDatabase() lets the exception out, while the helpers below turn the same failure into an
    // empty text or -1. Code that calls GetDatabase() directly must be ready for the exception.
    EXPECT_THROW(GetDatabase(), wxSQLite3Exception);
    EXPECT_EQ(GetPref("db_version"), "");
    EXPECT_EQ(SetPref("x", "y"), -1);
    EXPECT_EQ(db::Modify("insert into star(id,name) values(1,'R LEO')"), -1);
    EXPECT_EQ(db::NextId("star"), -1);

    // The text is read back after all the failed calls, so a write by any one of them would show
    // here.
    wxString kept;
    wxFFile(folder + "/tessel.db").ReadAll(&kept);
    EXPECT_EQ(kept, text);
}

TEST_F(DatabaseTest, AMissingChosenFolderIsNotCreated)
{
    VConfig::Get().Write(cfg::DataPath, env.Path("unplugged/drive"));
    EXPECT_THROW(GetDatabase(), wxSQLite3Exception);
    // Two levels of the path are missing. Checking the upper one covers both, since the lower
    // can't exist without it.
    EXPECT_FALSE(wxDirExists(env.Path("unplugged")));
}

// The next id is the largest one in the table plus one, so 41 gives 42 and an empty table gives 1.
// Asking for an id reserves nothing: observation answers 1 both times.
TEST_F(DatabaseTest, IdentifiersStartAtOneAndFollowTheLargest)
{
    EXPECT_EQ(db::NextId("observation"), 1);
    db::Modify("insert into star(id,name) values(41,'R LEO')");
    EXPECT_EQ(db::NextId("star"), 42);
    // Only the program's own tables are written into the statement.
    EXPECT_EQ(db::NextId("star; drop table observation"), -1);
    EXPECT_EQ(db::NextId("observation"), 1);
}

TEST_F(DatabaseTest, ModifyReportsChangedRowsOrMinusOne)
{
    // Parameters are numbered from 1, matching ?1 and ?2 in the statement.
    EXPECT_EQ(db::Modify("insert into star(id,name) values(?1,?2)",
                         [](wxSQLite3Statement& st) {
                             st.Bind(1, 1);
                             st.Bind(2, "R LEO");
                         }),
              1);
    // An update that matches no row gives the same -1 as a database error, so a caller can't tell
    // them apart by the result.
    EXPECT_EQ(db::Modify("update star set type='M' where id=99"), -1);  // nothing changed
    EXPECT_EQ(db::Modify("update nosuchtable set x=1"), -1);             // database error
}

TEST_F(DatabaseTest, AFailureRollsTheWholeTransactionBack)
{
    // The lambda's result is what InTransaction returns on success. Here the insert into the
    // missing table throws before the return is reached, so -1 comes back instead of 1.
    const int result = db::InTransaction([](wxSQLite3Database& db) {
        db.ExecuteUpdate("insert into star(id,name) values(1,'R LEO')");
        // A table operation inside a transaction is part of it.
        EXPECT_EQ(db::Modify("insert into star(id,name) values(2,'T CRB')"), 1);
        db.ExecuteUpdate("insert into nosuchtable values(1)");
        return 1;
    });
    EXPECT_EQ(result, -1);
    // Both stars are gone, including the second one, although Modify had already reported 1 for
    // it. A result from inside a transaction is final only once the whole transaction succeeds.
    EXPECT_EQ(Count("select count(*) from star"), 0);
    // The connection is usable again afterwards.
    EXPECT_EQ(db::Modify("insert into star(id,name) values(3,'R CRB')"), 1);
}
