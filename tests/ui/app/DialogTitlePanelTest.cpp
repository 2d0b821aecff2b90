// The dialogs' white title strip: icon, bold title and description.
#include "app/ArtIds.h"
#include "app/ui/TesselArtProvider.h"
#include "app/ui/VDialogTitlePanel.h"
#include "support/TestEnv.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <vector>

namespace
{
// Puts a VDialogTitlePanel at the top of a small dialog, shows it, and checks its icon, texts,
// colour and place. The fixture pushes a TesselArtProvider before it makes the panel, which names
// its icon by art id, and takes it off once the dialog is destroyed. The geometry checks need a
// finished layout, so SetUp fits the sizer and shows the dialog first. The focus test does without
// the fixture, as it asks nothing about the icon.
class DialogTitlePanelTest : public TesselTest
{
protected:
    void SetUp() override
    {
        wxArtProvider::Push(m_provider);
        m_dialog = new wxDialog(nullptr, wxID_ANY, "Star data");
        m_panel = new VDialogTitlePanel(m_dialog, "Star data", "Name, designation and type of a variable star",
                                        TESSEL_ART_ICON_STAR);
        auto* sizer = new wxBoxSizer(wxVERTICAL);
        // Proportion 0 keeps the strip at its own height while wxEXPAND stretches it over the full
        // width. The body text below has proportion 1 and takes any height left over.
        sizer->Add(m_panel, 0, wxEXPAND);
        sizer->Add(new wxStaticText(m_dialog, wxID_ANY, "body"), 1, wxALL, 10);
        m_dialog->SetSizerAndFit(sizer);
        m_dialog->Show();
        wxYield();
    }

    void TearDown() override
    {
        // A top-level window may be deleted later than the call to Destroy, so pending events run
        // before the provider goes.
        m_dialog->Destroy();
        wxYield();
        wxArtProvider::Delete(m_provider);
    }

    std::vector<wxStaticText*> Texts() const
    {
        std::vector<wxStaticText*> texts;
        // Children are listed in the order they were created, so the title comes first and the
        // description second. The tests index the result by that order.
        for (wxWindow* child : m_panel->GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                texts.push_back(text);
        return texts;
    }

    // Belongs to the toolkit's stack from Push on. Delete in TearDown frees it.
    TesselArtProvider* m_provider = new TesselArtProvider;
    wxDialog* m_dialog = nullptr;
    VDialogTitlePanel* m_panel = nullptr;
};
}  // namespace

TEST_F(DialogTitlePanelTest, ShowsTheIconTitleAndDescription)
{
    // Finds the icon by the default window name of a wxStaticBitmap.
    auto* icon = dynamic_cast<wxStaticBitmap*>(m_panel->FindWindow("staticBitmap"));
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->GetBitmap().IsOk());
    EXPECT_EQ(icon->GetBitmap().GetWidth(), 32);

    const auto texts = Texts();
    // Stops here on any other count, since the lines below index both texts.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetLabel(), "Star data");
    EXPECT_EQ(texts[1]->GetLabel(), "Name, designation and type of a variable star");
    EXPECT_EQ(texts[0]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    EXPECT_NE(texts[1]->GetFont().GetWeight(), wxFONTWEIGHT_BOLD);
    for (wxStaticText* text : texts)
    {
        EXPECT_TRUE(text->IsShownOnScreen());
        // Both positions are relative to the panel, so they can be compared directly.
        EXPECT_GT(text->GetPosition().x, icon->GetRect().GetRight()) << "the texts stand right of the icon";
    }
}

TEST_F(DialogTitlePanelTest, IsAWhiteStripAtTheTopOfTheDialog)
{
    EXPECT_EQ(m_panel->GetName(), "panel");
    EXPECT_EQ(m_panel->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(m_panel->GetPosition(), wxPoint(0, 0));
    EXPECT_EQ(m_panel->GetSize().GetWidth(), m_dialog->GetClientSize().GetWidth());
    EXPECT_GE(m_panel->GetSize().GetHeight(), 64);
    EXPECT_LE(m_panel->GetSize().GetHeight(), 68);
}

TEST(DialogTitlePanelFocus, TabPassesTheStripBy)
{
    auto* dialog = new wxDialog(nullptr, wxID_ANY, "focus");
    auto* strip = new VDialogTitlePanel(dialog, "Title", "Description", TESSEL_ART_ICON_STAR);
    // Tab travel asks AcceptsFocusFromKeyboard, while AcceptsFocus also covers other ways in, such
    // as a click. The strip must refuse both.
    EXPECT_FALSE(strip->AcceptsFocusFromKeyboard());
    EXPECT_FALSE(strip->AcceptsFocus());
    dialog->Destroy();
}
