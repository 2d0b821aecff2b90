// Window utilities of the configuration: tooltips, item lists, columns, help.
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "support/TestEnv.h"
#include "support/UiTestSupport.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

namespace
{
// Runs the window helpers of ConfigUi on a small dialog of real controls. The helpers find a
// control by its window id, so the ids in TestWindow have to agree with those in the tip table and
// in the calls. Settings pass through VConfig: a test writes keys, calls a helper, and then looks
// at the control or reads the key back. The help tests open the book with ShowHelp, look for its
// window among the toolkit's top-level windows, and finish with CloseHelp.
const ToolTipEntry Tips[] = {{101, "Name of the star"}, {102, "Magnitude"}, {0, nullptr}};

// The controls are children of the dialog and go with it, so the destructor destroys the dialog
// alone. The pointers are valid only while the TestWindow lives.
struct TestWindow
{
    TestWindow()
    {
        dialog = new wxDialog(nullptr, wxID_ANY, "utilities");
        name = new wxTextCtrl(dialog, 101);
        choice = new wxChoice(dialog, 103);
        // Columns exist only in report mode, and the column test needs them.
        list = new wxListCtrl(dialog, 104, wxDefaultPosition, wxDefaultSize, wxLC_REPORT);
    }
    ~TestWindow() { dialog->Destroy(); }

    wxDialog* dialog;
    wxTextCtrl* name;
    wxChoice* choice;
    wxListCtrl* list;
};
}  // namespace

using ConfigUiTest = TesselTest;

TEST_F(ConfigUiTest, TooltipsOnlyWhenSwitchedOn)
{
    TestWindow w;
    // Written as text under the key's name, not through the typed key, so that the stored word
    // "no" is what has to read as off.
    VConfig::Get().Write(cfg::UseTooltips.name, "no");
    SetToolTips(w.dialog, Tips);
    EXPECT_EQ(w.name->GetToolTipText(), "");

    VConfig::Get().Write(cfg::UseTooltips, true);
    SetToolTips(w.dialog, Tips);  // 102 is missing from the window: skipped
    EXPECT_EQ(w.name->GetToolTipText(), "Name of the star");
}

TEST_F(ConfigUiTest, FillItemsAppendsEveryListItem)
{
    TestWindow w;
    // The bar after "Special..." closes the last item and does not start an empty fourth one.
    FillItems(w.dialog, 103, "Month|Night|Special...|");
    ASSERT_EQ(w.choice->GetCount(), 3u);
    EXPECT_EQ(w.choice->GetString(2), "Special...");
    FillItems(w.dialog, 999, "ignored|");  // no such control
}

TEST_F(ConfigUiTest, ColumnWidthsAreKeptAndOutOfRangeOnesReplaced)
{
    VConfig::Get().Write(cfg::ColumnWidth("Browser", 0), 20000L);
    VConfig::Get().Write(cfg::ColumnWidth("Browser", 1), 350L);
    {
        TestWindow w;
        // Only two defaults for three columns. Column 0 has 20000 stored and falls back to 120,
        // column 1 keeps its stored 350 over the default 90, and column 2 has neither and gets
        // 100.
        RestoreColumns(w.list, "Star|JD|Magnitude|", "Browser", {120, 90});
        ASSERT_EQ(w.list->GetColumnCount(), 3);
        EXPECT_EQ(w.list->GetColumnWidth(0), 120);  // wider than any screen
        EXPECT_EQ(w.list->GetColumnWidth(1), 350);  // a wide column the observer chose
        EXPECT_EQ(w.list->GetColumnWidth(2), 100);  // no default given
        w.list->SetColumnWidth(2, 66);
        SaveColumns(w.list, "Browser");
    }
    // Read after the window is gone, so the 66 can only come from the configuration.
    EXPECT_EQ(VConfig::Get().Read(cfg::ColumnWidth("Browser", 2)), 66);
}

TEST_F(ConfigUiTest, EscapeAndCtrlWCloseTheHelpWindow)
{
    // Regression: the help window, which has no Close button, kept the keyboard.
    const struct
    {
        int key;
        bool control;
    } keys[] = {{WXK_ESCAPE, false}, {'W', true}};
    for (const auto& [key, control] : keys)
    {
        ShowHelp("None");
        ShowHelp("");
        Settle(5);
        wxTopLevelWindow* help = nullptr;
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* frame = dynamic_cast<wxHtmlHelpFrame*>(window); frame && frame->IsShown())
                help = frame;
        ASSERT_NE(help, nullptr);
        // The key press is built by hand and sent to the frame, so the test does not depend on
        // which window has the keyboard. A char hook event comes ahead of the normal key events,
        // which lets a frame act on a key whichever child has the focus.
        wxKeyEvent press(wxEVT_CHAR_HOOK);
        press.m_keyCode = key;
        press.m_controlDown = control;
        press.SetEventObject(help);
        help->ProcessWindowEvent(press);
        Settle(5);
        bool open = false;
        // The window list is searched afresh instead of asking the old pointer, because closing
        // may have destroyed that frame.
        for (wxWindow* window : wxTopLevelWindows)
            open = open || (dynamic_cast<wxHtmlHelpFrame*>(window) && window->IsShown());
        EXPECT_FALSE(open) << key;
    }
    CloseHelp();
}

TEST_F(ConfigUiTest, HelpOpensTheBookAtItsContents)
{
    ASSERT_TRUE(wxFileExists(HelpBookPath())) << HelpBookPath();
    ShowHelp("None");
    ShowHelp("");
    for (int i = 0; i < 5; ++i)
        wxYield();
    bool shown = false;
    for (wxWindow* window : wxTopLevelWindows)
    {
        auto* frame = dynamic_cast<wxTopLevelWindow*>(window);
        shown = shown || (frame && frame->IsShown() && frame->GetTitle().Contains("Tessel"));
    }
    EXPECT_TRUE(shown);
    CloseHelp();
}
