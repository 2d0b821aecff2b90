// The telescope/imager dialog: parameter ranges, filter letters, switching kinds and filling from the product list.
#include "ui/catalog/ScopeTestSupport.h"

#include "catalog/ScopeParameters.h"

#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/uiaction.h>

using namespace scopetest;

namespace
{
// Expected when both values are given but one is out of range or not a number. A missing value
// leads to the other message.
const char* const BadFormat =
    "Telescope parameters has bad format.\nParameters must be given by format of <diameter>/<focal length> (or "
    "<magnification>x<diameter> for binoculars). For more informations press the Help button.";
const char* const TelescopeIncomplete = "Telescope type, name and parameters must be specified.";

// Runs the dialog on the fixture's own `scope`: it is filled before Open(), shown in the boxes,
// and written by the dialog when OK succeeds. The tests therefore compare `scope` after a click,
// and a refusal or Cancel has to leave it as it was.
class VScopeDlgTest : public ScopeUiTest
{
protected:
    void TearDown() override
    {
        // The dialog works on `scope` and is a child of the frame, so it is destroyed before
        // either of them goes away.
        if (m_dialog)
            m_dialog->Destroy();
        ScopeUiTest::TearDown();
    }

    VScopeDlg& Open(bool modify = false)
    {
        // A test may open several dialogs in turn. The earlier one is destroyed here, which makes
        // any reference from a previous Open() unusable; the tests go on with m_dialog instead.
        if (m_dialog)
            m_dialog->Destroy();
        m_dialog = new VScopeDlg(m_frame, scope, modify);
        m_dialog->Show();
        wxYield();
        return *m_dialog;
    }

    wxString Label(int id) const { return m_dialog->FindWindow(id)->GetLabel(); }
    // One filter box stands for the whole group. IsShownOnScreen also looks at the parents, so a
    // box inside a hidden panel counts as hidden.
    bool FilterShown() const { return m_dialog->GetFilterBox('B')->IsShownOnScreen(); }
    bool ParametersShown() const { return m_dialog->FindWindow(VScopeDlg::ID_FIRST)->IsShownOnScreen(); }

    VScope scope;
    VScopeDlg* m_dialog = nullptr;
};
}  // namespace

TEST_F(VScopeDlgTest, TelescopeValuesOutsideTheirRangesKeepTheDialogOpen)
{
    // One row for each attempt: the type, the two typed values and the parameter expected in
    // `scope`, or nullptr when the dialog must refuse.
    struct Case
    {
        int type;
        const char* first;
        const char* second;
        const char* stored;  // nullptr: refused
    };
    // Refused rows differ from an accepted one in a single value. Against 10x50, the row 3 and 50
    // fails on the magnification and 10 and 20 on the diameter; against 80/400, 30 fails as a
    // diameter, 90 as a focal length and "abc" as a number. The last row shows that 10000/100000
    // is still accepted.
    const Case cases[] = {
        {SCOPE_BINOCULARS, "10", "50", "10x50"}, {SCOPE_BINOCULARS, "3", "50", nullptr},
        {SCOPE_BINOCULARS, "10", "20", nullptr}, {SCOPE_REFRACTOR, "80", "400", "80/400"},
        {SCOPE_REFRACTOR, "30", "400", nullptr}, {SCOPE_REFRACTOR, "80", "90", nullptr},
        {SCOPE_REFRACTOR, "80", "abc", nullptr}, {SCOPE_RC, "10000", "100000", "10000/100000"},
    };
    for (const Case& c : cases)
    {
        // Adds the row's values to any failure message, since all rows share the same lines below.
        SCOPED_TRACE(wxString::Format("%d %s %s", c.type, c.first, c.second).utf8_string());
        // Starts each row from an empty instrument; otherwise a value stored by the row before
        // would spoil the check that a refusal stores nothing.
        scope = VScope();
        VScopeDlg& dialog = Open();
        FillTelescope(dialog, "Main", c.type, c.first, c.second);
        if (c.stored)
        {
            Click(dialog, wxID_OK);
            EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
            EXPECT_EQ(scope.parameter, c.stored);
            EXPECT_EQ(scope.type, c.type);
            EXPECT_EQ(scope.name, "Main");
        }
        else
        {
            // The message box is expected to carry the dialog's own title as its caption.
            const wxString title = dialog.GetTitle();
            wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(BadFormat, title));
            EXPECT_TRUE(dialog.IsShown());
            EXPECT_TRUE(scope.parameter.empty());
        }
    }
}

TEST_F(VScopeDlgTest, ATelescopeNeedsANameAndBothValues)
{
    VScopeDlg& dialog = Open();
    FillTelescope(dialog, "", SCOPE_REFLECTOR, "200", "1000");
    wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(TelescopeIncomplete, "New Telescope"));
    // The message is followed by a move of the focus to the box that is still empty, here the name
    // and below the second value.
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VScopeDlg::ID_NAME));

    FillTelescope(dialog, "Dob", SCOPE_REFLECTOR, "200", "");
    wxTEST_DIALOG(Click(dialog, wxID_OK), ExpectMessage(TelescopeIncomplete, "New Telescope"));
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VScopeDlg::ID_SECOND));
    EXPECT_TRUE(dialog.IsShown());
    // The second attempt had the name "Dob" typed in, yet nothing of a refused dialog may reach
    // `scope`.
    EXPECT_TRUE(scope.name.empty());
}

TEST_F(VScopeDlgTest, ImagersStoreTheirTickedFilterLetters)
{
    VScopeDlg& dialog = Open();
    ChooseType(dialog, SCOPE_CCD);
    EXPECT_TRUE(dialog.IsImagerMode());
    EXPECT_EQ(dialog.GetTitle(), "New Imager");
    EXPECT_TRUE(FilterShown());
    EXPECT_FALSE(ParametersShown());
    Text(dialog, VScopeDlg::ID_NAME)->ChangeValue("ST-8");
    // Ticked in the order I, R, V, B but stored as "BVRI": the dialog writes the letters in its
    // own order, not in that of the clicks.
    TickFilters(dialog, "IRVB");
    Click(dialog, wxID_OK);
    EXPECT_EQ(scope.parameter, "BVRI");
    EXPECT_EQ(scope.type, SCOPE_CCD);

    scope = VScope();
    Open();
    ChooseType(*m_dialog, SCOPE_CCD);
    Text(*m_dialog, VScopeDlg::ID_NAME)->ChangeValue("Bare");
    Click(*m_dialog, wxID_OK);
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_OK);
    // A CCD without any ticked filter is valid and stores an empty parameter.
    EXPECT_EQ(scope.parameter, "");

    scope = VScope();
    Open();
    ChooseType(*m_dialog, SCOPE_DSLR);
    Text(*m_dialog, VScopeDlg::ID_NAME)->ChangeValue("Canon");
    // Takes the ticks off r, g and b. The DSLR still stores "rgb", so unlike the CCD it never ends
    // up without filters.
    TickFilters(*m_dialog, "rgb", false);
    Click(*m_dialog, wxID_OK);
    EXPECT_EQ(scope.parameter, "rgb");

    scope = VScope();
    Open();
    ChooseType(*m_dialog, SCOPE_CCD);
    // The name is missing this time. An imager has its own wording for that, without the
    // parameters a telescope needs.
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK), ExpectMessage("Imager type and name must be specified.", "New Imager"));
}

TEST_F(VScopeDlgTest, ADslrCameraLacksTheCcdFiltersButKeepsTheirTicks)
{
    VScopeDlg& dialog = Open();
    ChooseType(dialog, SCOPE_CCD);
    // U, J and z are filters a DSLR camera does not offer, and none of them is a colour filter it
    // could use.
    TickFilters(dialog, "UJz");
    ChooseType(dialog, SCOPE_DSLR);
    for (wxUniChar letter : wxString("UIJHKz"))
        EXPECT_FALSE(dialog.GetFilterBox(letter)->IsEnabled()) << static_cast<char>(letter);
    // None of its colour filters was ticked, so it gets r, g and b.
    for (wxUniChar letter : wxString("rgb"))
        EXPECT_TRUE(dialog.GetFilterBox(letter)->GetValue()) << static_cast<char>(letter);
    Text(dialog, VScopeDlg::ID_NAME)->ChangeValue("Canon");
    Click(dialog, wxID_OK);
    // The disabled boxes keep their ticks and are stored as well: the added r, g and b come first,
    // then U, J and z.
    EXPECT_EQ(scope.parameter, "rgbUJz");

    Open();
    ChooseType(*m_dialog, SCOPE_CCD);
    // V is a filter the DSLR has too, so the switch finds one ticked and does not add r, g and b.
    TickFilters(*m_dialog, "V");
    ChooseType(*m_dialog, SCOPE_DSLR);
    EXPECT_FALSE(m_dialog->GetFilterBox('r')->GetValue());
    ChooseType(*m_dialog, SCOPE_CCD);
    // Going back to the CCD has to enable the boxes again that the DSLR switched off.
    EXPECT_TRUE(m_dialog->GetFilterBox('U')->IsEnabled());
}

TEST_F(VScopeDlgTest, TheKindFollowsTheType)
{
    VScopeDlg& dialog = Open();
    EXPECT_EQ(dialog.GetTitle(), "New Telescope");
    // A new instrument starts as binoculars, which is why the labels speak of magnification and
    // the separator is an x.
    EXPECT_EQ(dialog.GetSelectedType(), SCOPE_BINOCULARS);
    EXPECT_EQ(Label(VScopeDlg::ID_PARAMETER_LABEL), "&Magn. x Diameter (mm)");
    EXPECT_EQ(Label(VScopeDlg::ID_SEPARATOR), "x");
    EXPECT_TRUE(ParametersShown());
    EXPECT_FALSE(FilterShown());
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VScopeDlg::ID_NAME));

    // Goes to an imager and back to a telescope, to show that the title, the labels and the
    // visible group change in both directions.
    ChooseType(dialog, SCOPE_DSLR);
    EXPECT_EQ(dialog.GetTitle(), "New Imager");
    ChooseType(dialog, SCOPE_MAKSUTOV);
    EXPECT_FALSE(dialog.IsImagerMode());
    EXPECT_EQ(dialog.GetTitle(), "New Telescope");
    EXPECT_EQ(Label(VScopeDlg::ID_PARAMETER_LABEL), "Diam. / &Focal Len (mm)");
    EXPECT_EQ(Label(VScopeDlg::ID_SEPARATOR), "/");
    EXPECT_TRUE(ParametersShown());
    EXPECT_FALSE(FilterShown());
}

TEST_F(VScopeDlgTest, AStoredInstrumentOpensWithItsValues)
{
    scope.name = "Bino";
    scope.type = SCOPE_BINOCULARS;
    scope.parameter = "10x50";
    scope.product = "Fujinon 10x50";
    scope.status = SCOPE_IN_USE;
    // The instrument must be filled in before this call, as the dialog shows the values it finds
    // on opening. "10x50" is split at the x into the two boxes.
    VScopeDlg& dialog = Open(true);
    EXPECT_EQ(dialog.GetTitle(), "Modify Telescope");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_NAME)->GetValue(), "Bino");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_PRODUCT)->GetValue(), "Fujinon 10x50");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_FIRST)->GetValue(), "10");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_SECOND)->GetValue(), "50");
    Text(dialog, VScopeDlg::ID_FIRST)->ChangeValue("12");
    Click(dialog, wxID_CANCEL);
    // The 12 typed into the first box was dropped by Cancel.
    EXPECT_EQ(scope.parameter, "10x50");

    scope.name = "Cam";
    scope.type = SCOPE_CCD;
    scope.parameter = "BVRI";
    Open(true);
    EXPECT_EQ(m_dialog->GetTitle(), "Modify Imager");
    // Goes through every filter letter, so it finds boxes ticked by mistake as well as missing
    // ones: a box must be ticked exactly when its letter is in "BVRI".
    for (wxUniChar letter : wxString(ImagerFilterLetters))
        EXPECT_EQ(m_dialog->GetFilterBox(letter)->GetValue(), wxString("BVRI").Find(letter) != wxNOT_FOUND)
            << static_cast<char>(letter);

    // A parameter without its separator leaves both boxes empty and OK asks for them.
    scope.type = SCOPE_REFLECTOR;
    scope.parameter = "200";
    Open(true);
    EXPECT_EQ(Text(*m_dialog, VScopeDlg::ID_FIRST)->GetValue(), "");
    EXPECT_EQ(Text(*m_dialog, VScopeDlg::ID_SECOND)->GetValue(), "");
    // With both boxes empty the message is the one about missing values, not the one about a bad
    // format.
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK), ExpectMessage(TelescopeIncomplete, "Modify Telescope"));
    // The refused OK leaves even the unreadable parameter as it was stored.
    EXPECT_EQ(scope.parameter, "200");
    EXPECT_EQ(scope.status, SCOPE_IN_USE);
}

TEST_F(VScopeDlgTest, AProductFromTheListFillsTheProductAndTheValues)
{
    VScopeDlg& dialog = Open();
    // The type is chosen first and both values stay empty, so whatever stands in them later came
    // from the product list.
    FillTelescope(dialog, "Dob", SCOPE_REFLECTOR, "", "");
    // The product list opens from inside the click; PickProduct selects the line there and presses
    // OK.
    wxTEST_DIALOG(Click(dialog, VScopeDlg::ID_PRODUCT_LIST), PickProduct("Sky-Watcher|Explorer 200P|3|200|1000"));
    // The maker and the product name are joined with a space into one text.
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_PRODUCT)->GetValue(), "Sky-Watcher Explorer 200P");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_FIRST)->GetValue(), "200");
    EXPECT_EQ(Text(dialog, VScopeDlg::ID_SECOND)->GetValue(), "1000");
    Screenshot(dialog, "scope-telescope");
    Click(dialog, wxID_OK);
    // The values taken from the list pass the same check on OK as typed ones and are stored in the
    // usual form.
    EXPECT_EQ(scope.parameter, "200/1000");
    EXPECT_EQ(scope.product, "Sky-Watcher Explorer 200P");

    // A camera's product leaves the filters alone.
    scope = VScope();
    Open();
    ChooseType(*m_dialog, SCOPE_CCD);
    TickFilters(*m_dialog, "BVRI");
    // A camera's line ends without values, so there is just the product text to take over.
    wxTEST_DIALOG(Click(*m_dialog, VScopeDlg::ID_PRODUCT_LIST), PickProduct("SBIG|ST-8XME|7"));
    EXPECT_EQ(Text(*m_dialog, VScopeDlg::ID_PRODUCT)->GetValue(), "SBIG ST-8XME");
    Screenshot(*m_dialog, "scope-imager");
}

TEST_F(VScopeDlgTest, TabReachesTheFilterBoxesOfAnImager)
{
    // GTK built its Tab chain while the filters were hidden and skipped them.
    VScopeDlg& dialog = Open();
    // The type changes after the dialog has been shown, so the filter boxes go from hidden to
    // visible in a living window; that is the case under test.
    ChooseType(dialog, SCOPE_CCD);
    wxYield();
    // Without a window manager the keys go to the window under the pointer.
    wxUIActionSimulator keys;
    // Four pixels in from the corner puts the pointer inside the dialog.
    keys.MouseMove(dialog.GetScreenRect().GetTopLeft() + wxPoint(4, 4));
    wxYield();
    // The product list button is the stop just before the filters, so a single Tab has to land on
    // the first box, r.
    dialog.FindWindow(VScopeDlg::ID_PRODUCT_LIST)->SetFocus();
    wxYield();
    keys.Char(WXK_TAB);
    // The simulated key arrives as an event, and the focus cannot move before that event has been
    // processed.
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), dialog.GetFilterBox('r'));
}
