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
// Puts a script named `name` first on the PATH that writes its arguments,
// each ended by a NUL byte, into a file, and exits with `status`.
class StandInProgram
{
public:
    // Exists for as long as the program is to be found: whatever looks it up must run between the
    // constructor and the destructor. The folder goes in front of the old PATH, which stays
    // searchable, so other programs are still found.
    StandInProgram(const TestEnv& env, const wxString& name, int status)
        : m_script(env.Path("bin") + "/" + name), m_log(env.Path(name + ".args"))
    {
        wxFileName::Mkdir(env.Path("bin"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFFile file(m_script, "w");
        // Two levels of escaping: the shell sees printf '%s\0' and repeats that format for each
        // argument. A NUL is used because a mail's body has newlines, which could not be told from
        // separators.
        file.Write(wxString::Format("#!/bin/sh\nprintf '%%s\\0' \"$@\" > '%s'\nexit %d\n", m_log, status));
        // The script must be written out and closed before it is run; Linux refuses to execute a
        // file that is open for writing.
        file.Close();
        chmod(m_script.fn_str(), 0755);
        // Read before PATH is changed, since the destructor puts this value back.
        wxGetEnv("PATH", &m_path);
        wxSetEnv("PATH", env.Path("bin") + ":" + m_path);
    }
    ~StandInProgram()
    {
        wxSetEnv("PATH", m_path);
        wxRemoveFile(m_script);
    }

    wxString Script() const { return m_script; }

    // The arguments it was called with (the program name not included).
    std::vector<wxString> Arguments() const
    {
        wxFFile file(m_log, "rb");
        std::string bytes;
        // If the program was never run there is no file, and the result is an empty list.
        if (file.IsOpened())
        {
            bytes.resize(static_cast<size_t>(file.Length()));
            file.Read(bytes.data(), bytes.size());
        }
        std::vector<wxString> arguments;
        size_t start = 0;
        // Each argument runs up to its NUL, so empty arguments are kept and bytes after the last
        // NUL are ignored.
        for (size_t end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1)
            arguments.push_back(wxString::FromUTF8(bytes.substr(start, end - start)));
        return arguments;
    }

private:
    wxString m_script;
    wxString m_log;
    wxString m_path;
};

// The real xdg-email, told by MAILER to open the mail with a stand-in mail program.
class StandInMailProgram : public StandInProgram
{
public:
    // The base class has written the script by the time MAILER is pointed at it. The status is
    // that of the mail program; what SendMail sees is the one xdg-email makes of it.
    StandInMailProgram(const TestEnv& env, int status) : StandInProgram(env, "mailer", status)
    {
        wxSetEnv("MAILER", Script());
    }
    // Runs before the base destructor, so MAILER is gone before the script it names is removed.
    ~StandInMailProgram() { wxUnsetEnv("MAILER"); }

    // The mailto address xdg-email handed on.
    wxString Mailto() const
    {
        const std::vector<wxString> arguments = Arguments();
        // Any other number of arguments gives an empty address, which fails the comparisons in the
        // tests without reading past the list.
        return arguments.size() == 1 ? arguments[0] : wxString();
    }
};

class ReportMailTest : public TesselTest
{
protected:
    // The zone is set before the month is stored, and the folder is made before any test writes a
    // report or a file of its own into it.
    ReportMailTest() : zone("Europe/Budapest")
    {
        reportmonth::StoreJanuary2014();
        folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    // Reads the settings as they are at the call, so a test changes them first.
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
    // Attachments are on unless a test turns them off: the first test changes nothing and expects
    // one.
    ReportSettings settings;
};
}  // namespace

TEST_F(ReportMailTest, TheMailCarriesRecipientSubjectBodyAndAttachments)
{
    const ReportOutcome outcome = MakeVsnet();
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInProgram xdgEmail(env, "xdg-email", 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings)).Sent());

    const std::vector<wxString> arguments = xdgEmail.Arguments();
    // One for --utf8, two each for the subject, the body and the attachment, and one for the
    // recipient. The check is fatal because the lines below index up to 7.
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
    StandInProgram xdgEmail(env, "xdg-email", 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings)).Sent());

    const std::vector<wxString> arguments = xdgEmail.Arguments();
    // The two arguments of the attachment are gone, so the recipient moves from index 7 to 5.
    ASSERT_EQ(arguments.size(), 6u);
    EXPECT_EQ(arguments[3], "--body");
    wxFFile file(folder + "ABCJAN14.vsn");
    wxString content;
    ASSERT_TRUE(file.ReadAll(&content));
    // The report's lines end in \r\n, but the mail's text has plain newlines, so the file is
    // brought to that form before the comparison.
    content.Replace("\r\n", "\n");
    EXPECT_TRUE(arguments[4].EndsWith("\n" + wxString('-', 80) + "\n" + content)) << arguments[4];
    EXPECT_FALSE(arguments[4].Contains("--attach"));
    EXPECT_EQ(arguments[5], "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp");
}

TEST_F(ReportMailTest, EachFailureNamesItsCauseAndTheFilesStay)
{
    const ReportOutcome outcome = MakeVsnet();
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    // One message serves all three failures, so the results differ by the state of the mail helper
    // alone.
    const MailMessage mail = ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings);
    {
        // Nothing on the PATH knows mail.
        wxString path;
        wxGetEnv("PATH", &path);
        // The whole PATH is replaced, not extended, by a folder that is never made, so a helper
        // installed on the machine is not found either.
        wxSetEnv("PATH", env.Path("empty"));
        const MailResult result = SendMail(mail);
        wxSetEnv("PATH", path);
        EXPECT_EQ(result.fault, MailFault::HelperMissing);
    }
    {
        StandInProgram xdgEmail(env, "xdg-email", 3);
        const MailResult result = SendMail(mail);
        EXPECT_EQ(result.fault, MailFault::HelperStatus);
        EXPECT_EQ(result.status, 3);
        EXPECT_TRUE(MailFaultText(result).StartsWith("No mail program is set up")) << MailFaultText(result);
    }
    {
        // Here the real xdg-email runs. Its mail program ends with 1, and it reports that as its
        // own status 4, which is the one SendMail returns.
        StandInMailProgram mailer(env, 1);
        const MailResult result = SendMail(mail);
        EXPECT_EQ(result.fault, MailFault::HelperStatus);
        EXPECT_EQ(result.status, 4);
        EXPECT_TRUE(MailFaultText(result).StartsWith("The mail program reported a failure"));
    }
    EXPECT_TRUE(wxFileExists(folder + "ABCJAN14.vsn"));
}

TEST_F(ReportMailTest, TheMailtoLengthIsWhatTheMailHelperHandsOn)
{
    StandInMailProgram mailer(env, 0);
    MailMessage mail;
    mail.recipient = "aavso@example.org";
    mail.subject = wxString::FromUTF8("ABC észlelések - 2014/01");
    // Chosen for what encoding does to it: accented letters of two bytes, newlines, blanks, and
    // signs such as '+', '=', ';' and the backslash. A length that counted characters or left one
    // of these unescaped would differ from the real address.
    mail.body = wxString::FromUTF8("SS CYG,2461000.1234,9.1,na,110,112,na,na\nKovács Béla; (a+b)=c\\d\n");
    mail.attachments = {folder + "with blank.txt"};
    // The temporary closes the file at the end of the statement, so it is complete before the mail
    // goes.
    wxFFile(mail.attachments[0], "w").Write("x");
    ASSERT_TRUE(SendMail(mail).Sent());
    // Both sides are counts of bytes, taken from the address as the mail program received it.
    EXPECT_EQ(MailtoLength(mail), mailer.Mailto().utf8_string().size()) << mailer.Mailto();

    // The longest mail that may go still reaches the mail program.
    mail.attachments.clear();
    // A line of 41 bytes grows when its blank, commas and newline are percent-encoded. The 63
    // bytes kept free must cover that growth, or the last line added could pass MaxMailtoBytes.
    // The loop ends less than 63 bytes below the limit, which the next check confirms.
    while (MailtoLength(mail) + 63 <= MaxMailtoBytes)
        mail.body += "SS CYG,2461000.1234,9.1,na,110,112,na,na\n";
    EXPECT_GT(MailtoLength(mail), MaxMailtoBytes - 63);
    ASSERT_TRUE(SendMail(mail).Sent());
    // Equal lengths at this size also show that nothing was cut off on the way.
    EXPECT_EQ(MailtoLength(mail), mailer.Mailto().utf8_string().size());
}

TEST_F(ReportMailTest, TheEclipsingMailKeepsTheHungarianLettersOfItsFile)
{
    // Without an attachment the file's text goes into the body, which is where the letters are
    // looked at.
    settings.attachment = false;
    settings.reportHeader = true;
    ReportRequest request;
    request.type = REPORT_ECLIPSING;
    request.device = DEVICE_MAIL;
    request.destination = DESTINATION_KAPA;
    request.month = {2014, 1};
    const ReportOutcome outcome = MakeReport(request, settings, folder);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    StandInProgram xdgEmail(env, "xdg-email", 0);
    EXPECT_TRUE(SendMail(ComposeReportMail(outcome, DESTINATION_KAPA, settings)).Sent());

    // The Latin-1 header of the file reads as the same letters in the body,
    // which was once spelled "eszlelesek" in the file.
    const wxString body = xdgEmail.Arguments()[4];
    const wxString title = wxString::FromUTF8("ABC észlelések - 2014/01");
    EXPECT_TRUE(body.StartsWith(title + "\n")) << body;
    // The title stands twice: at the start from the mail itself and after the dashes from the
    // file's header, so the second one proves the file was decoded.
    EXPECT_TRUE(body.Contains("\n" + wxString('-', 80) + "\n" + title + "\n")) << body;
    EXPECT_TRUE(body.Contains(wxString::FromUTF8("Készült: "))) << body;
}

TEST_F(ReportMailTest, ALongReportIsAttachedWhenItWouldNotFitTheMailsText)
{
    // A month of about 900 observations, 90 KB: percent-encoded by the mail
    // helper it is more than 128 KiB, more than one argument of the mail program may be.
    settings.attachment = false;
    const wxString path = folder + "LONG.txt";
    std::string content;
    // Each line has 42 bytes, so the loop stops after 2143 of them, at 90006 bytes.
    while (content.size() <= 90000)
        content += "SS CYG,2461000.1234,9.1,na,110,112,na,na\r\n";
    wxFFile(path, "wb").Write(content.data(), content.size());
    // Built by hand with just a text and a file, so no report has to be made to reach this size.
    ReportOutcome outcome;
    outcome.mailBody = "ABC observations - 2014/01";
    outcome.files = {path};
    bool attached = false;
    const MailMessage mail = ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings, &attached);
    EXPECT_TRUE(attached);
    EXPECT_EQ(mail.attachments, std::vector<wxString>{path});
    // The file's text must not be in the body as well, or the mail would be as long as before.
    EXPECT_EQ(mail.body, "ABC observations - 2014/01");

    // A short one still goes in the text.
    content.resize(1000);
    wxFFile(path, "wb").Write(content.data(), content.size());
    // The flag is still true from the first call, so the next check shows that it is also cleared.
    const MailMessage shortMail = ComposeReportMail(outcome, DESTINATION_VSNET_OBS, settings, &attached);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(shortMail.attachments.empty());
    EXPECT_TRUE(shortMail.body.Contains("SS CYG,2461000.1234"));
}
