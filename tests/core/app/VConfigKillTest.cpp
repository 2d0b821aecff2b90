// The settings file after a crash (SIGKILL) in the middle of writing settings:
// always there and whole, with every setting written before.
#include "app/VConfig.h"
#include "support/KillDuring.h"
#include "support/TestEnv.h"

#include <wx/dir.h>
#include <wx/filename.h>

using VConfigKillTest = TesselTest;

// The two settings are written before any child starts. Each round kills a child that is busy with
// another key, then reads both back through a new store.
TEST_F(VConfigKillTest, AKilledWriteNeverLosesTheSettingsFile)
{
    VConfig::Get().Write(cfg::Users, "ABC");
    VConfig::Get().Write(cfg::UserName("ABC"), "Ann Brown");
    // A long row of writes keeps the child writing for nearly its whole life, so that a kill is
    // likely to fall into one.
    const auto work = [] {
        for (long i = 0; i < 1000; ++i)
            VConfig::Get().Write(TextKey{"Busy/Count", ""}, wxString::Format("%ld", i));
        return true;
    };
    const faults::Micros duration = faults::TimeInChild(work);

    int killed = 0;
    for (const faults::Micros delay : faults::KillDelays(duration, 30))
    {
        SCOPED_TRACE(testing::Message() << "killed after " << delay.count() << " us");
        // A child that finished before its delay ran out proves nothing, so only real kills are
        // counted, and at least one is demanded at the end.
        killed += faults::RunInChild(work, delay) == faults::ChildEnd::Killed;
        TestEnv::ResetProgramState();  // the next start reads the file

        ASSERT_TRUE(wxFileName::FileExists(VConfig::ConfigFileName()));
        EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABC");
        EXPECT_EQ(VConfig::Get().Read(cfg::UserName("ABC")), "Ann Brown");
    }
    EXPECT_GT(killed, 0) << "no run was killed: the delays missed the writes";
}

TEST_F(VConfigKillTest, TheFileIsTheOwnersAloneAndNoNewFileStaysBehind)
{
    VConfig::Get().Write(cfg::Users, "ABC");
    const wxString file = VConfig::ConfigFileName();
    wxStructStat info;
    ASSERT_EQ(wxStat(file, &info), 0);
    // The mask drops the file type bits and leaves the permissions: read and write for the owner,
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    wxArrayString left;
    wxDir::GetAllFiles(wxPathOnly(file), &left);
    // The single file is the settings file itself; a leftover temporary file would make it two.
    EXPECT_EQ(left.size(), 1u) << left[left.size() - 1];
}
