// The database checked at start-up: a file that is no database, a
// write-protected one, a folder that is gone.
#include "settings/DatabaseCheck.h"

#include "app/VConfig.h"
#include "core/settings/SettingsTestSupport.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VStarDb.h"
#include "support/FileSizeLimit.h"
#include "support/NewObservation.h"
#include "support/TestEnv.h"
#include "support/WriteProtect.h"

#include <wx/ffile.h>

#include <unistd.h>

namespace
{
// Puts the database file or its folder into a bad state, runs CheckDatabase and compares the
// state, the message for the user and the file afterwards. Most setups close the database first,
// so that the check has to open the file anew. This helper reads a file whole, so that a test can
// show that not a byte changed.
wxString Bytes(const wxString& path)
{
    wxFFile file(path, "rb");
    wxString all;
    // ISO 8859-1 gives every byte a character of its own, so arbitrary binary content converts
    // without failing.
    file.ReadAll(&all, wxConvISO8859_1);
    return all;
}

}  // namespace

using DatabaseCheckTest = TesselTest;

TEST_F(DatabaseCheckTest, AFreshFolderIsUsableAndGetsNoFileFromTheCheck)
{
    const DatabaseCheck check = CheckDatabase();
    EXPECT_EQ(check.state, DatabaseState::Usable);
    // The check only looks: an absent database counts as usable, but creating it is left to the
    // first real access.
    EXPECT_FALSE(wxFileExists(check.path));
    EXPECT_TRUE(DatabaseCheckMessage(check).empty());
}

TEST_F(DatabaseCheckTest, AFileThatIsNoDatabaseIsReportedAndLeftAlone)
{
    const wxString path = GetDatabaseFilePath();
    MakeFolder(wxPathOnly(path));
    for (const char* content : {"random bytes #~@ 0123456789 and more of them", "Observations of last night:\nR CAR 8.1\n", ""})
    {
        // The empty string in the list is no content to write; it selects the case of the
        // truncated database.
        if (!*content)
        {
            // A real database cut short.
            CloseDatabase();
            wxRemoveFile(path);
            ASSERT_EQ(SetPref("owner", "ABC"), 1);
            CloseDatabase();
            // "r+b" opens for writing without emptying the file, so ftruncate can keep its first
            // 2000 bytes. The SQLite header is among them, so the file still starts like a
            // database.
            wxFFile whole(path, "r+b");
            ASSERT_TRUE(whole.IsOpened());
            ASSERT_EQ(ftruncate(fileno(whole.fp()), 2000), 0);
        }
        else
            WriteText(path, content);
        CloseDatabase();
        const wxString before = Bytes(path);

        const DatabaseCheck check = CheckDatabase();
        EXPECT_EQ(check.state, DatabaseState::Unreadable) << content;
        EXPECT_EQ(Bytes(path), before) << content;
        const wxString message = DatabaseCheckMessage(check);
        EXPECT_TRUE(message.Contains(path)) << message;
        EXPECT_TRUE(message.Contains("Folder options")) << message;
        // The tables keep refusing, and still never touch the file.
        EXPECT_EQ(SetPref("owner", "XYZ"), -1);
        EXPECT_EQ(Bytes(path), before) << content;
    }
}

TEST_F(DatabaseCheckTest, AWriteProtectedDatabaseShowsItsObservations)
{
    NewObservation().Add();
    NewObservation().Add();
    // Closed before the protection is set, so that the check does not reuse a connection opened
    // for writing.
    CloseDatabase();
    WriteProtect readOnly(GetDatabaseFilePath());
    if (!readOnly.IsProtected())
        GTEST_SKIP() << "the file cannot be write-protected here";

    const DatabaseCheck check = CheckDatabase();
    EXPECT_EQ(check.state, DatabaseState::ReadOnly);
    EXPECT_TRUE(DatabaseCheckMessage(check).Contains("read-only"));
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    VStar star;
    star.name = "R CAR";
    // Reading goes on working while an insert is refused with -1, and the count stays at 2.
    EXPECT_EQ(VStarDb::Get().Insert(star), -1);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
}

TEST_F(DatabaseCheckTest, AConfiguredFolderThatIsGoneMeansNoDatabase)
{
    VConfig::Get().Write(cfg::DataPath, env.Path("unplugged/"));
    const DatabaseCheck check = CheckDatabase();
    EXPECT_EQ(check.state, DatabaseState::FolderMissing);
    // The missing folder may be an unplugged drive; making it would start an empty log in its
    // place.
    EXPECT_FALSE(wxDirExists(env.Path("unplugged")));
    EXPECT_TRUE(DatabaseCheckMessage(check).Contains(env.Path("unplugged")));
}

TEST_F(DatabaseCheckTest, AnUpgradeWhoseCopyFailsIsReportedAndLeavesTheFileAsItWas)
{
    NewObservation().Add();
    // Setting the stored version back to 1 makes the next opening treat the file as due for an
    // upgrade.
    ASSERT_EQ(db::Modify("update prefs set value='1' where id='db_version'"), 1);
    CloseDatabase();
    DatabaseCheck check;
    {
        // The limit holds only within this block. The copy made ahead of the upgrade does not fit
        // under it, so the upgrade must not start.
        FileSizeLimit full(6000);
        check = CheckDatabase();
    }
    EXPECT_EQ(check.state, DatabaseState::NotBackedUp);
    EXPECT_TRUE(DatabaseCheckMessage(check).Contains(_("the upgrade of the database"))) << check.error;
    CloseDatabase();
    // With room again, the same file upgrades from 1 to 2 and keeps its observation.
    EXPECT_EQ(CheckDatabase().state, DatabaseState::Usable);
    EXPECT_EQ(GetDbVersion(), "2");
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 1);
}
