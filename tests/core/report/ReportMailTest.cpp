// Handing a report to the mail program through a stand-in xdg-email earlier on the PATH.
#include "report/ReportMail.h"
#include "report/ReportMaker.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <sys/stat.h>

namespace
{
// Puts a script named xdg-email first on the PATH that writes its arguments,
// each ended by a NUL byte, into a file, and exits with `status`.
class StandInXdgEmail
{
public:
    StandInXdgEmail(const TestEnv& env, int status) : m_log(env.Path("xdg-email.args"))
    {
        const wxString bin = env.Path("bin");
        wxFileName::Mkdir(bin, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        const wxString script = bin + "/xdg-email";
        wxFFile file(script, "w");
        file.Write(wxString::Format("#!/bin/sh\nprintf '%%s\\0' \"$@\" > '%s'\nexit %d\n", m_log, status));
        file.Close();
        chmod(script.fn_str(), 0755);
        wxGetEnv("PATH", &m_path);
        wxSetEnv("PATH", bin + ":" + m_path);
    }
    ~StandInXdgEmail() { wxSetEnv("PATH", m_path); }

    // The arguments it was called with (the program name not included).
    std::vector<wxString> Arguments() const
    {
        wxFFile file(m_log, "rb");
        std::string bytes;
        if (file.IsOpened())
        {
            bytes.resize(static_cast<size_t>(file.Length()));
            file.Read(bytes.data(), bytes.size());
        }
        std::vector<wxString> arguments;
        size_t start = 0;
        for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(wxString::FromUTF8(bytes.substr(start, end - start)));
        return arguments;
    }

private:
    wxString m_log;
    wxString m_path;
};

class ReportMailTest : public TesselTest
{
protected:
    ReportMailTest() : zone("Europe/Budapest")
    {
        reportmonth::StoreJanuary2014();
        folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    ReportOutcome MakeVsnet()
    {
        ReportRequest request;
        request.type = REPORT_VSNET;
        request.device = DEVICE_MAIL;
        request.destination = DESTINATION_VSNET_OBS;
        request.month = {2014, 1};
        return MakeReport(request, settings, folder);
    }

    ScopedTimeZone zone;
    wxString folder;
    ReportSettings settings;
};
}  // namespace

TEST_F(ReportMailTest, TheMailCarriesRecipientSubjectBodyAndAttachments)
{
    const ReportOutcome outcome = MakeVsnet();
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInXdgEmail xdgEmail(env, 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings)));

    const std::vector<wxString> arguments = xdgEmail.Arguments();
    ASSERT_EQ(arguments.size(), 8u);
    EXPECT_EQ(arguments[0], "--utf8");
    EXPECT_EQ(arguments[1], "--subject");
    EXPECT_EQ(arguments[2], "ABC observations - 2014/01");
    EXPECT_EQ(arguments[3], "--body");
    EXPECT_TRUE(arguments[4].StartsWith("ABC observations - 2014/01\n\n")) << arguments[4];
    EXPECT_TRUE(arguments[4].Contains(wxString::FromUTF8("Kovács Béla"))) << arguments[4];
    EXPECT_EQ(arguments[5], "--attach");
    EXPECT_EQ(arguments[6], folder + "ABCJAN14.vsn");
    EXPECT_EQ(arguments[7], "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp");
}

TEST_F(ReportMailTest, WithoutAttachmentsTheBodyEndsWithTheFilesAfterEightyDashes)
{
    settings.attachment = false;
    const ReportOutcome outcome = MakeVsnet();
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInXdgEmail xdgEmail(env, 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings)));

    const std::vector<wxString> arguments = xdgEmail.Arguments();
    ASSERT_EQ(arguments.size(), 6u);
    EXPECT_EQ(arguments[3], "--body");
    wxFFile file(folder + "ABCJAN14.vsn");
    wxString content;
    ASSERT_TRUE(file.ReadAll(&content));
    content.Replace("\r\n", "\n");
    EXPECT_TRUE(arguments[4].EndsWith("\n" + wxString('-', 80) + "\n" + content)) << arguments[4];
    EXPECT_FALSE(arguments[4].Contains("--attach"));
    EXPECT_EQ(arguments[5], "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp");
}

TEST_F(ReportMailTest, AFailingMailProgramIsReportedAndTheFilesStay)
{
    const ReportOutcome outcome = MakeVsnet();
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInXdgEmail xdgEmail(env, 3);
    EXPECT_FALSE(SendMail(ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings)));
    EXPECT_TRUE(wxFileExists(folder + "ABCJAN14.vsn"));
}

TEST_F(ReportMailTest, TheEclipsingMailKeepsTheHungarianLettersOfItsFile)
{
    settings.attachment = false;
    settings.reportHeader = true;
    ReportRequest request;
    request.type = REPORT_ECLIPSING;
    request.device = DEVICE_MAIL;
    request.destination = DESTINATION_KAPA;
    request.month = {2014, 1};
    const ReportOutcome outcome = MakeReport(request, settings, folder);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInXdgEmail xdgEmail(env, 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_KAPA, settings)));

    // The Latin-1 header of the file reads as the same letters in the body,
    // which was once spelled "eszlelesek" in the file.
    const wxString body = xdgEmail.Arguments()[4];
    const wxString title = wxString::FromUTF8("ABC észlelések - 2014/01");
    EXPECT_TRUE(body.StartsWith(title + "\n")) << body;
    EXPECT_TRUE(body.Contains("\n" + wxString('-', 80) + "\n" + title + "\n")) << body;
    EXPECT_TRUE(body.Contains(wxString::FromUTF8("Készült: "))) << body;
}

TEST_F(ReportMailTest, ALongReportIsAttachedWhenItWouldNotFitTheMailsText)
{
    // A month of 2,000 observations, about 200 KB: as the mail's text, one
    // argument of the mail helper, it was more than Linux lets a program start with.
    settings.attachment = false;
    const wxString path = folder + "LONG.vsn";
    std::string content;
    while (content.size() <= 2 * MaxMailBodyBytes)
        content += "CARR       20140103.813   9.5    ABC\r\n";
    wxFFile(path, "wb").Write(content.data(), content.size());
    ReportOutcome outcome;
    outcome.mailBody = "ABC observations - 2014/01";
    outcome.files = {path};
    bool attached = false;
    const MailMessage mail = ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings, &attached);
    EXPECT_TRUE(attached);
    EXPECT_EQ(mail.attachments, std::vector<wxString>{path});
    EXPECT_EQ(mail.body, "ABC observations - 2014/01");

    // A short one still goes in the text.
    content.resize(1000);
    wxFFile(path, "wb").Write(content.data(), content.size());
    const MailMessage shortMail = ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings, &attached);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(shortMail.attachments.empty());
    EXPECT_TRUE(shortMail.body.Contains("CARR       20140103.813"));
}
