// The update scripts, the update manager and the version check against a
// small HTTP server on 127.0.0.1.
#include "settings/TesselUpdateManager.h"
#include "settings/UpdateScript.h"
#include "settings/VersionCheck.h"
#include "support/LocalHttpServer.h"
#include "support/TestEnv.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/socket.h>

namespace
{
// Feeds hand-written update scripts to the parser, to the update manager and to the complete
// version check. LocalScript describes what is installed and names the remote address, WriteLocal
// stores it, and the code under test reads it, fetches the remote script from the loopback server
// and compares the packages. Pages must therefore be served before a check runs. The remaining
// tests cover the once-a-day rule with a fixed clock and a socket that stays silent.
const char* const RemotePath = "/webupdate/tessel.webupdate.xml";

// Charts has the same version here as in RemoteScript, so it is the package that needs no update.
std::string LocalScript(const std::string& remote, const std::string& installed = "3.0.0")
{
    return "<?xml version=\"1.0\"?>\n<webupdate>\n  <remote>" + remote +
           "</remote>\n  <package name=\"Tessel\" version=\"" + installed +
           "\"/>\n  <package name=\"Charts\" version=\"1.2\"/>\n</webupdate>\n";
}

// Each package stands for one case: Tessel with the version under test, Charts unchanged, Atlas
// not installed, WinOnly without a download for linux. Their order counts, because the parser test
// picks them by index.
std::string RemoteScript(const std::string& tesselVersion)
{
    return "<webupdate>\n"
           "  <package name=\"Tessel\" version=\"" + tesselVersion + "\">\n"
           "    <download platform=\"linux\">http://example.org/tessel.tar.gz</download>\n"
           "    <download platform=\"msw\">http://example.org/tessel.exe</download>\n"
           "  </package>\n"
           "  <package name=\"Charts\" version=\"1.2\"><download platform=\"any\">x</download></package>\n"
           "  <package name=\"Atlas\" version=\"2.0\"><download platform=\"linux\">y</download></package>\n"
           "  <package name=\"WinOnly\" version=\"9.0\"><download platform=\"msw\">z</download></package>\n"
           "</webupdate>\n";
}

class UpdateCheckTest : public TesselTest
{
protected:
    // wxWidgets wants its socket layer initialised from the main thread before sockets are used in
    // another one.
    void SetUp() override { wxSocketBase::Initialize(); }

    // Writes the local script and returns its path.
    wxString WriteLocal(const std::string& text)
    {
        if (!wxDirExists(env.Path("install")))
            wxMkdir(env.Path("install"));
        const wxString path = env.Path("install/tessel.webupdate.local.xml");
        // The file is replaced on each call, so a loop can write one local script after another
        // under the same path.
        wxFFile file(path, "wb");
        file.Write(text.data(), text.size());
        return path;
    }

    LocalHttpServer server;
};
}  // namespace

TEST_F(UpdateCheckTest, ScriptsAreReadAsDataWithinLimits)
{
    UpdateScript script;
    wxString error;
    ASSERT_TRUE(ParseUpdateScript(RemoteScript("3.1.0"), script, error)) << error;
    ASSERT_EQ(script.packages.size(), 4u);
    // Three ways to look up a download: an exact platform, "any" standing in for linux, and no
    // match, which gives the word "invalid" and not an empty text.
    EXPECT_EQ(script.packages[0].DownloadFor("linux"), "http://example.org/tessel.tar.gz");
    EXPECT_EQ(script.packages[1].DownloadFor("linux"), "x");
    EXPECT_EQ(script.packages[3].DownloadFor("linux"), "invalid");

    // Twenty properly closed levels inside the root: the text is well formed, so its depth is the
    // reason for refusing it.
    std::string deep = "<webupdate>";
    for (int i = 0; i < 20; ++i)
        deep += "<a>";
    for (int i = 0; i < 20; ++i)
        deep += "</a>";
    deep += "</webupdate>";
    // Besides the nested text these are a document type with entities, a text over the size limit,
    // a well-formed page with another root, a text cut off inside a tag, and nothing at all. The
    // second one exceeds the limit by its tags alone: 11 + 12 = 23 bytes.
    const std::string refused[] = {
        "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 \"&lol;&lol;\">]>"
        "<webupdate><remote>&lol2;</remote></webupdate>",
        "<webupdate>" + std::string(MaxUpdateScriptBytes, ' ') + "</webupdate>",
        deep,
        "<html><body>not found</body></html>",
        "<webupdate><package",
        "",
    };
    for (const std::string& text : refused)
    {
        // Cleared each time, so that a message left from the text before cannot pass for this
        // one's.
        error.clear();
        EXPECT_FALSE(ParseUpdateScript(text, script, error)) << text.substr(0, 80);
        EXPECT_FALSE(error.empty());
    }

    // A version that is not dotted numbers, or no name: the package is left out.
    ASSERT_TRUE(ParseUpdateScript("<webupdate><package name=\"Tessel\" version=\"3.1; rm -rf\"/>"
                                  "<package version=\"1.0\"/><package name=\"Ok\" version=\"1.0\"/></webupdate>",
                                  script, error));
    // The script object still held packages from the first parse; a count of one shows that they
    // were replaced and not added to.
    ASSERT_EQ(script.packages.size(), 1u);
    EXPECT_EQ(script.packages[0].name, "Ok");
}

TEST_F(UpdateCheckTest, NewerNewAndCurrentPackagesOnceDownloaded)
{
    server.Serve(RemotePath, RemoteScript("3.1.0"));
    TesselUpdateManager manager;
    ASSERT_TRUE(manager.LoadLocalScript(WriteLocal(LocalScript(server.Url(RemotePath)))));
    EXPECT_EQ(manager.GetRemoteScriptLocation(), server.Url(RemotePath));
    const wxArrayString entries = manager.GetUpdatablePackages();
    // Entries read name, offered version, installed version. Charts is left out as 1.2 equals 1.2,
    // and WinOnly, though not installed, because it has no download for linux.
    ASSERT_EQ(entries.size(), 2u) << manager.GetErrorText();
    EXPECT_EQ(entries[0], "Tessel|3.1.0|3.0.0");
    EXPECT_EQ(entries[1], "Atlas|2.0|(new)");
    // Downloaded beside the local script.
    EXPECT_TRUE(wxFileExists(env.Path("install/tessel.webupdate.xml")));
    // The second call reuses the script already downloaded.
    EXPECT_EQ(manager.GetUpdatablePackages(), entries);
    EXPECT_EQ(server.Requests(), 1);
}

TEST_F(UpdateCheckTest, VersionCheckOutcomes)
{
    server.Serve(RemotePath, RemoteScript("3.1.0"));
    server.Serve("/current.xml", RemoteScript("3.0.0"));
    // Ten bytes over the limit, and not a script either; the expected message shows that the size
    // is what gets reported.
    server.Serve("/huge.xml", std::string(MaxUpdateScriptBytes + 10, 'x'));
    const wxString folder = env.Path("downloads");
    const std::string closed = "http://127.0.0.1:" + std::to_string(LocalHttpServer::ClosedPort()) + "/r.xml";

    // An empty errorPart is contained in any text, so the two successful rows are judged by
    // outcome and version.
    const struct
    {
        std::string remote;
        VersionCheckResult::Outcome outcome;
        const char* version;
        const char* errorPart;
    } cases[] = {
        {server.Url(RemotePath), VersionCheckResult::NewVersion, "3.1.0", ""},
        {server.Url("/current.xml"), VersionCheckResult::UpToDate, "", ""},
        {server.Url("/missing.xml"), VersionCheckResult::Failed, "", "'missing.xml'was not found on the server."},
        {server.Url("/huge.xml"), VersionCheckResult::Failed, "", "too large"},
        {closed, VersionCheckResult::Failed, "", "Tessel could not reach the update server: "},
        {"file:///etc/passwd", VersionCheckResult::Failed, "", "not a web address"},
    };
    for (const auto& c : cases)
    {
        const VersionCheckResult result = RunVersionCheck(WriteLocal(LocalScript(c.remote)), folder, 5);
        EXPECT_EQ(result.outcome, c.outcome) << c.remote << ": " << result.error;
        EXPECT_EQ(result.version, c.version) << c.remote;
        EXPECT_TRUE(result.error.Contains(c.errorPart)) << c.remote << ": " << result.error;
    }
    EXPECT_TRUE(wxFileExists(folder + "/tessel.webupdate.xml"));
}

TEST_F(UpdateCheckTest, MissingLocalScriptIsReportedWithItsPath)
{
    const wxString path = env.Path("nowhere/tessel.webupdate.local.xml");
    TesselUpdateManager manager;
    EXPECT_FALSE(manager.LoadLocalScript(path));
    EXPECT_EQ(manager.GetErrorText(), "Local script file " + path + " is not exist.");
    // The complete check passes on the manager's message unchanged.
    const VersionCheckResult result = RunVersionCheck(path, env.Path("downloads"));
    EXPECT_EQ(result.outcome, VersionCheckResult::Failed);
    EXPECT_EQ(result.error, manager.GetErrorText());
    // The remote address is known only from the local script, so without that script there is
    // nothing to request.
    EXPECT_EQ(server.Requests(), 0);
}

TEST(VersionCheckRuleTest, AutomaticCheckOncePerDay)
{
    const wxDateTime now(15, wxDateTime::Dec, 2026, 12, 0, 0);
    // A last check that is empty or cannot be read in full counts as none, so a check is due. The
    // limit is a full 24 hours: 12:00:01 on the day before is 23:59:59 ago and not due, 12:00:00
    // is due.
    const struct
    {
        const char* last;
        bool due;
    } cases[] = {
        {"", true},
        {"garbage", true},
        {"20261215110000", false},   // an hour ago
        {"20261214120001", false},   // just under a day
        {"20261214120000", true},    // a day
        {"20261216120000", false},   // in the future: the clock was set back
        {"20261215110000xyz", true}, // not the stored format
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAutomaticCheckDue(c.last, now), c.due) << c.last;
    // The stored form runs from year to second in fourteen digits, the same form the table above
    // feeds to IsAutomaticCheckDue.
    EXPECT_EQ(FormatCheckTime(now), "20261215120000");
    wxArrayString twice;
    twice.Add("Atlas|2.0|(new)");
    // Updates of other packages do not count as a new Tessel version. With two Tessel entries
    // added below, 3.2.0 is the one returned.
    EXPECT_EQ(NewTesselVersion(twice), "");
    twice.Add("Tessel|3.1.0|3.0.0");
    twice.Add("Tessel|3.2.0|3.0.0");
    EXPECT_EQ(NewTesselVersion(twice), "3.2.0");
}

// A server that takes the connection and never answers: the check gives up
// within its time and says so, whichever wait ran out.
TEST_F(UpdateCheckTest, AServerThatNeverAnswersIsGivenUpOn)
{
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    // The address starts zeroed, so the port is 0 and the system picks a free one; getsockname
    // below finds out which.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Listening is enough for the system to complete incoming connections. As accept is not
    // called, the client gets connected and then waits for an answer that does not come.
    ASSERT_EQ(listen(listener, 1), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string silent = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/r.xml";

    const VersionCheckResult result = RunVersionCheck(WriteLocal(LocalScript(silent)), env.Path("downloads"), 1);
    // The socket has to stay open until the check has returned; closed earlier, it would end the
    // connection and the wait would not be tested.
    close(listener);
    EXPECT_EQ(result.outcome, VersionCheckResult::Failed);
    EXPECT_TRUE(result.error.Contains("update server")) << result.error;
}
