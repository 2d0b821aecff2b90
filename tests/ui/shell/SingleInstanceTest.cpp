// A second Tessel of the same user is refused while the first runs.
#include "shell/ui/SingleInstance.h"
#include "support/TestEnv.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/process.h>
#include <wx/stdpaths.h>
#include <wx/testing.h>
#include <wx/utils.h>

namespace
{
// The refusal message box, answered with OK.
class ExpectAlreadyRunning : public wxExpectModal<wxMessageDialog>
{
public:
    ExpectAlreadyRunning() : wxExpectModal<wxMessageDialog>(wxOK) {}

protected:
    int OnInvoked(wxMessageDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetMessage(), "Tessel application is already running.");
        EXPECT_EQ(dialog->GetTitle(), "Tessel - Variable Star Observations");
        return wxExpectModal<wxMessageDialog>::OnInvoked(dialog);
    }
};

// The tessel program of this build, started with the test's HOME and settings.
class RunningTessel : public wxProcess
{
public:
    RunningTessel()
    {
        const wxString program = wxPathOnly(wxStandardPaths::Get().GetExecutablePath()) + "/tessel";
        m_pid = wxExecute(program, wxEXEC_ASYNC, this);
    }

    ~RunningTessel() override { Stop(); }

    long Pid() const { return m_pid; }
    bool Ended() const { return m_ended; }

    // Waits for the condition while the toolkit handles its events; false
    // when it does not come within a generous minute.
    template <class Condition>
    static bool WaitFor(Condition condition)
    {
        for (int i = 0; i < 600 && !condition(); ++i)
        {
            wxYield();
            wxMilliSleep(100);
        }
        return condition();
    }

    void Stop()
    {
        if (m_pid > 0 && !m_ended)
        {
            wxProcess::Kill(m_pid, wxSIGTERM);
            WaitFor([this] { return m_ended; });
        }
    }

protected:
    void OnTerminate(int, int) override { m_ended = true; }

private:
    long m_pid = 0;
    bool m_ended = false;
};
}  // namespace

using SingleInstanceTest = TesselTest;

TEST_F(SingleInstanceTest, SecondStartIsRefusedWhileTheFirstRuns)
{
    // Nobody holds the lock: it is taken and given back.
    ASSERT_NE(ClaimSingleInstance(), nullptr);
    ASSERT_FALSE(wxFileExists(SingleInstanceLockPath()));

    RunningTessel first;
    ASSERT_GT(first.Pid(), 0);
    ASSERT_TRUE(RunningTessel::WaitFor([] { return wxFileExists(SingleInstanceLockPath()); }))
        << "the first Tessel never took its lock";

    std::unique_ptr<wxSingleInstanceChecker> second;
    wxTEST_DIALOG(second = ClaimSingleInstance(), ExpectAlreadyRunning());
    EXPECT_EQ(second, nullptr);

    // The first keeps running and refuses a third start as well.
    EXPECT_FALSE(first.Ended());
    std::unique_ptr<wxSingleInstanceChecker> third;
    wxTEST_DIALOG(third = ClaimSingleInstance(), ExpectAlreadyRunning());
    EXPECT_EQ(third, nullptr);

    // A Tessel that was killed leaves its lock file behind; it no longer counts.
    first.Stop();
    ASSERT_TRUE(first.Ended());
    EXPECT_NE(ClaimSingleInstance(), nullptr);
}

TEST_F(SingleInstanceTest, FilesOfASecondStartGoToTheRunningOne)
{
    // Regression: a second start with files only said "already running",
    // and the files were lost.
    EXPECT_FALSE(ForwardFiles(wxArrayString(1, "a.aavso")));  // nobody listens

    std::vector<wxArrayString> received;
    FileForwardServer server([&](const wxArrayString& files) { received.push_back(files); });
    ASSERT_TRUE(server.IsListening());
    EXPECT_TRUE(FileForwardSocketPath().StartsWith(env.Path("run/")));

    wxArrayString files;
    files.Add("relative.aavso");
    files.Add("/data/ABCCumulative.txt");
    ASSERT_TRUE(ForwardFiles(files));
    ASSERT_TRUE(RunningTessel::WaitFor([&] { return !received.empty(); }));
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].size(), 2u);
    EXPECT_EQ(received[0][0], wxGetCwd() + "/relative.aavso");
    EXPECT_EQ(received[0][1], "/data/ABCCumulative.txt");

    // The running Tessel of another process takes them without a message.
    RunningTessel first;
    ASSERT_TRUE(RunningTessel::WaitFor([] { return wxFileExists(SingleInstanceLockPath()); }));
    ASSERT_TRUE(RunningTessel::WaitFor([] { return wxFileName::Exists(FileForwardSocketPath(), wxFILE_EXISTS_ANY); }));
    std::unique_ptr<wxSingleInstanceChecker> second;
    second = ClaimSingleInstance(files);  // any message box would fail the test
    EXPECT_EQ(second, nullptr);
    EXPECT_FALSE(first.Ended());
}
