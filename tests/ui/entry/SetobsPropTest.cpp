// The "New Observation" settings page: its notebooks, loading and saving, and "Ask for charts" following "Use Charts".
#include "entry/ui/wxSetobsProp.h"

#include "support/UiTestSupport.h"
#include "app/VConfig.h"
#include "entry/ui/NewObservationOptions.h"
#include "settings/ui/FolderStep.h"
#include "settings/ui/wxDirectories.h"
#include "app/ui/wxProperties.h"
#include "shell/ui/ProgramProperties.h"

#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <vector>

namespace
{
// FindWindow searches the children of the given window at every depth, so passing a page instead
// of the dialog narrows the search to that page. The cast is unchecked: the id has to belong to an
// existing check box, or the caller works on a null or mistyped pointer.
wxCheckBox* CheckBox(wxWindow* dialog, int id)
{
    return static_cast<wxCheckBox*>(dialog->FindWindow(id));
}

wxRadioButton* Radio(wxWindow* dialog, int id)
{
    return static_cast<wxRadioButton*>(dialog->FindWindow(id));
}

// The key's stored text, "(none)" when it is missing.
template <class Key>
wxString Stored(const Key& key)
{
    // The qualified call goes past VConfig's own Read to the plain text read of wxFileConfig. The
    // tests thus see the text in the store, such as "Yes" or "0", and can tell a missing key from
    // one that holds its default.
    return VConfig::Get().wxFileConfig::Read(key.name, "(none)");
}

std::vector<wxString> PageTitles(wxNotebook* notebook)
{
    // Titles are collected in tab order, so comparing the vectors checks the number and the order
    // of the pages together.
    std::vector<wxString> titles;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        titles.push_back(notebook->GetPageText(i));
    return titles;
}

// The radio button of the time mode that is selected, 0 for none.
int SelectedTimeMode(wxWindow* dialog)
{
    for (int id : {wxSetobsProp::ID_TIME_LOCAL, wxSetobsProp::ID_TIME_UT, wxSetobsProp::ID_TIME_JD})
    {
        if (Radio(dialog, id)->GetValue())
            return id;
    }
    return 0;
}

// With TESSEL_SCREENSHOT_DIR set, the dialog is saved there as `name`.png.

// Clicks the check box with the pointer, as the user does.
void ClickWithPointer(wxWindow* control)
{
    wxUIActionSimulator mouse;
    // The simulator takes screen coordinates, hence ClientToScreen. The point lies 8 DIPs from the
    // left edge at half height, and FromDIP scales it with the display. The control has to be on
    // screen already, or the click lands on whatever is there.
    mouse.MouseMove(control->ClientToScreen(wxPoint(control->FromDIP(8), control->GetSize().y / 2)));
    // The move has to be handled before the click is sent; the wxYield after the click runs its
    // handlers, so a caller can check the result at once.
    wxYield();
    mouse.MouseClick();
    wxYield();
}
}  // namespace

using SetobsPropTest = MainFrameTest;

TEST_F(SetobsPropTest, OptionsShowTheStoredSettingsAndOkStoresTheChanges)
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::UseCharts, true);
    config.Write(cfg::AutoDateAdvance, true);
    // Written under the bare name as raw text, not as a flag. The page below shows the box clear,
    // so lower-case "yes" does not count as set.
    config.Write(cfg::AutoScope.name, "yes");
    config.Write(cfg::AskChart, true);
    config.Write(cfg::ImagerInComment, true);
    // Across these tests 0 is local time, 1 is JD and 2 is UT, so the page has to open with UT
    // selected.
    config.Write(cfg::TimeSet, 2L);

    bool ok = false;
    // wxTEST_DIALOG intercepts ShowModal and runs the lambda in its place; what the lambda returns
    // is what the modal call returns to the code that opened the dialog.
    wxTEST_DIALOG(ok = ShowNewObservationOptions(m_frame), ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Program options");
                      EXPECT_EQ(PageTitles(dialog->GetNotebook()), std::vector<wxString>{"New Observation"});
                      auto* page = static_cast<myPropPage*>(dialog->GetNotebook()->GetPage(0));
                      EXPECT_EQ(page->GetId(), wxSetobsProp::ID_PAGE);
                      EXPECT_EQ(page->GetHelpPage(), "mn_newobsprop.html");

                      EXPECT_TRUE(CheckBox(dialog, wxSetobsProp::ID_AUTO_DATE)->GetValue());
                      EXPECT_FALSE(CheckBox(dialog, wxSetobsProp::ID_AUTO_SCOPE)->GetValue());
                      EXPECT_TRUE(CheckBox(dialog, wxSetobsProp::ID_ASK_CHART)->GetValue());
                      EXPECT_TRUE(CheckBox(dialog, wxSetobsProp::ID_ASK_CHART)->IsEnabled());
                      EXPECT_TRUE(CheckBox(dialog, wxSetobsProp::ID_IMAGER_IN_COMMENT)->GetValue());
                      EXPECT_EQ(SelectedTimeMode(dialog), wxSetobsProp::ID_TIME_UT);
                      // The intercepted ShowModal put nothing on screen, so the dialog is shown
                      // here for the picture.
                      dialog->Show();
                      Screenshot(*dialog, "new-observation");

                      // Two flags and the time mode change while the other two boxes are left
                      // alone, so the "Yes" expected for those shows that OK keeps what was not
                      // touched.
                      CheckBox(dialog, wxSetobsProp::ID_AUTO_DATE)->SetValue(false);
                      CheckBox(dialog, wxSetobsProp::ID_AUTO_SCOPE)->SetValue(true);
                      Radio(dialog, wxSetobsProp::ID_TIME_LOCAL)->SetValue(true);
                      return Click(dialog, wxID_OK);
                  }));
    EXPECT_TRUE(ok);
    EXPECT_EQ(Stored(cfg::AutoDateAdvance), "No");
    EXPECT_EQ(Stored(cfg::AutoScope), "Yes");
    EXPECT_EQ(Stored(cfg::AskChart), "Yes");
    EXPECT_EQ(Stored(cfg::ImagerInComment), "Yes");
    EXPECT_EQ(Stored(cfg::TimeSet), "0");
}

TEST_F(SetobsPropTest, AnUnknownTimeModeIsJdAndOkRewritesEveryKey)
{
    // 7 matches none of the three modes. The page falls back to JD, yet the 7 stays in the store
    // until OK writes the selected button's value, 1.
    VConfig::Get().Write(cfg::TimeSet, 7L);
    const auto open = [this](int button) {
        bool ok = false;
        wxTEST_DIALOG(ok = ShowNewObservationOptions(m_frame), ExpectDialog<wxProperties>([=](wxProperties* dialog) {
                          EXPECT_EQ(SelectedTimeMode(dialog), wxSetobsProp::ID_TIME_JD);
                          return Click(dialog, button);
                      }));
        return ok;
    };

    // Cancel has to come first: OK writes all the keys, and this step expects one of them to be
    // missing still.
    EXPECT_FALSE(open(wxID_CANCEL));
    EXPECT_EQ(Stored(cfg::TimeSet), "7");
    EXPECT_EQ(Stored(cfg::AutoScope), "(none)");

    EXPECT_TRUE(open(wxID_OK));
    EXPECT_EQ(Stored(cfg::TimeSet), "1");
    // None of these flags was stored before, so their clear boxes are written out as an explicit
    // "No".
    for (const FlagKey& key : {cfg::AutoDateAdvance, cfg::AutoScope, cfg::AskChart, cfg::ImagerInComment})
        EXPECT_EQ(Stored(key), "No") << key.name;
}

TEST_F(SetobsPropTest, WithoutChartsAskForChartsIsDisabledButKeepsItsValue)
{
    VConfig::Get().Write(cfg::UseCharts, false);
    VConfig::Get().Write(cfg::AskChart, true);
    wxTEST_DIALOG(ShowNewObservationOptions(m_frame), ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      wxCheckBox* ask = CheckBox(dialog, wxSetobsProp::ID_ASK_CHART);
                      EXPECT_FALSE(ask->IsEnabled());
                      // Disabling must not clear the box, because OK stores the box's value
                      // whether it is enabled or not; a cleared box would lose the user's "Yes".
                      EXPECT_TRUE(ask->GetValue());
                      return Click(dialog, wxID_OK);
                  }));
    EXPECT_EQ(Stored(cfg::AskChart), "Yes");
}

TEST_F(SetobsPropTest, UseChartsOnProgramPropertiesSwitchesAskForChartsAtOnce)
{
    VConfig::Get().Write(cfg::UseCharts, false);
    wxTEST_DIALOG(ShowProgramProperties(m_frame), ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      const std::vector<wxString> titles{"Folder options", "Report", "New Observation", "Light Curve"};
                      EXPECT_EQ(PageTitles(dialog->GetNotebook()), titles);

                      dialog->Show();
                      wxYield();
                      // The pages share control ids: each box is looked for on its own page.
                      wxWindow* folders = dialog->GetNotebook()->GetPage(0);
                      wxWindow* setobs = dialog->FindWindow(wxSetobsProp::ID_PAGE);
                      wxCheckBox* useCharts = CheckBox(folders, wxDirectories::ID_USE_CHARTS);
                      wxCheckBox* ask = CheckBox(setobs, wxSetobsProp::ID_ASK_CHART);
                      EXPECT_FALSE(ask->IsEnabled());
                      // A pointer click sends the check box event that carries the change to the
                      // other page. SetValue would change the box without any event, and the
                      // second box would not follow.
                      ClickWithPointer(useCharts);
                      EXPECT_TRUE(useCharts->GetValue());
                      EXPECT_TRUE(ask->IsEnabled());
                      ClickWithPointer(useCharts);
                      EXPECT_FALSE(useCharts->GetValue());
                      EXPECT_FALSE(ask->IsEnabled());
                      // Index 2 is "New Observation" in the title list above.
                      dialog->GetNotebook()->SetSelection(2);
                      Screenshot(*dialog, "program-properties-new-observation");
                      return Click(dialog, wxID_CANCEL);
                  }));
    // The clicks changed only the enabled state of the box, and Cancel writes nothing, so the key
    // is still missing.
    EXPECT_EQ(Stored(cfg::AskChart), "(none)");
}

TEST_F(SetobsPropTest, UseChartsWithoutTheNewObservationPageDoesNothingElse)
{
    wxTEST_DIALOG(ShowFolderStep(m_frame), ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      dialog->Show();
                      wxYield();
                      wxCheckBox* useCharts = CheckBox(dialog, wxDirectories::ID_USE_CHARTS);
                      // Here the handler finds no page to switch: the folder step has the "Use
                      // Charts" box alone, and the click must still work.
                      ClickWithPointer(useCharts);
                      EXPECT_TRUE(useCharts->GetValue());
                      EXPECT_EQ(dialog->FindWindow(wxSetobsProp::ID_PAGE), nullptr);
                      return Click(dialog, wxID_CANCEL);
                  }));
}
