// The About box: standing logo, texts, links that mail their own address, Close.
#include "app/MailClient.h"
#include "app/VConfig.h"
#include "settings/AboutText.h"
#include "settings/ui/wxAbout.h"
#include "support/UiTestSupport.h"

#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/statbmp.h>
#include <wx/tooltip.h>

#include <vector>

namespace
{
// Runs the About box against a mail runner that only records, so a click on a link ends as an
// argument list in m_mails and no mail program starts. Each test builds its own wxAbout on the
// frame that the base SetUp makes, and may put another runner in place before it clicks.
class AboutTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        SetMailRunner([this](const wxArrayString& argv) {
            m_mails.push_back(argv);
            return ProgramRun{};
        });
    }
    void TearDown() override
    {
        // The recording runner captures this, so it has to go before the fixture does.
        SetMailRunner(nullptr);
        MainFrameTest::TearDown();
    }

    // A click on the link as the toolkit reports it.
    static void ClickLink(wxAbout& about, int id)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        auto* link = dynamic_cast<wxHyperlinkCtrl*>(about.FindWindow(id));
        ASSERT_NE(link, nullptr) << id;
        wxHyperlinkEvent event(link, id, link->GetURL());
        link->GetEventHandler()->ProcessEvent(event);
    }

    std::vector<wxArrayString> m_mails;
};

wxStaticBitmap* Logo(wxWindow& window)
{
    // Looks at direct children only, and the first picture wins.
    for (wxWindow* child : window.GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child))
            return picture;
    return nullptr;
}
}  // namespace

TEST_F(AboutTest, ShowsTheStandingLogoAndTheTexts)
{
    wxAbout about(m_frame);
    about.Show();
    Settle();
    EXPECT_EQ(about.GetId(), 100);
    EXPECT_EQ(about.GetTitle(), "About Tessel");
    // Scaling 460 x 102 to a height of 64 gives a width of 460 * 64 / 102 = 288.6, cut to 288; the
    // turn then swaps the sides to 64 x 288.
    wxStaticBitmap* logo = Logo(about);
    ASSERT_NE(logo, nullptr);
    // The 460 x 102 logo, 64 pixels high and turned on its side.
    EXPECT_EQ(logo->GetBitmap().GetSize(), wxSize(64, 288));
    EXPECT_NE(about.FindWindowByLabel("Version 3.0.0"), nullptr);
    EXPECT_NE(about.FindWindowByLabel("Tessel - Variable Star Observations"), nullptr);
    auto* close = dynamic_cast<wxButton*>(about.FindWindow(wxID_CLOSE));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(about.GetDefaultItem(), close);
    // Tooltips are off by default.
    EXPECT_EQ(close->GetToolTip(), nullptr);
    Screenshot(about, "about");
    EXPECT_EQ(Click(&about, wxID_CLOSE), wxID_OK);
}

TEST_F(AboutTest, EachLinkMailsItsOwnAddressAndTheBoxStaysOpen)
{
    wxAbout about(m_frame);
    about.Show();
    Settle();
    // The second link goes first, so m_mails[0] must carry contacts[1]. Clicking in list order
    // would not tell a link's own address from a mere count of clicks.
    ClickLink(about, wxAbout::ID_CONTACT_SECOND);
    ClickLink(about, wxAbout::ID_CONTACT_FIRST);
    ASSERT_EQ(m_mails.size(), 2u);
    const wxArrayString contacts = AboutContacts();
    EXPECT_EQ(m_mails[0], MailCommand(AboutMail(contacts[1])));
    EXPECT_EQ(m_mails[1], MailCommand(AboutMail(contacts[0])));
    EXPECT_EQ(m_mails[0].Last(), contacts[1]);
    EXPECT_TRUE(about.IsShown());
}

TEST_F(AboutTest, AMailThatCannotBeMadeSaysWhy)
{
    // Replaces the recorder from SetUp. The 3 given here must come back in the message as the
    // helper's status.
    SetMailRunner([](const wxArrayString&) { return ProgramRun{0, 3}; });
    wxAbout about(m_frame);
    about.Show();
    Settle();
    wxTEST_DIALOG(ClickLink(about, wxAbout::ID_CONTACT_FIRST),
                  ExpectMessage(MailFaultText({MailFault::HelperStatus, 3}), "About Tessel"));
    EXPECT_TRUE(about.IsShown());
}

TEST_F(AboutTest, TooltipOnCloseOnlyWhenTooltipsAreOn)
{
    // Written before the box is built, because the tooltip is looked for straight after
    // construction.
    VConfig::Get().Write(cfg::UseTooltips, true);
    wxAbout about(m_frame);
    ASSERT_NE(about.FindWindow(wxID_CLOSE)->GetToolTip(), nullptr);
    EXPECT_EQ(about.FindWindow(wxID_CLOSE)->GetToolTip()->GetTip(), "Close this dialog.");
}

TEST_F(AboutTest, TheHelpCommandOpensTheBox)
{
    bool shown = false;
    wxTEST_DIALOG(
        {
            wxCommandEvent command(wxEVT_MENU, ID_ABOUT);
            m_frame->ProcessWindowEvent(command);
        },
        ExpectDialog<wxAbout>([&](wxAbout* about) {
            // Checked while the dialog still exists; the flag carries the answer out of the hook.
            shown = about->GetParent() == m_frame;
            return wxID_OK;
        }));
    EXPECT_TRUE(shown);
}
