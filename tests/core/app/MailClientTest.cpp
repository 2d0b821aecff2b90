// A new mail reaches the mail program as an argument vector, one argument per text.
#include "app/MailClient.h"
#include "support/TestEnv.h"

namespace
{
class MailClientTest : public TesselTest
{
protected:
    void SetUp() override
    {
        SetMailRunner([this](const wxArrayString& argv) {
            m_runs.push_back(argv);
            return true;
        });
    }
    void TearDown() override { SetMailRunner(nullptr); }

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

TEST_F(MailClientTest, EveryTextStaysOneArgumentWhateverItHolds)
{
    MailMessage mail;
    mail.recipient = " aavso@example.org ";
    mail.subject = "Report $(touch /tmp/x); \"quoted\" 'single'";
    mail.body = "line one\nline two `id`";
    mail.attachments.push_back("/tmp/with blank/ABC 2026.visual.aavso");
    EXPECT_EQ(MailCommand(mail),
              Args({"xdg-email", "--utf8", "--subject", "Report $(touch /tmp/x); \"quoted\" 'single'", "--body",
                    "line one\nline two `id`", "--attach", "/tmp/with blank/ABC 2026.visual.aavso",
                    "aavso@example.org"}));
    EXPECT_TRUE(SendMail(mail));
    ASSERT_EQ(m_runs.size(), 1u);
    EXPECT_EQ(m_runs[0], MailCommand(mail));
}

TEST_F(MailClientTest, EmptyPartsAreLeftOut)
{
    MailMessage mail;
    mail.recipient = "a@b.org";
    EXPECT_EQ(MailCommand(mail), Args({"xdg-email", "--utf8", "a@b.org"}));
}

TEST_F(MailClientTest, AnAddressThatLooksLikeAnOptionIsRefused)
{
    for (const char* address : {"", "   ", "--attach=/etc/passwd", "-x"})
    {
        MailMessage mail;
        mail.recipient = address;
        EXPECT_TRUE(MailCommand(mail).empty()) << address;
        EXPECT_FALSE(SendMail(mail)) << address;
    }
    EXPECT_TRUE(m_runs.empty());
}
