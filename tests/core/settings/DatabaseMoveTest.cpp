// Moving the database folder: only Tessel's files, never onto itself, copy before remove.
#include "settings/DatabaseMove.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "settings/FolderPaths.h"
#include "core/settings/SettingsTestSupport.h"
#include "support/TestEnv.h"

#include <wx/dir.h>

#include <unistd.h>

// Moves database files between two real folders and checks what each holds afterwards, what the
// user was asked and what he was told. SetUp makes both folders empty, tests fill them with small
// text files, and RecordingPrompts answers the questions and keeps the messages. The rule behind
// the tests is that the source stays until its copy is complete, so a refusal or failure leaves
// the database where it was. The last test covers NormalizeFolder, which brings typed folder names
// into one form.
class DatabaseMoveTest : public TesselTest
{
protected:
    void SetUp() override
    {
        from = env.Path("old/");
        to = env.Path("new/");
        MakeFolder(from);
        MakeFolder(to);
    }

    // Lists the files directly in the folder, without descending into subfolders. The names are
    // sorted because a directory gives them in no fixed order, and the tests compare them as one
    // joined string.
    wxArrayString FilesIn(const wxString& folder)
    {
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES);
        for (wxString& name : names)
            name = wxFileName(name).GetFullName();
        names.Sort();
        return names;
    }

    wxString from;
    wxString to;
    RecordingPrompts prompts;
};

TEST_F(DatabaseMoveTest, MovesOnlyTesselsOwnFiles)
{
    // Each file holds its own name as content, so a mix-up between files would show when one is
    // read back.
    for (const char* name : {"tessel.db", "tessel.db-journal", "upgrade.log", "notes.txt", "tessel.bak"})
        WriteText(from + name, name);

    ASSERT_TRUE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(wxJoin(FilesIn(from), ','), "notes.txt,tessel.bak");
    EXPECT_EQ(wxJoin(FilesIn(to), ','), "tessel.db,tessel.db-journal,upgrade.log");
    EXPECT_EQ(ReadText(to + "tessel.db"), "tessel.db");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(DatabaseMoveTest, TheCopiesOfTheDatabaseMoveWithIt)
{
    // Covers the kinds of names that belong to the database: dated backups, one with a ".why" note
    // and one with a number added, the copy from before an upgrade, and a damaged database with
    // its journal.
    const char* const copies[] = {"tessel.db.backup-20261201-100000",  "tessel.db.backup-20261201-100000.why",
                                  "tessel.db.backup-20261202-100000",  "tessel.db.backup-20261202-100000-2",
                                  "tessel.db.before-3.0.0",            "tessel.db.damaged-20261203-100000",
                                  "tessel.db.damaged-20261203-100000-journal"};
    WriteText(from + "tessel.db", "observations");
    for (const char* name : copies)
        WriteText(from + name, name);

    ASSERT_TRUE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(wxJoin(FilesIn(from), ','), "");
    EXPECT_EQ(wxJoin(FilesIn(to), ','),
              "tessel.db,tessel.db.backup-20261201-100000,tessel.db.backup-20261201-100000.why,"
              "tessel.db.backup-20261202-100000,tessel.db.backup-20261202-100000-2,tessel.db.before-3.0.0,"
              "tessel.db.damaged-20261203-100000,tessel.db.damaged-20261203-100000-journal");
    for (const char* name : copies)
        EXPECT_EQ(ReadText(to + name), name);
}

TEST_F(DatabaseMoveTest, TheSameFolderInAnotherFormIsNeverMovedOntoItself)
{
    // The link makes two different paths lead to one folder, which comparing the path texts cannot
    // reveal.
    ASSERT_EQ(symlink(from.utf8_str(), env.Path("link").utf8_str()), 0);
    WriteText(from + "tessel.db", "observations");
    const wxString forms[] = {
        env.Path("old"), env.Path("old//"), env.Path("old/./"), env.Path("new/../old/"), env.Path("link/"),
    };
    for (const wxString& form : forms)
    {
        EXPECT_TRUE(SameFolder(from, form)) << form;
        // A move onto itself counts as done. Copying and then removing the source would destroy
        // the only database here.
        EXPECT_TRUE(MoveDatabaseFiles(from, form, prompts)) << form;
        EXPECT_EQ(ReadText(from + "tessel.db"), "observations") << form;
    }
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_FALSE(SameFolder(from, to));
}

TEST_F(DatabaseMoveTest, AnExistingDatabaseIsReplacedOnlyWhenTheUserAgrees)
{
    WriteText(from + "tessel.db", "mine");
    WriteText(from + "upgrade.log", "my log");
    WriteText(to + "tessel.db", "theirs");
    WriteText(to + "tessel.db-journal", "their journal");

    // The first round refuses. The database is asked about first, and the answer no ends the move
    // before the log is touched.
    prompts.overwriteAnswer = false;
    EXPECT_FALSE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(ReadText(from + "tessel.db"), "mine");
    EXPECT_EQ(ReadText(to + "tessel.db"), "theirs");
    // With the database left behind, nothing else moves either.
    EXPECT_TRUE(wxFileExists(from + "upgrade.log"));
    ASSERT_EQ(prompts.asked.size(), 1u);
    EXPECT_EQ(prompts.asked[0], "overwrite tessel.db");

    // The second round starts from the same files, as the refusal changed nothing.
    prompts.overwriteAnswer = true;
    EXPECT_TRUE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(ReadText(to + "tessel.db"), "mine");
    EXPECT_FALSE(wxFileExists(from + "tessel.db"));
    // The journal of the replaced database would damage the moved one.
    EXPECT_FALSE(wxFileExists(to + "tessel.db-journal"));
    EXPECT_EQ(ReadText(to + "upgrade.log"), "my log");
}

TEST_F(DatabaseMoveTest, AFailedCopyLeavesTheDatabaseWhereItWas)
{
    WriteText(from + "tessel.db", "mine");
    // A folder of that name cannot be replaced by a file.
    MakeFolder(to + "tessel.db");

    EXPECT_FALSE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(ReadText(from + "tessel.db"), "mine");
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "The file " + from + "tessel.db cannot be copied.");
    // The copy is written under the name ending in ".moving" first; a failed move must not leave
    // that file behind.
    EXPECT_FALSE(wxFileExists(to + "tessel.db.moving"));
}

TEST_F(DatabaseMoveTest, AFailureNamesItsCause)
{
    WriteText(from + "tessel.db", "mine");
    // With the target folder gone, the message gets a second paragraph giving the cause.
    ASSERT_TRUE(wxRmdir(to));
    EXPECT_FALSE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(ReadText(from + "tessel.db"), "mine");
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_EQ(prompts.told[0], "The file " + from + "tessel.db cannot be copied.\n\nThe folder " +
                                   wxFileName(to + "tessel.db").GetPath() + " does not exist (any more).");
}

// Another Tessel (another profile on the same folder) moved the database
// this one opened: it is looked for where it went, never replaced by an empty log.
TEST_F(DatabaseMoveTest, ADatabaseAnotherTesselMovedIsFoundOrMissed)
{
    VConfig::Get().Write(cfg::DataPath, from);
    // Opening creates the database and records its path. The path is still known after closing,
    // which is how a later move can tell that the file has vanished.
    GetDatabase();
    CloseDatabase();
    ASSERT_EQ(OpenedDatabasePath(), from + "tessel.db");
    ASSERT_TRUE(wxRenameFile(from + "tessel.db", env.Path("elsewhere.db")));

    bool switchedFolder = false;
    // The callback stands for switching the settings to the new folder. It must not run here, or
    // they would point to a folder without the database.
    EXPECT_FALSE(MoveDatabaseFiles(from, to, prompts, [&] { switchedFolder = true; }));
    EXPECT_FALSE(switchedFolder);
    ASSERT_EQ(prompts.told.size(), 1u);
    EXPECT_TRUE(prompts.told[0].StartsWith("The database is no longer in " + from + ", where this Tessel opened it"))
        << prompts.told[0];
    EXPECT_FALSE(wxFileExists(to + "tessel.db"));

    // Moved into the new folder: used there, nothing copied over it.
    ASSERT_TRUE(wxRenameFile(env.Path("elsewhere.db"), to + "tessel.db"));
    // Now the database is found at the target, so the move succeeds without copying, the callback
    // runs and the user is told.
    EXPECT_TRUE(MoveDatabaseFiles(from, to, prompts, [&] { switchedFolder = true; }));
    EXPECT_TRUE(switchedFolder);
    ASSERT_EQ(prompts.told.size(), 2u);
    EXPECT_TRUE(prompts.told[1].StartsWith("The database is in " + to + " already")) << prompts.told[1];
    EXPECT_TRUE(DatabaseBackup::IsSound(to + "tessel.db"));
}

TEST_F(DatabaseMoveTest, NothingToMoveAsksNothing)
{
    WriteText(to + "tessel.db", "theirs");
    // A missing source is a result of its own, not a failure, so the move as a whole still
    // succeeds and the file at the target is kept.
    EXPECT_EQ(MoveFile(from + "tessel.db", to + "tessel.db", prompts), MoveResult::NoSource);
    EXPECT_TRUE(MoveDatabaseFiles(from, to, prompts));
    EXPECT_EQ(ReadText(to + "tessel.db"), "theirs");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(FolderPathsTest, NormalizeFolderGivesAnAbsoluteFolderWithASeparator)
{
    // This test does not use the TesselTest fixture, so it sets up its own environment.
    TestEnv env;
    const wxString home = wxFileName::GetHomeDir();
    // Only a leading "~" is expanded; "$HOME" and "%s" stay as typed, since they can be part of a
    // real folder name. Blank input gives an empty string, not "/", which would name the root
    // folder.
    const struct
    {
        wxString typed;
        wxString expected;
    } cases[] = {
        {"/data/obs", "/data/obs/"},
        {"/data/obs/", "/data/obs/"},
        {"/data/./x/../obs", "/data/obs/"},
        {"~/obs", home + "/obs/"},
        {"/data/$HOME/%s", "/data/$HOME/%s/"},
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NormalizeFolder(c.typed), c.expected) << c.typed;
}
