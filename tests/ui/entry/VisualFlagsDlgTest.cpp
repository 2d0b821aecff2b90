// The remarks codes dialog: boxes from the codes, codes from the boxes.
#include "app/ui/TesselArtProvider.h"
#include "entry/ui/VisualFlagsDlg.h"
#include "support/UiTestSupport.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/statbox.h>
#include <wx/utils.h>

#include <map>

namespace
{
// Control ids by code letter. The map is sorted by letter, and Checked() relies on that order for
// its result.
const std::map<char, int> BoxOfCode = {{'B', 101}, {'D', 102}, {'I', 103}, {'K', 104}, {'L', 105}, {'S', 106},
                                       {'U', 107}, {'V', 108}, {'W', 109}, {'Y', 110}, {'Z', 111}};

// Each test fills the dialog through ShowWith, changes boxes directly, ends it with Click and then
// reads GetCodes and the return code. The dialog is shown without ShowModal, so no modal loop has
// to be intercepted.
class VisualFlagsDlgTest : public TesselTest
{
protected:
    void SetUp() override
    {
        // The art provider is pushed before the dialog is built, so that art requested during
        // construction can be found.
        wxArtProvider::Push(m_provider);
        m_dialog = new VisualFlagsDlg(nullptr);
    }

    void TearDown() override
    {
        // Destroy on a top-level window defers the deletion; wxYield lets it happen before the art
        // provider goes.
        m_dialog->Destroy();
        wxYield();
        wxArtProvider::Delete(m_provider);
    }

    void ShowWith(const wxString& codes)
    {
        m_dialog->SetCodes(codes);
        m_dialog->Show();
        wxYield();
    }

    // at() throws for a letter without a box, and the dynamic_cast gives null if the id belongs to
    // another kind of control.
    wxCheckBox* Box(char code) const { return dynamic_cast<wxCheckBox*>(m_dialog->FindWindow(BoxOfCode.at(code))); }

    wxString Checked() const
    {
        wxString codes;
        for (const auto& [code, id] : BoxOfCode)
        {
            if (Box(code)->GetValue())
                codes += code;
        }
        return codes;
    }

    void Click(int id)
    {
        // The event is handled before ProcessWindowEvent returns, so the result can be read right
        // after. It reaches the handler without looking at whether the button is enabled.
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(m_dialog->FindWindow(id));
        m_dialog->FindWindow(id)->ProcessWindowEvent(click);
    }

    TesselArtProvider* m_provider = new TesselArtProvider;
    VisualFlagsDlg* m_dialog = nullptr;
};
}  // namespace

TEST_F(VisualFlagsDlgTest, ShowsTheCodesCheckedAndReturnsThemInTheFixedOrder)
{
    ShowWith("kzb");
    EXPECT_EQ(Checked(), "BKZ");
    EXPECT_EQ(wxWindow::FindFocus(), m_dialog->FindWindow(wxID_OK));
    Click(wxID_OK);
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_OK);
    EXPECT_EQ(m_dialog->GetCodes(), "BKZ");

    // A picture of the dialog for looking at its layout, on request.
    m_dialog->Show();
    Screenshot(*m_dialog, "remarks");
}

TEST_F(VisualFlagsDlgTest, PassesOverOtherLettersAndDuplicates)
{
    // X, x and the blank have no box, and b and B mean the same one, which leaves B and U.
    // Checking Y then gives "BUY".
    ShowWith("XbBx u");
    EXPECT_EQ(Checked(), "BU");
    Box('Y')->SetValue(true);
    Click(wxID_OK);
    EXPECT_EQ(m_dialog->GetCodes(), "BUY");
}

TEST_F(VisualFlagsDlgTest, NoBoxCheckedGivesNoCodes)
{
    ShowWith("bdiklsuvwyz");
    EXPECT_EQ(Checked(), "BDIKLSUVWYZ");
    for (const auto& [code, id] : BoxOfCode)
        Box(code)->SetValue(false);
    Click(wxID_OK);
    EXPECT_EQ(m_dialog->GetCodes(), "");
}

TEST_F(VisualFlagsDlgTest, CancelKeepsTheCodes)
{
    ShowWith("K");
    // The change is made in the box only; GetCodes still gives "K" because Cancel does not take
    // the boxes over.
    Box('B')->SetValue(true);
    Click(wxID_CANCEL);
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_CANCEL);
    EXPECT_EQ(m_dialog->GetCodes(), "K");
}

TEST_F(VisualFlagsDlgTest, BoxesStandInTheirGroupsInTheTableOrder)
{
    const std::map<int, wxString> groups = {{112, "KS"}, {113, "BUW"}, {114, "LV"}, {115, "ZIDY"}};
    for (const auto& [id, codes] : groups)
    {
        auto* group = dynamic_cast<wxStaticBox*>(m_dialog->FindWindow(id));
        ASSERT_NE(group, nullptr) << id;
        wxString inside;
        // Children are listed in the order they were added, so the string built here checks both
        // membership and order. Children that are not code boxes add nothing.
        for (wxWindow* child : group->GetChildren())
        {
            for (const auto& [code, boxId] : BoxOfCode)
            {
                if (child->GetId() == boxId)
                    inside += code;
            }
        }
        EXPECT_EQ(inside, codes) << id;
    }
    EXPECT_EQ(m_dialog->GetTitle(), "Observation Remarks");
}

TEST_F(VisualFlagsDlgTest, F1OpensTheRemarksHelpAndLeavesTheBoxes)
{
    ShowWith("K");
    EXPECT_EQ(HelpPageOfF1(Box('B')), "mn_remarks.html");
    EXPECT_EQ(Checked(), "K");
    EXPECT_TRUE(m_dialog->IsShown());
}
