// Find Updates and the automatic check of start-up, against a small HTTP
// server on 127.0.0.1; the main window never waits for the server.
#include "app/VConfig.h"
#include "settings/VersionCheck.h"
#include "settings/ui/NewVersionCheck.h"
#include "settings/ui/VersionCheckProgress.h"
#include "support/LocalHttpServer.h"
#include "support/UiTestSupport.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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
    }

    // The progress window of a check asked for, run as its modal loop runs
    // it until it ends; `meanwhile` acts on it once it is on screen.
    static ExpectDialog<VersionCheckProgress> AwaitProgress(
        std::function<void(VersionCheckProgress*)> meanwhile = {})
    {
        return ExpectDialog<VersionCheckProgress>([meanwhile](VersionCheckProgress* progress) {
            progress->Show();
            Settle();
            if (meanwhile)
                meanwhile(progress);
            while (progress->IsShown())
            {
                wxYield();
                wxMilliSleep(10);
            }
            return progress->GetReturnCode();
        });
    }

    LocalHttpServer server;
};

// A server on 127.0.0.1 that takes connections and never answers; closing it
// ends what waits on it.
class SilentServer
{
public:
    SilentServer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && listen(m_listener, 4) == 0 &&
            getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            m_port = ntohs(address.sin_port);
    }
    ~SilentServer() { Close(); }
    void Close()
    {
        if (m_listener >= 0)
            close(m_listener);
        m_listener = -1;
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_port) + path; }

private:
    int m_listener = -1;
    int m_port = 0;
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
        AwaitProgress(), ExpectMessage("Tessel application is up-to-date.", Caption));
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
        AwaitProgress(), ExpectMessage("Tessel application has a new version 3.1.0\n\nDo You wish to see Tessel download site?",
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
        AwaitProgress(), ExpectMessageHolding("is not exist.", Caption));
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
        AwaitProgress(), ExpectMessageHolding("Tessel could not reach the update server: ", Caption));
}

// A server that never answers: the observer sees the check going on, can
// cancel it at once, and a check left alone gives up at its time with a
// message over the window that asked.
TEST_F(VersionCheckTest, AServerThatNeverAnswersLeavesNobodyWaitingWithoutAWord)
{
    SilentServer silent;
    const wxString path = VConfig::Get().GetPath(PATH_LOCALDATA, "webupdate/tessel.webupdate.local.xml");
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const std::string text = "<webupdate><remote>" + silent.Url("/r.xml") + "</remote></webupdate>";
    wxFFile(path, "wb").Write(text.data(), text.size());

    wxWindow* progressParent = nullptr;
    wxString shownMessage;
    wxTEST_DIALOG(SendFindUpdates(), AwaitProgress([&](VersionCheckProgress* progress) {
                      progressParent = progress->GetParent();
                      EXPECT_TRUE(IsVersionCheckRunning());
                      EXPECT_NE(Click(progress, wxID_CANCEL), 0);
                  }));
    EXPECT_EQ(progressParent, m_frame);

    wxWindow* messageParent = nullptr;
    wxTEST_DIALOG(StartVersionCheck(false, m_frame, 2), AwaitProgress(),
                  ExpectDialog<wxMessageDialog>([&](wxMessageDialog* box) {
                      messageParent = box->GetParent();
                      shownMessage = box->GetMessage();
                      return wxID_OK;
                  }));
    EXPECT_EQ(messageParent, m_frame);
    EXPECT_EQ(shownMessage, "The update server did not answer within 2 seconds.");
    // The workers given up on end once the server goes.
    silent.Close();
    AwaitAnswer();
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
