// The About box's texts and the mail its links write.
#include "settings/AboutText.h"
#include "support/TestEnv.h"

using AboutTextTest = TesselTest;

// Checks the version texts of the About box and the mail built for a contact address, which starts
// with a subject but no body or attachments.
TEST_F(AboutTextTest, VersionAndMailSubjectNameTheRelease)
{
    EXPECT_EQ(AboutVersion(), "3.0.0");
    EXPECT_EQ(AboutVersionLine(), "Version 3.0.0");
    const MailMessage mail = AboutMail("someone@example.org");
    EXPECT_EQ(mail.recipient, "someone@example.org");
    EXPECT_EQ(mail.subject, "Tessel 3.0.0 questions");
    EXPECT_TRUE(mail.body.empty());
    EXPECT_TRUE(mail.attachments.empty());
}

TEST_F(AboutTextTest, TwoDistinctContactAddresses)
{
    const wxArrayString contacts = AboutContacts();
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_NE(contacts[0], contacts[1]);
    for (const wxString& address : contacts)
    {
        EXPECT_TRUE(address.Contains("@")) << address;
        // Each contact must also yield a mail command, or its link would have nothing to run.
        EXPECT_FALSE(MailCommand(AboutMail(address)).empty()) << address;
    }
}
