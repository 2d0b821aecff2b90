// The dialog base: the help page behind the Help button and F1, the button row and the ending.
#include "app/ui/TesselDialog.h"

#include "app/ArtIds.h"
#include "catalog/ui/ProductList.h"
#include "catalog/ui/wxObserverList.h"
#include "db/ui/RestoreBackup.h"
#include "report/ui/ReportProblemsDlg.h"
#include "settings/ui/wxAbout.h"
#include "support/UiTestSupport.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <memory>
#include <utility>
#include <vector>

namespace
{
// One text field below the title strip, with the standard button row.
class SampleDialog : public TesselDialog
{
public:
    // FitContent comes last because the size depends on the controls added before it. With an
    // empty help page the button row has no Help button, and with an empty label the button keeps
    // its standard text.
    explicit SampleDialog(const wxString& helpPage, const wxString& helpLabel = wxString())
        : TesselDialog(nullptr, "Sample")
    {
        AddTitle("Sample", "A dialog of one field", TESSEL_ART_ICON_STAR);
        SetHelpPage(helpPage);
        field = new wxTextCtrl(this, wxID_ANY);
        Content()->Add(field, 0, wxEXPAND | wxALL, Margin());
        AddButtons(-1, helpLabel);
        FitContent();
    }

    // Public so that the tests can press F1 from a control inside the dialog.
    wxTextCtrl* field;
};
}  // namespace

class TesselDialogTest : public TesselTest
{
protected:
    void SetUp() override { wxArtProvider::Push(m_provider); }
    void TearDown() override
    {
        // Closes the help window a test may have opened, so the next one does not find it still
        // showing.
        CloseHelp();
        wxArtProvider::Delete(m_provider);
    }

    // Owned by the toolkit's stack once pushed, and freed by Delete in TearDown.
    TesselArtProvider* m_provider = new TesselArtProvider;
};

TEST_F(TesselDialogTest, F1AndTheHelpButtonOpenTheDialogsHelpPage)
{
    SampleDialog dialog("mn_filter.html");
    dialog.Show();
    Settle();
    // F1 starts from the text field, a child, and must still find the page set on the dialog. The
    // Help button below has to lead to the same one.
    EXPECT_EQ(HelpPageOfF1(dialog.field), "mn_filter.html");

    Click(static_cast<wxWindow&>(dialog), wxID_HELP);
    Settle(5);
    EXPECT_EQ(ShownHelpPage(), "mn_filter.html");
}

TEST_F(TesselDialogTest, ADialogWithoutHelpHasNoHelpButtonAndF1OpensNothing)
{
    SampleDialog dialog("");
    dialog.Show();
    Settle();
    EXPECT_FALSE(dialog.FindWindow(wxID_HELP));
    // An empty result stands for no help page opened. The dialog must also stay on screen after
    // the key.
    EXPECT_EQ(HelpPageOfF1(dialog.field), "");
    EXPECT_TRUE(dialog.IsShown());
}

TEST_F(TesselDialogTest, TheButtonRowHasOkAsDefaultCancelAndTheHelpLabelGiven)
{
    SampleDialog dialog("mn_filter.html", "Help");
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    ASSERT_TRUE(ok);
    EXPECT_EQ(dialog.GetDefaultItem(), ok);
    EXPECT_EQ(dialog.FindWindow(wxID_CANCEL)->GetLabel(), "Cancel");
    EXPECT_EQ(dialog.FindWindow(wxID_HELP)->GetLabel(), "Help");
    // The unnamed dialog lives until the end of the full expression, so its button is still there
    // when the label is read. The ampersand marks the keyboard shortcut letter.
    EXPECT_EQ(SampleDialog("mn_filter.html").FindWindow(wxID_HELP)->GetLabel(), "&Help");
}

TEST_F(TesselDialogTest, FinishHidesAModelessDialogWithTheCode)
{
    SampleDialog dialog("");
    dialog.Show();
    // No modal loop runs here, so Finish has to hide the dialog itself and leave 42 as the return
    // code.
    dialog.Finish(42);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), 42);
}

// The dialogs that had no help page of their own: F1 opens theirs.
TEST_F(TesselDialogTest, F1OpensTheOwnPageOfTheListsTheCheckRestoreAndAbout)
{
    // Declared before the dialogs and so destroyed after them, which keeps the list alive for as
    // long as the check dialog exists.
    const std::vector<ReportFileProblems> problems = {{"ABC.vsn", {{3, "A problem"}}}};
    // The dialogs have no parent, so the unique pointers are their owners and delete them when the
    // test ends. The text beside each is the page F1 must open.
    std::vector<std::pair<std::unique_ptr<TesselDialog>, wxString>> dialogs;
    dialogs.emplace_back(std::make_unique<wxObserverList>(nullptr, false), "mn_observers.html");
    dialogs.emplace_back(std::make_unique<ProductList>(nullptr, 0), "mn_productlist.html");
    dialogs.emplace_back(std::make_unique<ReportProblemsDlg>(nullptr, problems), "mn_reportcheck.html");
    dialogs.emplace_back(std::make_unique<wxAbout>(nullptr), "mn_about.html");
    dialogs.emplace_back(std::make_unique<RestoreChoice>(nullptr, "Restore", wxArrayString(1, "a copy")),
                         "mn_restore.html");
    for (auto& [dialog, page] : dialogs)
    {
        dialog->Show();
        Settle();
        // Some dialogs may have no OK button. F1 then starts from Close, and a dialog with neither
        // ends the test.
        wxWindow* focus = dialog->FindWindow(wxID_OK) ? dialog->FindWindow(wxID_OK) : dialog->FindWindow(wxID_CLOSE);
        ASSERT_TRUE(focus) << page;
        EXPECT_EQ(HelpPageOfF1(focus), page);
        // Hidden before the next one is shown, so that only one of these dialogs is on screen at a
        // time.
        dialog->Hide();
    }
}
