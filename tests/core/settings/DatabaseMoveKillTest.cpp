// A database move killed (SIGKILL) part way through: the next start finds
// the whole log in the folder the settings name, and moving again completes.
#include "app/VConfig.h"
#include "db/Database.h"
#include "settings/FolderOptions.h"
#include "support/KillDuring.h"
#include "support/TestEnv.h"
#include "core/settings/SettingsTestSupport.h"

#include <wx/ffile.h>
#include <wx/log.h>

#include <string>

namespace
{
// Moves the database folder in a child process, kills the child at several moments and then starts
// afresh on whatever is left. After each kill the settings must name a folder with a complete,
// sound database, and a second move must finish the job. This helper does the move through
// FolderOptions, as a change of settings would, and tells whether it was saved. Every run begins
// with the reset lambda, because the previous one changed both folders and the configured path.
bool MoveTo(const wxString& from, const wxString& to)
{
    FolderOptions options = FolderOptions::Loaded();
    options.databaseFolder = to;
    RecordingPrompts prompts;
    return options.Save(from, false, prompts) == FolderSaveResult::Saved;
}
}  // namespace

using DatabaseMoveKillTest = TesselTest;

TEST_F(DatabaseMoveKillTest, KilledMoveLeavesTheWholeLogWhereTheSettingsPoint)
{
    const wxString from = env.Path("old/");
    const wxString to = env.Path("new/");
    MakeFolder(from);
    MakeFolder(to);
    VConfig::Get().Write(cfg::DataPath, from);
    // A database and an upgrade log of some megabytes, so that copying them takes a while.
    const std::string bulk(2 << 20, 'x');
    ASSERT_EQ(SetPref("bulk", wxString(bulk)), 1);
    ASSERT_EQ(SetPref("owner", "ABC"), 1);
    CloseDatabase();
    wxFFile(from + "upgrade.log", "wb").Write(bulk.data(), bulk.size());
    const std::string logBefore = ReadText(from + "upgrade.log").utf8_string();

    // Taken while the database is closed and complete; reset restores this state before each run.
    const faults::DatabaseSnapshot snapshot;
    const auto work = [&] { return MoveTo(from, to); };
    const auto reset = [&] {
        VConfig::Get().Write(cfg::DataPath, from);
        snapshot.Restore();
        wxFFile(from + "upgrade.log", "wb").Write(bulk.data(), bulk.size());
        // Most of the names below may be absent, and wxRemoveFile logs an error for a missing
        // file.
        wxLogNull quiet;
        for (const char* name : {"tessel.db", "tessel.db.moving", "upgrade.log", "upgrade.log.moving"})
            wxRemoveFile(to + name);
    };
    reset();
    // An undisturbed run gives the time over which the eight kill delays are chosen.
    const faults::Micros duration = faults::TimeInChild(work);

    int killed = 0;
    for (const faults::Micros delay : faults::KillDelays(duration, 8))
    {
        SCOPED_TRACE(testing::Message() << "killed after " << delay.count() << " us");
        reset();
        // Adds 1 only if the child was really killed; a child that finished before its delay adds
        // nothing.
        killed += faults::RunInChild(work, delay) == faults::ChildEnd::Killed;
        TestEnv::ResetProgramState();  // the next start

        const wxString folder = VConfig::Get().GetPath(PATH_DATABASE, wxEmptyString);
        // Either folder is right, since the kill can come before or after the settings switch.
        // What matters is that the one named holds the whole database.
        ASSERT_TRUE(folder == from || folder == to) << folder;
        ASSERT_TRUE(wxFileExists(GetDatabaseFilePath())) << "the settings name a folder without the log";
        ASSERT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
        EXPECT_EQ(GetPref("owner"), "ABC");
        EXPECT_EQ(GetPref("bulk").length(), bulk.size());

        // Moving again completes, whatever the killed run left behind.
        EXPECT_TRUE(folder == to || MoveTo(folder, to));
        TestEnv::ResetProgramState();
        EXPECT_EQ(VConfig::Get().GetPath(PATH_DATABASE, wxEmptyString), to);
        EXPECT_EQ(GetPref("owner"), "ABC");
        EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
        // The upgrade log must arrive complete too, not as the part copied before the kill.
        EXPECT_EQ(ReadText(to + "upgrade.log").utf8_string(), logBefore);
    }
    // Without this, a move faster than all the delays would pass the test with nothing
    // interrupted.
    EXPECT_GT(killed, 0) << "no run was killed: the delays missed the move";
}
