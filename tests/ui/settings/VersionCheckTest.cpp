// Find Updates and the automatic check of start-up, against a small HTTP
// server on 127.0.0.1; the main window never waits for the server.
#include "app/VConfig.h"
#include "settings/VersionCheck.h"
#include "settings/ui/NewVersionCheck.h"
#include "support/LocalHttpServer.h"
#include "support/UiTestSupport.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

namespace
{
const char* const Caption = "Find new Tessel version";

class VersionCheckTest : public MainFrameTest
{
protected:
    // The observer's own local script, naming the remote one on our server.
    void InstallLocalScript(const std::string& remotePath)
    {
        const wxString path = VConfig::Get().GetPath(PATH_LOCALDATA, "webupdate/tessel.webupdate.local.xml");
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const std::string text = "<webupdate><remote>" + server.Url(remotePath) +
                                 "</remote><package name=\"Tessel\" version=\"3.0.0\"/></webupdate>";
        wxFFile(path, "wb").Write(text.data(), text.size());
    }

    void ServeTessel(const std::string& path, const std::string& version)
    {
        server.Serve(path, "<webupdate><package name=\"Tessel\" version=\"" + version +
                               "\"><download platform=\"any\">http://example.org/t</download></package></webupdate>");
    }

    void SendFindUpdates()
    {
        wxCommandEvent command(wxEVT_MENU, ID_FIND_UPDATES);
        m_frame->ProcessWindowEvent(command);
    }

    // Lets the event loop run until the check has shown its answer.
    static void AwaitAnswer()
    {
        for (int i = 0; i < 1000 && IsVersionCheckRunning(); ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        EXPECT_FALSE(IsVersionCheckRunning());
        FinishVersionCheck();
    }

    LocalHttpServer server;
};
}  // namespace

TEST_F(VersionCheckTest, FindUpdatesSaysUpToDate)
{
    InstallLocalScript("/remote.xml");
    ServeTessel("/remote.xml", "3.0.0");
    wxTEST_DIALOG(
        {
            SendFindUpdates();
            AwaitAnswer();
        },
        ExpectMessage("Tessel application is up-to-date.", Caption));
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(VersionCheckTest, FindUpdatesOffersANewerReleaseAsALink)
{
    InstallLocalScript("/remote.xml");
    ServeTessel("/remote.xml", "3.1.0");
    wxTEST_DIALOG(
        {
            SendFindUpdates();
            AwaitAnswer();
        },
        ExpectMessage("Tessel application has a new version 3.1.0\n\nDo You wish to see Tessel download site?",
                      Caption, wxID_NO));
    // Asked for by the observer: the automatic check's clock is left alone.
    EXPECT_EQ(VConfig::Get().Read(cfg::LastVersionCheckTime), "");
}

TEST_F(VersionCheckTest, FindUpdatesReportsAMissingLocalScriptAndAnUnreachableServer)
{
    const wxString emptyResources = env.Path("resources");
    wxMkdir(emptyResources);
    wxSetEnv("TESSEL_RESOURCES", emptyResources);
    wxTEST_DIALOG(
        {
            SendFindUpdates();
            AwaitAnswer();
        },
        ExpectMessageHolding("is not exist.", Caption));
    wxUnsetEnv("TESSEL_RESOURCES");

    const wxString path = VConfig::Get().GetPath(PATH_LOCALDATA, "webupdate/tessel.webupdate.local.xml");
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string text = "<webupdate><remote>http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) +
                             "/r.xml</remote></webupdate>";
    wxFFile(path, "wb").Write(text.data(), text.size());
    wxTEST_DIALOG(
        {
            SendFindUpdates();
            AwaitAnswer();
        },
        ExpectMessageHolding("Tessel could not reach the update server: ", Caption));
}

TEST_F(VersionCheckTest, AutomaticCheckWithinADayIsSkippedAndQuietWhenCurrent)
{
    InstallLocalScript("/remote.xml");
    ServeTessel("/remote.xml", "3.0.0");
    const wxDateTime hourAgo = wxDateTime::Now() - wxTimeSpan::Hour();
    VConfig::Get().Write(cfg::LastVersionCheckTime, FormatCheckTime(hourAgo));
    m_frame->CheckNewVersion(true);
    EXPECT_FALSE(IsVersionCheckRunning());
    EXPECT_EQ(server.Requests(), 0);

    // A day later it asks the server, and being current it says nothing.
    VConfig::Get().Write(cfg::LastVersionCheckTime, FormatCheckTime(wxDateTime::Now() - wxTimeSpan::Hours(25)));
    m_frame->CheckNewVersion(true);
    AwaitAnswer();
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(VersionCheckTest, AutomaticCheckFindingANewerReleaseAsksAndRemembersTheTime)
{
    InstallLocalScript("/remote.xml");
    ServeTessel("/remote.xml", "4.0");
    wxTEST_DIALOG(
        {
            m_frame->CheckNewVersion(true);
            AwaitAnswer();
        },
        ExpectMessageHolding("new version 4.0", Caption, wxID_NO));
    EXPECT_FALSE(IsAutomaticCheckDue(VConfig::Get().Read(cfg::LastVersionCheckTime), wxDateTime::Now()));
}
