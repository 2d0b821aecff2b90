// A new mail reaches the mail program as an argument vector, one argument per text.
#include "app/MailClient.h"
#include "support/TestEnv.h"

#include <cerrno>

namespace
{
// Puts a recorder in place of the real program start, so that no test opens a mail program. The
// recorder answers with a default ProgramRun, which SendMail takes as success.
class MailClientTest : public TesselTest
{
protected:
    void SetUp() override
    {
        SetMailRunner([this](const wxArrayString& argv) {
            m_runs.push_back(argv);
            return ProgramRun{};
        });
    }
    // The recorder holds a pointer to this fixture and must be taken out before the fixture is
    // destroyed.
    void TearDown() override { SetMailRunner(nullptr); }

    // One entry for each start of a program; an empty vector proves that nothing was run.
    std::vector<wxArrayString> m_runs;
};

wxArrayString Args(std::initializer_list<const char*> items)
{
    wxArrayString args;
    for (const char* item : items)
        args.Add(wxString::FromUTF8(item));
    return args;
}
}  // namespace

// Quotes, `$(...)`, backticks and line breaks must arrive unchanged, because a vector is passed on
// without a shell to interpret them. Only the recipient is altered: its outer blanks are trimmed,
// and it comes last, after the options.
TEST_F(MailClientTest, EveryTextStaysOneArgumentWhateverItHolds)
{
    MailMessage mail;
    mail.recipient = " aavso@example.org ";
    mail.subject = "Report $(touch /tmp/x); \"quoted\" 'single'";
    mail.body = "line one\nline two `id`";
    mail.attachments.push_back("/tmp/with blank/ABC 2026.visual.aavso");
    EXPECT_EQ(
        MailCommand(mail),
        Args({"xdg-email", "--utf8", "--subject", "Report $(touch /tmp/x); \"quoted\" 'single'", "--body",
              "line one\nline two `id`", "--attach", "/tmp/with blank/ABC 2026.visual.aavso", "aavso@example.org"}));
    EXPECT_TRUE(SendMail(mail).Sent());
    ASSERT_EQ(m_runs.size(), 1u);
    // What is run must be the same vector that MailCommand builds, or the checks on MailCommand
    // would say nothing about real mails.
    EXPECT_EQ(m_runs[0], MailCommand(mail));
}

// An option goes together with its value: a lone "--subject" would take the next argument as its
// text.
TEST_F(MailClientTest, EmptyPartsAreLeftOut)
{
    MailMessage mail;
    mail.recipient = "a@b.org";
    EXPECT_EQ(MailCommand(mail), Args({"xdg-email", "--utf8", "a@b.org"}));
}

// The recipient stands where xdg-email also accepts options, so "--attach=/etc/passwd" would add a
// file instead of naming a person. MailCommand answers such an address, or a blank one, with an
// empty vector, and SendMail reports Unusable without calling the runner.
TEST_F(MailClientTest, AnAddressThatLooksLikeAnOptionIsRefused)
{
    for (const char* address : {"", "   ", "--attach=/etc/passwd", "-x"})
    {
        MailMessage mail;
        mail.recipient = address;
        EXPECT_TRUE(MailCommand(mail).empty()) << address;
        EXPECT_EQ(SendMail(mail).fault, MailFault::Unusable) << address;
    }
    EXPECT_TRUE(m_runs.empty());
}

// The first number of a run is the errno of a failed start, the second the exit status of a
// program that did start. {ENOENT, 0} therefore means a missing helper, while {0, 2} means that
// xdg-email ran and refused.
TEST(MailResultTest, EachWayOfFailingNamesItsOwnCause)
{
    const struct
    {
        ProgramRun run;
        MailFault fault;
        const char* cause;  // a part of the sentence the observer reads
    } cases[] = {
        {{0, 0}, MailFault::None, ""},
        {{ENOENT, 0}, MailFault::HelperMissing, "xdg-email is not installed"},
        {{E2BIG, 0}, MailFault::TooLong, "too long"},
        {{EACCES, 0}, MailFault::HelperNotStarted, "could not be started"},
        {{0, 1}, MailFault::HelperStatus, "did not accept its command line (status 1)"},
        {{0, 2}, MailFault::HelperStatus, "did not find a file to attach (status 2)"},
        {{0, 3}, MailFault::HelperStatus, "No mail program is set up"},
        {{0, 4}, MailFault::HelperStatus, "The mail program reported a failure (status 4"},
        {{0, 5}, MailFault::HelperStatus, "may not read a file to attach (status 5)"},
        {{0, 126}, MailFault::HelperStatus, "could not start the mail program (status 126)"},
        {{0, 9}, MailFault::HelperStatus, "ended with status 9"},
    };
    for (const auto& c : cases)
    {
        const MailResult result = MailResultOf(c.run);
        EXPECT_EQ(result.fault, c.fault) << c.cause;
        EXPECT_EQ(result.Sent(), c.fault == MailFault::None) << c.cause;
        const wxString text = MailFaultText(result);
        EXPECT_EQ(text.empty(), c.fault == MailFault::None) << text;
        // An empty cause is contained in any text, so for the successful run it is the check for
        // an empty text above that counts.
        EXPECT_TRUE(text.Contains(c.cause)) << text;
    }
    // Unusable is decided before any program runs, so no row of the table can lead to it and the
    // result is made by hand.
    EXPECT_TRUE(MailFaultText({MailFault::Unusable, 0}).Contains("address"));
}

TEST_F(MailClientTest, AMailLongerThanOneArgumentMayBeIsRefusedBeforeAnythingRuns)
{
    // Commas, blanks and line breaks take three to six bytes in the mailto
    // address: 90 KB of report lines need more than 128 KiB there.
    MailMessage mail;
    mail.recipient = "aavso@example.org";
    // Each line has 41 characters, so the loop stops after 2196 lines, at 90036. At three bytes
    // for each of the 7 commas and the blank, and six for the line break, a line takes 62 bytes,
    // 136152 in all, against 131072 in 128 KiB.
    while (mail.body.length() < 90000)
        mail.body += "SS CYG,2461000.1234,9.1,na,110,112,na,na\n";
    // Checks the premise first: with a higher limit the body would no longer be too long, and this
    // line would tell why the test fails.
    EXPECT_GT(MailtoLength(mail), MaxMailtoBytes);
    const MailResult result = SendMail(mail);
    EXPECT_EQ(result.fault, MailFault::TooLong);
    EXPECT_TRUE(m_runs.empty());
}
