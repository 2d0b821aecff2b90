// A release upgrade killed (SIGKILL) part way through: each flat file is
// wholly in its table or not at all, what the database held before stays,
// and the next start finishes the upgrade.
#include "app/BasePercentageReporter.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ReleaseUpgrade.h"
#include "support/KillDuring.h"
#include "support/LegacyFiles.h"
#include "support/TestEnv.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>

namespace
{
// Kills the upgrade of a set of old flat files at different moments and checks the database after
// each kill and again after a second, undisturbed start. Every round restores the same snapshot
// and writes the files anew, then runs StartUp() in a child process, so the kill does not end the
// test itself. The parent then drops its cached state, reads what the child left on disk and calls
// StartUp() to finish the work. The snapshot has to be taken before the first timed run, because
// that run upgrades the database too.
const int Stars = 800;
// Two files of this size make 1200 observations in a complete import. It is below Stars, so each
// observation within a file belongs to a different star.
const int ObservationsPerFile = 600;

long long Scalar(const wxString& sql)
{
    return db::ScalarOr(sql, {}, -1);
}

// The longest name, V799 SGR, has 8 characters and fits the 10 that a chart record reserves for
// it.
std::string StarName(int i)
{
    return "V" + std::to_string(i) + " SGR";
}

// The flat files of release 2.2.0: stars and charts in the program's data
// folder, instruments and two observation files of ABC in the database folder.
void WriteReleaseFiles()
{
    VConfig& config = VConfig::Get();
    const wxString data = config.GetPath(PATH_LOCALDATA, wxEmptyString);
    const wxString own = config.GetPath(PATH_DATABASE, wxEmptyString);
    wxFileName::Mkdir(data, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    std::vector<LegacyRecord> stars, charts, scopes, archive, current;
    for (int i = 0; i < Stars; ++i)
    {
        stars.push_back(LegacyStarRecordOf(StarName(i), "1800-30", "SRB", 'F'));
        LegacyRecord chart(80);
        chart.Text(0, 10, StarName(i)).Text(10, 70, "#" + std::to_string(100 + i));
        charts.push_back(chart);
    }
    LegacyRecord dobson(48);
    // Both observation files name this same instrument, and the finished upgrade must hold exactly
    // one instrument row for ABC.
    dobson.Text(0, 16, "Dobson 30cm").Number<int32_t>(16, 3).Number<int16_t>(20, 1).Text(32, 16, "300/1500");
    scopes.push_back(dobson);
    for (int i = 0; i < ObservationsPerFile; ++i)
    {
        archive.push_back(LegacyObservationRecordOf(StarName(i % Stars), 2451000.5 + i, "9.5", "", "Dobson 30cm",
                                                    "#123", "95,98", "B"));
        current.push_back(LegacyObservationRecordOf(StarName(i % Stars), 2453000.5 + i, "10.1", "", "Dobson 30cm",
                                                    "#123", "101,105", ""));
    }
    // This function runs again for every round, so backup files from an earlier run are removed to
    // give each round the same start.
    for (const wxString& folder : {data, own})
    {
        wxArrayString old;
        wxDir::GetAllFiles(folder, &old, "*.backup", wxDIR_FILES);
        for (const wxString& path : old)
            wxRemoveFile(path);
    }
    // A failed ASSERT leaves only this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    ASSERT_TRUE(WriteLegacyFile(data + "/stars.db", stars));
    ASSERT_TRUE(WriteLegacyFile(data + "/chart.db", charts));
    ASSERT_TRUE(WriteLegacyFile(own + "/ABC.scope", scopes));
    ASSERT_TRUE(WriteLegacyFile(own + "/ABC1999.arch", archive));
    ASSERT_TRUE(WriteLegacyFile(own + "/ABC.obs", current, true));
    // This old release number is what makes the next StartUp() upgrade; a completed upgrade
    // replaces it with CurrentRelease.
    config.Write(cfg::ProgramRelease, "2.2.0");
    config.Write(cfg::Users, "ABC");
}

// What start-up does: the upgrade when the release changed.
bool StartUp()
{
    wxLogNull quiet;
    BasePercentageReporter progress;
    // A negative index means there is no earlier release to upgrade from, so the current one is
    // just recorded.
    const int index = PreviousRelease();
    if (index < 0)
    {
        RecordCurrentRelease();
        return true;
    }
    return UpgradeReleaseData(index, progress);
}
}  // namespace

using UpgradeKillTest = TesselTest;

TEST_F(UpgradeKillTest, KilledUpgradeKeepsEachFileWhollyInOrOutAndFinishesAtTheNextStart)
{
    GetDatabase();
    ASSERT_EQ(SetPref("kept", "stored before"), 1);
    ASSERT_NO_FATAL_FAILURE(WriteReleaseFiles());
    const faults::DatabaseSnapshot snapshot;
    const auto work = [] { return StartUp(); };
    const faults::Micros duration = faults::TimeInChild(work);

    int killed = 0;
    for (const faults::Micros delay : faults::KillDelays(duration, 8))
    {
        SCOPED_TRACE(testing::Message() << "killed after " << delay.count() << " us");
        snapshot.Restore();
        ASSERT_NO_FATAL_FAILURE(WriteReleaseFiles());
        // Adds 1 only if the kill came in time. A child that finished first is still a valid
        // round, as the checks below also accept a complete import.
        killed += faults::RunInChild(work, delay) == faults::ChildEnd::Killed;
        TestEnv::ResetProgramState();  // the next start reads the settings afresh

        ASSERT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
        EXPECT_EQ(GetPref("kept"), "stored before");
        const long long stars = Scalar("select count(*) from star");
        EXPECT_TRUE(stars == 0 || stars == Stars) << stars;
        const long long charts = Scalar("select count(*) from stardata");
        EXPECT_TRUE(charts == 0 || charts == Stars) << charts;
        const long long observations = Scalar("select count(*) from observation");
        // Stricter than file by file: 600, one observation file without the other, fails as well.
        EXPECT_TRUE(observations == 0 || observations == 2 * ObservationsPerFile) << observations;

        EXPECT_TRUE(StartUp());
        EXPECT_EQ(VConfig::Get().Read(cfg::ProgramRelease), CurrentRelease);
        EXPECT_EQ(Scalar("select count(*) from star"), Stars);
        EXPECT_EQ(Scalar("select count(*) from stardata"), Stars);
        EXPECT_EQ(Scalar("select count(*) from instrument where observer='ABC'"), 1);
        EXPECT_EQ(Scalar("select count(*) from observation"), 2 * ObservationsPerFile);
        EXPECT_EQ(GetPref("kept"), "stored before");
        EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    }
    // Without this check the test would pass even if each child had finished before its delay ran
    // out.
    EXPECT_GT(killed, 0) << "no run was killed: the delays missed the upgrade";
}
