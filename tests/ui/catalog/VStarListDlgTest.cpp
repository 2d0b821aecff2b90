// The star list: sorting and keeping the selection, Details of listed stars, delete refusals, new stars and renames.
#include "ui/catalog/ScopeTestSupport.h"

#include "app/BasePercentageReporter.h"
#include "app/ui/KeyboardHabits.h"
#include "catalog/ui/VStarDlg.h"
#include "catalog/ui/VStarListDlg.h"
#include "catalog/ui/myVLListCtrl.h"
#include "db/Database.h"
#include "db/ObserverStars.h"
#include "db/StarLists.h"
#include "db/VStarDb.h"
#include "shell/MainFrameLayout.h"
#include "shell/ui/TesselFrame.h"
#include "support/NewObservation.h"
#include "support/NewStar.h"

#include <wx/checkbox.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>

#include <iostream>

using namespace scopetest;

namespace
{
const char* const Caption = "Variable Star Data";

// Gives -1 when the query fails, so that a failure cannot pass for a star without observations.
long long ObservationsOf(int star)
{
    return db::ScalarOr(wxString::Format("select count(*) from observation where star=%d", star), {}, -1);
}

// The star dialog opened modally from the list: checked, filled and closed with OK.
ExpectDialog<VStarDlg> EditStar(const wxString& name, const wxString& harvard, bool expectReadOnly = false)
{
    return ExpectDialog<VStarDlg>([=](VStarDlg* dialog) {
        dialog->TransferDataToWindow();
        // Tells whether the list opened the star for editing or for reading, which depends on the
        // star's source.
        EXPECT_EQ(dialog->IsReadOnly(), expectReadOnly);
        // A read-only star has its fields disabled, so they are left alone and just OK is pressed.
        if (!expectReadOnly)
        {
            Text(*dialog, VStarDlg::ID_NAME)->ChangeValue(name);
            Text(*dialog, VStarDlg::ID_HARVARD)->ChangeValue(harvard);
        }
        Click(*dialog, wxID_OK);
        return dialog->GetReturnCode();
    });
}

// Answers the modal star dialog with Cancel after checking that it is read-only.
ExpectDialog<VStarDlg> ShowDetails(const wxString& name)
{
    return ExpectDialog<VStarDlg>([=](VStarDlg* dialog) {
        dialog->TransferDataToWindow();
        EXPECT_TRUE(dialog->IsReadOnly());
        EXPECT_FALSE(dialog->FindWindow(VStarDlg::ID_NAME)->IsEnabled());
        EXPECT_EQ(Text(*dialog, VStarDlg::ID_NAME)->GetValue(), name);
        // Closes with OK, the answer that could lead to a write. The caller then checks that the
        // star's source is as before.
        Click(*dialog, wxID_OK);
        return dialog->GetReturnCode();
    });
}

// The five stars cover the cases the list tells apart: three listed ones and two of the user's,
// one of them with observations. The members keep the ids, because rows change with sorting and
// deleting.
class VStarListDlgTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        // No source is given, so these three get "F", the mark of a listed star that the tests
        // read back.
        m_carinae = NewStar("R CAR").Harvard("0930-62").Type("M").Add();
        m_coronae = NewStar("T CRB").Harvard("1557+26").Type("M").Add();
        m_cygni = NewStar("SS CYG").Harvard("2138+43").Type("M").Add();
        m_observed = NewStar("MY STAR").Harvard("0100+01").Type("M").Source("U").Add();
        // Without a Harvard number, so it sorts to the top, and without observations, so it may be
        // deleted.
        m_unobserved = NewStar("SPARE STAR").Type("M").Source("U").Add();
        // Two observations, so that the merge question has to say "(2)" and both must arrive at
        // the other star.
        NewObservation(m_observed).Magnitude(8.1).Add();
        NewObservation(m_observed).Magnitude(8.1).Add();
    }

    void TearDown() override
    {
        if (m_dialog)
            m_dialog->Destroy();
        ScopeUiTest::TearDown();
    }

    VStarListDlg& Open()
    {
        // Does not destroy an earlier dialog, so a test that opens the list twice has to do that
        // itself.
        m_dialog = new VStarListDlg(m_frame);
        m_dialog->Show();
        wxYield();
        return *m_dialog;
    }

    myVLListCtrl& List() { return *m_dialog->GetList(); }

    // Selects the star's row as a click does.
    void Select(int id)
    {
        // Changes the selection, then sends the event by hand, since the dialog sets its Modify
        // and Delete buttons when it hears of a selection.
        List().SelectId(id);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, List().GetId());
        selected.SetEventObject(&List());
        List().ProcessWindowEvent(selected);
    }

    // Joins the names in row order, with a comma after each, so that one comparison checks the
    // order and the number of rows together.
    wxString Names()
    {
        wxString names;
        for (long row = 0; row < List().GetItemCount(); ++row)
            names += List().GetItemText(row, 1) + ",";
        return names;
    }

    wxString ModifyLabel() { return m_dialog->FindWindow(VStarListDlg::ID_MODIFY)->GetLabel(); }
    bool DeleteEnabled() { return m_dialog->FindWindow(VStarListDlg::ID_DELETE)->IsEnabled(); }

    // -1 is also what SelectedId gives when nothing is selected, so these hold no real id before
    // SetUp.
    int m_carinae = -1, m_coronae = -1, m_cygni = -1, m_observed = -1, m_unobserved = -1;
    VStarListDlg* m_dialog = nullptr;
};
}  // namespace

TEST_F(VStarListDlgTest, ListsTheCatalogueByHarvardDesignation)
{
    VStarListDlg& dialog = Open();
    EXPECT_EQ(dialog.GetTitle(), Caption);
    ASSERT_EQ(List().GetItemCount(), 5);
    EXPECT_EQ(List().GetColumnCount(), 4);
    // The empty designation comes first, then 0100+01, 0930-62, 1557+26 and 2138+43.
    EXPECT_EQ(Names(), "SPARE STAR,MY STAR,R CAR,T CRB,SS CYG,");
    EXPECT_EQ(List().GetItemText(2, 0), "0930-62");
    EXPECT_EQ(List().GetItemText(2, 3), "M");
    // Nothing is selected at the start, so there is no star that Delete could act on.
    EXPECT_EQ(List().SelectedId(), -1);
    EXPECT_FALSE(DeleteEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), &List());
}

TEST_F(VStarListDlgTest, HeaderClicksSortAndKeepTheSelectedStarSelected)
{
    Open();
    Select(m_coronae);
    ASSERT_EQ(List().SelectedId(), m_coronae);

    // Real clicks on the header of the Harvard column.
    wxWindow* header = nullptr;
    // The header is a child window without a known id, so it is found by its shape: at the top
    // edge, lower than 60 pixels and wider than 100.
    for (wxWindow* child : List().GetChildren())
    {
        if (child->GetPosition().y == 0 && child->GetSize().y < 60 && child->GetSize().x > 100)
            header = child;
    }
    ASSERT_TRUE(header);
    // The middle of the first column, turned into screen coordinates for the mouse.
    const wxPoint harvardHeader = header->ClientToScreen(wxPoint(List().GetColumnWidth(0) / 2, header->GetSize().y / 2));
    wxUIActionSimulator sim;
    for (int click = 0; click < 2; ++click)
    {
        sim.MouseMove(harvardHeader);
        wxYield();
        sim.MouseClick();
        wxYield();
        // The pause and the second yield let late mouse events arrive before the next click or the
        // checks.
        wxMilliSleep(50);
        wxYield();
    }
    EXPECT_FALSE(List().GetModel().IsAscending());
    EXPECT_EQ(Names(), "SS CYG,T CRB,R CAR,MY STAR,SPARE STAR,");
    EXPECT_EQ(List().SelectedId(), m_coronae);
    // T CRB stood at row 3 in the opening order and is now at row 1. The selection has to belong
    // to the star and not to the row number.
    EXPECT_EQ(List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 1);

    // Another column keeps the direction; the selection follows the star.
    wxListEvent byName(wxEVT_LIST_COL_CLICK, List().GetId());
    byName.SetColumn(1);
    byName.SetEventObject(&List());
    List().ProcessWindowEvent(byName);
    // Still descending, now by name: SS CYG comes before SPARE STAR because S is after P.
    EXPECT_EQ(Names(), "T CRB,SS CYG,SPARE STAR,R CAR,MY STAR,");
    EXPECT_EQ(List().SelectedId(), m_coronae);
    EXPECT_EQ(List().GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED), 0);
    // A row left selected at the old place would make this 2.
    EXPECT_EQ(List().GetSelectedItemCount(), 1);
}

TEST_F(VStarListDlgTest, ListedStarsShowDetailsReadOnlyAndCannotBeDeleted)
{
    Open();
    Select(m_carinae);
    EXPECT_EQ(ModifyLabel(), "&Details");
    EXPECT_FALSE(DeleteEnabled());
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), ShowDetails("R CAR"));
    // The details were closed with OK, and the star must still be a listed one.
    EXPECT_EQ(VStarDb::Get().GetById(m_carinae).source, "F");

    // Even when the command arrives by another way than the disabled button.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_DELETE),
                  ExpectMessage("You cannot delete star which is not inserted into the list by You.", Caption));
    EXPECT_TRUE(VStarDb::Get().GetById(m_carinae).Exists());

    // One button serves both purposes. For the user's own star its label turns to Modify, and
    // Delete becomes available.
    Select(m_unobserved);
    EXPECT_EQ(ModifyLabel(), "&Modify");
    EXPECT_TRUE(DeleteEnabled());
}

TEST_F(VStarListDlgTest, AListedStarGoesOnTheObserversProgrammeFromItsDetails)
{
    Open();
    Select(m_carinae);
    // Makes an answer for the star dialog that first compares the programme box with `expected`,
    // then sets it to `set` and presses OK.
    auto mark = [](bool expected, bool set) {
        return ExpectDialog<VStarDlg>([=](VStarDlg* dialog) {
            dialog->TransferDataToWindow();
            auto* box = dynamic_cast<wxCheckBox*>(dialog->FindWindow(VStarDlg::ID_PROGRAMME));
            EXPECT_EQ(expected, box->GetValue());
            EXPECT_TRUE(box->IsEnabled());  // the observer's own choice, on a read-only star too
            box->SetValue(set);
            Click(*dialog, wxID_OK);
            return dialog->GetReturnCode();
        });
    };
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), mark(false, true));
    // The programme is kept for each observer: the current one has the star now, XYZ does not.
    EXPECT_TRUE(IsProgrammeStar(m_carinae));
    EXPECT_FALSE(IsProgrammeStar(m_carinae, "XYZ"));
    // Joining this programme leaves the source alone, unlike the eclipsing programme, which is
    // stored in the source itself.
    EXPECT_EQ(VStarDb::Get().GetById(m_carinae).source, "F");
    // The box must come up ticked this time, which shows that the first choice was stored and read
    // back.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), mark(true, false));
    EXPECT_FALSE(IsProgrammeStar(m_carinae));
}

TEST_F(VStarListDlgTest, TheFindFieldSelectsTheStarAsItsNameIsTyped)
{
    Open();
    wxTextCtrl* find = Text(*m_dialog, VStarListDlg::ID_FIND);
    // The simulator types into whichever window has the focus.
    find->SetFocus();
    wxUIActionSimulator sim;
    // Capitals do not matter and the beginning of a name is enough: "spare" finds SPARE STAR.
    sim.Text("spare");
    wxYield();
    EXPECT_EQ(find->GetValue(), "spare");
    EXPECT_EQ(List().SelectedId(), m_unobserved);
    EXPECT_EQ(ModifyLabel(), "&Modify");
    EXPECT_TRUE(DeleteEnabled());

    // A text that names no star keeps the selection and marks the field.
    const wxColour normal = find->GetBackgroundColour();
    // Differs from T CRB in its last letter, so a near match must not be taken. SetValue sends the
    // text event that the search waits for, which ChangeValue would not.
    find->SetValue("T CRA");
    EXPECT_EQ(List().SelectedId(), m_unobserved);
    EXPECT_NE(find->GetBackgroundColour(), normal);
    find->SetValue("ss cyg");
    EXPECT_EQ(List().SelectedId(), m_cygni);
    EXPECT_EQ(ModifyLabel(), "&Details");
    EXPECT_EQ(find->GetBackgroundColour(), normal);

    // Enter hands the found star to the list, where Enter opens it.
    sim.Char(WXK_RETURN);
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), &List());
}

TEST_F(VStarListDlgTest, DeletingRefusesObservedStarsAndAsksFirst)
{
    Open();
    Select(m_observed);
    // The refusal is the one message expected: no question about deleting may come before it.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_DELETE),
                  ExpectMessage("There are observations for this variable, so it cannot be deleted.", Caption));
    EXPECT_TRUE(VStarDb::Get().GetById(m_observed).Exists());

    Select(m_unobserved);
    const char* const question = "Do You really want to delete this variable?";
    // After No the star stays in the table and selected, so the next click asks about it again.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_DELETE), ExpectMessage(question, Caption, wxID_NO));
    EXPECT_EQ(List().GetItemCount(), 5);

    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_DELETE), ExpectMessage(question, Caption, wxID_YES));
    EXPECT_FALSE(VStarDb::Get().GetById(m_unobserved).Exists());
    EXPECT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(Names(), "MY STAR,R CAR,T CRB,SS CYG,");
    // The next star takes the row.
    EXPECT_EQ(List().SelectedId(), m_observed);
}

TEST_F(VStarListDlgTest, NewStarsAreStoredAsTheUsersAndSelected)
{
    Open();
    // The list stores what the dialog normalised: "z  new star" becomes "Z NEW STAR", and "123456"
    // becomes "1234+56".
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_NEW), EditStar("z  new star", "123456"));
    const VStar added = VStarDb::Get().Find("Z NEW STAR");
    ASSERT_TRUE(added.Exists());
    EXPECT_EQ(added.harvard, "1234+56");
    EXPECT_EQ(added.source, "U");
    EXPECT_EQ(List().GetItemCount(), 6);
    EXPECT_EQ(List().SelectedId(), added.id);
    EXPECT_EQ(ModifyLabel(), "&Modify");

    // A name in use makes no second star: the one that has it is shown.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_NEW), EditStar("t crb", ""),
                  ExpectMessage("The variable star T CRB is in the table already.", Caption));
    EXPECT_EQ(List().GetItemCount(), 6);
    // The selection moves from the star just added to the one that already has the name.
    EXPECT_EQ(List().SelectedId(), m_coronae);
}

TEST_F(VStarListDlgTest, ModifyWritesTheUsersStar)
{
    Open();
    Select(m_unobserved);
    // With the double space reduced, the name is the star's own, so no question about a name in
    // use may appear.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), EditStar("spare  star", "123456-"));
    EXPECT_EQ(VStarDb::Get().GetById(m_unobserved).harvard, "1234-56");
    EXPECT_EQ(List().SelectedId(), m_unobserved);
    // 1234-56 lies between 0930-62 and 1557+26, so the star moves from the top to the third row
    // and stays selected.
    EXPECT_EQ(Names(), "MY STAR,R CAR,SPARE STAR,T CRB,SS CYG,");
}

TEST_F(VStarListDlgTest, RenamingOntoAnotherStarKeepsTheObservations)
{
    // The merge cannot be undone: the question names both stars and what moves.
    const char* const overwrite =
        "The name R CAR belongs to the variable star R CAR already.\n\nDo you want to merge MY STAR into R CAR? Its "
        "observations (2), star data and aliases will move to R CAR, and MY STAR will be deleted. This cannot be "
        "undone.";
    Open();
    Select(m_observed);
    // The name typed belongs to R CAR, so OK in the dialog leads to the question. After No the
    // star keeps its old name.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), EditStar("R CAR", "0930-62"),
                  ExpectMessage(overwrite, Caption, wxID_NO));
    EXPECT_EQ(VStarDb::Get().GetById(m_observed).name, "MY STAR");

    // The dialog starts from the stored star again, so the name has to be typed a second time.
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), EditStar("R CAR", "0930-62"),
                  ExpectMessage(overwrite, Caption, wxID_YES));
    EXPECT_FALSE(VStarDb::Get().GetById(m_observed).Exists());
    // The row of R CAR survives under its own id, but takes over the data of the user's star, so
    // its source turns from "F" to "U".
    const VStar kept = VStarDb::Get().GetById(m_carinae);
    EXPECT_EQ(kept.source, "U");
    EXPECT_EQ(ObservationsOf(m_carinae), 2);
    // Counts observations whose star no longer exists. A failed query gives -1 and so cannot pass
    // for 0.
    EXPECT_EQ(db::ScalarOr("select count(*) from observation where star not in (select id from star)", {}, -1), 0);
    EXPECT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(List().SelectedId(), m_carinae);
    // The merged star is now the user's, so it can be modified where R CAR could just be viewed.
    EXPECT_EQ(ModifyLabel(), "&Modify");
}

TEST_F(VStarListDlgTest, CloseKeepsTheColumnWidths)
{
    Open();
    List().SetColumnWidth(1, 120);
    Click(*m_dialog, wxID_CLOSE);
    EXPECT_EQ(m_dialog->GetReturnCode(), wxID_OK);
    // Open replaces the pointer, so the first dialog is destroyed here. The width then has to come
    // from where closing stored it.
    m_dialog->Destroy();
    Open();
    EXPECT_EQ(List().GetColumnWidth(1), 120);
}

TEST_F(VStarListDlgTest, TheMainWindowsStarListCommandOpensIt)
{
    // A main window of its own, apart from m_frame, because the menu command is handled there.
    auto* frame = new TesselFrame("Tessel", wxDefaultPosition, wxSize(560, 360));
    EXPECT_TRUE(frame->GetMenuBar()->IsEnabled(ID_STAR_LIST));
    wxCommandEvent command(wxEVT_MENU, ID_STAR_LIST);
    // The command goes straight to the frame. The answer presses nothing: it counts the five stars
    // of SetUp and gives the modal result itself.
    wxTEST_DIALOG(frame->ProcessWindowEvent(command), ExpectDialog<VStarListDlg>([](VStarListDlg* list) {
                      EXPECT_EQ(list->GetList()->GetItemCount(), 5);
                      return static_cast<int>(wxID_OK);
                  }));
    frame->Destroy();
}

// Not an assertion: prints how long the list takes to open with the shipped
// catalogue and to scroll through it.
TEST_F(VStarListDlgTest, OpensWithTheShippedCatalogue)
{
    BasePercentageReporter quiet;
    ASSERT_EQ(RefreshStarLists(quiet), 2);
    // Counted after the refresh, so that it includes the five stars of SetUp along with the
    // catalogue, and the list must show them all.
    const int stars = VStarDb::Get().Count();

    wxStopWatch opening;
    Open();
    const long opened = opening.Time();
    EXPECT_EQ(List().GetItemCount(), stars);

    wxStopWatch scrolling;
    // Stops at every 200th row: a list of 1000 rows is drawn at 0, 200, 400, 600 and 800.
    for (long row = 0; row < List().GetItemCount(); row += 200)
    {
        List().EnsureVisible(row);
        // Draws at once. Without it the painting could wait until after the loop and fall out of
        // the time measured.
        List().Update();
    }
    // The steps of 200 may stop short of the last row.
    List().EnsureVisible(List().GetItemCount() - 1);
    wxYield();
    const long scrolled = scrolling.Time();

    wxStopWatch sorting;
    List().SortBy(1);
    List().Update();
    const long sorted = sorting.Time();
    std::cout << "[ timing   ] star list with " << stars << " stars: opened in " << opened << " ms, scrolled through in "
              << scrolled << " ms, sorted by name in " << sorted << " ms" << std::endl;
    List().EnsureVisible(0);
    Screenshot(*m_dialog, "VStarListDlg");
}

TEST_F(VStarListDlgTest, TheEclipsingProgrammeIsTickedEvenOnAListedStar)
{
    Open();
    Select(m_carinae);
    // The same pattern as for the observer's programme, but this box shows in the star's source,
    // which the checks read after each OK.
    auto tick = [this](bool expected, bool value) {
        return ExpectDialog<VStarDlg>([=](VStarDlg* dialog) {
            dialog->TransferDataToWindow();
            auto* box = static_cast<wxCheckBox*>(dialog->FindWindow(VStarDlg::ID_ECLIPSING));
            EXPECT_EQ(box->GetLabel(), "&Eclipsing programme");
            EXPECT_TRUE(box->IsEnabled());  // also where the star's data cannot be changed
            EXPECT_EQ(box->GetValue(), expected);
            box->SetValue(value);
            Click(*dialog, wxID_OK);
            return dialog->GetReturnCode();
        });
    };
    // A listed star opens read-only, yet this one tick is written and turns its source to "E".
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), tick(false, true));
    EXPECT_EQ(VStarDb::Get().GetById(m_carinae).source, "E");
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), tick(true, false));
    // Taking the tick away does not bring back "F": the star counts as the user's from then on.
    EXPECT_EQ(VStarDb::Get().GetById(m_carinae).source, "U");

    // The observer's own star keeps its data and joins the programme.
    Select(m_unobserved);
    wxTEST_DIALOG(Click(*m_dialog, VStarListDlg::ID_MODIFY), tick(false, true));
    const VStar spare = VStarDb::Get().GetById(m_unobserved);
    // "E" replaces the "U" this star had, while its name stays as it was.
    EXPECT_EQ(spare.source, "E");
    EXPECT_EQ(spare.name, "SPARE STAR");
}

TEST_F(VStarListDlgTest, CtrlFMovesToTheFindFieldAndCtrlWCloses)
{
    Open();
    // Starts in the list, so that the focus found in the field below is due to the shortcut.
    List().SetFocus();
    wxUIActionSimulator sim;
    sim.Char('f', wxMOD_CONTROL);
    wxYield();
    EXPECT_EQ(wxWindow::FindFocus(), Text(*m_dialog, VStarListDlg::ID_FIND));

    // The application object passes the keys no window took to the Close key.
    static bool installed = false;
    if (!installed)
        InstallCloseKey(*wxTheApp);
    installed = true;
    sim.Char('w', wxMOD_CONTROL);
    wxYield();
    // Closing hides the dialog without deleting it, so it can still be asked here and destroyed in
    // TearDown.
    EXPECT_FALSE(m_dialog->IsShown());
}
