// The chart dialog and the chart list: identifiers and chart dates, new charts, overwriting, modifying, deleting, sorting.
#include "ui/catalog/ScopeTestSupport.h"

#include "catalog/ui/ChartListCtrl.h"
#include "catalog/ui/VChartDlg.h"
#include "catalog/ui/VChartListDlg.h"
#include "catalog/ui/VStarDlg.h"
#include "db/Database.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "support/NewStar.h"

#include <vector>

using namespace scopetest;

namespace
{
// Drives the chart dialog and the chart list through their own controls and compares the outcome
// with the stardata table. The chart dialog only checks and returns a star and an identifier; the
// list stores, overwrites and deletes, and asks first where a chart would be lost. Tests of the
// chart dialog open it modeless and press OK through Enter, while tests of the list let a button
// open it modally and answer it with EnterChart. Both rest on the three charts that the fixture
// stores, and T CRB is left without one. Messages must appear in the order in which a test lists
// them.
const char* const ChartCaption = "Chart Properties";
// The caption tells which window raised a message: refused input comes under the chart dialog's
// caption, overwriting and storage failures under this one.
const char* const ListCaption = "Chart List";
const char* const NoChartId = "You have to enter chart identifier.";
const char* const BadDate = "Bad chart date. Its format must be YYMMDD: year, month and day.";
const char* const Overwrite = "Chart exists for this star. Do You want to overwrite it?";

// The chart identifiers stored for the star, in table order.
wxString ChartsOf(const wxString& name)
{
    wxString charts;
    db::Query(
        "select d.value from stardata d,star s where d.type=0 and d.id=s.id and s.name=?1",
        [&name](wxSQLite3Statement& st) { st.Bind(1, name); },
        [&charts](wxSQLite3ResultSet& row) { charts += row.GetAsString(0) + ","; });
    return charts;
}

// Types the star (when the field is enabled) and the identifier, then presses OK.
void Enter(VChartDlg& dialog, const wxString& star, const wxString& chartId)
{
    if (dialog.FindWindow(VChartDlg::ID_STAR)->IsEnabled())
        Text(dialog, VChartDlg::ID_STAR)->ChangeValue(star);
    Text(dialog, VChartDlg::ID_CHART)->ChangeValue(chartId);
    Click(dialog, wxID_OK);
}

// The chart dialog opened modally: filled and closed with OK. A refused
// identifier leaves it open; the test then expects the message and Cancel ends it.
ExpectDialog<VChartDlg> EnterChart(const wxString& star, const wxString& chartId)
{
    // Captures by value because the function runs only when the dialog opens, after EnterChart has
    // returned.
    return ExpectDialog<VChartDlg>([=](VChartDlg* dialog) {
        // The hook replaces ShowModal, so the usual filling of the fields has to be done here.
        dialog->TransferDataToWindow();
        Enter(*dialog, star, chartId);
        // An accepted entry has set the return code to OK. After a refusal such as "991301" it has
        // not, and Cancel is handed to the caller so that nothing is stored.
        return dialog->GetReturnCode() == wxID_OK ? static_cast<int>(wxID_OK) : static_cast<int>(wxID_CANCEL);
    });
}

class ChartDialogsTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        NewStar("R CAR").Harvard("0930-62").Type("M").Add();
        NewStar("T CRB").Harvard("1557+26").Type("M").Add();
        NewStar("SS CYG").Harvard("2138+43").Type("M").Add();
        NewStar("U GEM").Harvard("0749+22").Type("M").Add();
        // Each call must report one stored row. The values cover a plain identifier, a six-digit
        // date and a bare year, and their text order is used by the sorting test.
        ASSERT_EQ(VStarDataDb::Get().Remember(VStarDb::Get().Find("R CAR").id, 0, "", "X27ABC"), 1);
        ASSERT_EQ(VStarDataDb::Get().Remember(VStarDb::Get().Find("SS CYG").id, 0, "", "981015"), 1);
        ASSERT_EQ(VStarDataDb::Get().Remember(VStarDb::Get().Find("U GEM").id, 0, "", "1998"), 1);
    }

    void TearDown() override
    {
        // A test opens one of the dialogs, or has already destroyed its own and cleared the
        // pointer, so either may be null here.
        if (m_chart)
            m_chart->Destroy();
        if (m_list)
            m_list->Destroy();
        ScopeUiTest::TearDown();
    }

    // Star and identifier choose the mode: neither gives an editable star, a star alone fixes it
    // for a new chart, and both together modify that chart. They are set before Show because the
    // tests read title, fields and focus from the shown dialog. The yield lets pending events,
    // focus changes among them, run first.
    VChartDlg& OpenChart(const wxString& star = wxEmptyString, const wxString& chartId = wxEmptyString)
    {
        m_chart = new VChartDlg(m_frame);
        m_chart->SetStarName(star);
        m_chart->SetChartId(chartId);
        m_chart->Show();
        wxYield();
        return *m_chart;
    }

    VChartListDlg& OpenList()
    {
        m_list = new VChartListDlg(m_frame);
        m_list->Show();
        wxYield();
        return *m_list;
    }

    // Valid only after OpenList, as it goes through m_list without a check.
    ChartListCtrl& List() { return *m_list->GetList(); }

    // Selects the star's row as a click does.
    void Select(const wxString& name)
    {
        List().SelectStar(name);
        // The event is sent explicitly so that the handlers of a selection run. It carries no row
        // index, so the row that counts is the one SelectStar has marked in the list.
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, List().GetId());
        selected.SetEventObject(&List());
        List().ProcessWindowEvent(selected);
    }

    // Columns count from 0: designation, star name, chart identifier.
    void ClickColumn(int column)
    {
        wxListEvent click(wxEVT_LIST_COL_CLICK, List().GetId());
        click.SetColumn(column);
        click.SetEventObject(&List());
        List().ProcessWindowEvent(click);
    }

    // Joins the star names from top to bottom, so one comparison checks both the order and the
    // number of rows.
    wxString Names()
    {
        wxString names;
        for (long row = 0; row < List().GetItemCount(); ++row)
            names += List().GetItemText(row, 1) + ",";
        return names;
    }

    VChartDlg* m_chart = nullptr;
    VChartListDlg* m_list = nullptr;
};
}  // namespace

TEST_F(ChartDialogsTest, ChartDialogTakesATypedStarAndAnIdentifier)
{
    VChartDlg& dialog = OpenChart();
    EXPECT_EQ(dialog.GetTitle(), ChartCaption);
    EXPECT_TRUE(dialog.FindWindow(VChartDlg::ID_STAR)->IsEnabled());
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VChartDlg::ID_STAR));
    Screenshot(dialog, "VChartDlg");

    // Blanks alone count as empty. After each refusal the focus must be on the field at fault: the
    // star here, the identifier below.
    wxTEST_DIALOG(Enter(dialog, "  ", "X27ABC"), ExpectMessage("You have to enter star name.", ChartCaption));
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VChartDlg::ID_STAR));
    wxTEST_DIALOG(Enter(dialog, "t crb", " "), ExpectMessage(NoChartId, ChartCaption));
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(VChartDlg::ID_CHART));
    EXPECT_TRUE(dialog.IsShown());

    // The star is known, so no star dialog appears. Its name comes back in capitals and the
    // identifier without the outer blanks.
    Enter(dialog, "t crb", " 1998 ");
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetStarName(), "T CRB");
    EXPECT_EQ(dialog.GetChartId(), "1998");
    // The dialog stores no chart itself.
    EXPECT_EQ(ChartsOf("T CRB"), "");
}

TEST_F(ChartDialogsTest, ChartDatesMustBeValidAndNotInTheFuture)
{
    // In 2026 this gives "270101". The remainder keeps two digits at the turn of a century: 2099
    // leads to 2100 and "000101".
    const wxString nextYear = wxString::Format("%02d0101", (wxDateTime::Today().GetYear() + 1) % 100);
    // Month 13 and day 32.
    std::vector<wxString> refused = {"991301", "990132"};
    // Tomorrow, unless it opens a new year (whose two digits would name a year of the 1900s).
    const wxDateTime tomorrow = wxDateTime::Today() + wxDateSpan::Day();
    // On 14 May 2026 "260515" is added and must be refused. On 31 December 2026 it would be
    // "270101", which is read as 1927 and accepted, so it is left out.
    if (tomorrow.GetYear() == wxDateTime::Today().GetYear())
        refused.push_back(tomorrow.Format("%y%m%d"));
    for (const wxString& id : refused)
    {
        SCOPED_TRACE(id);
        VChartDlg& dialog = OpenChart("R CAR");
        wxTEST_DIALOG(Enter(dialog, "", id), ExpectMessage(BadDate, ChartCaption));
        EXPECT_TRUE(dialog.IsShown());
        EXPECT_NE(dialog.GetReturnCode(), wxID_OK);
        m_chart->Destroy();
        // Cleared so that TearDown does not destroy the same dialog again if a later step fails.
        m_chart = nullptr;
    }
    // A two-digit year that is still to come is read as a year of the 1900s.
    for (const wxString& accepted : {nextYear, wxString("000229"), wxString("98O101")})
    {
        SCOPED_TRACE(accepted);
        VChartDlg& dialog = OpenChart("R CAR");
        Enter(dialog, "", accepted);
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
        EXPECT_EQ(dialog.GetChartId(), accepted);
        m_chart->Destroy();
        m_chart = nullptr;
    }
}

TEST_F(ChartDialogsTest, AnUnknownTypedStarIsAddedThroughTheStarDialog)
{
    VChartDlg& dialog = OpenChart();
    wxTEST_DIALOG(Enter(dialog, "new  star", "X99"), ExpectDialog<VStarDlg>([](VStarDlg* star) {
                      star->TransferDataToWindow();
                      // The typed name arrives in capitals with its double blank reduced to one.
                      EXPECT_EQ(Text(*star, VStarDlg::ID_NAME)->GetValue(), "NEW STAR");
                      // Entered without a sign; the check below expects it to be stored with a
                      // plus, as "1234+56".
                      Text(*star, VStarDlg::ID_HARVARD)->ChangeValue("123456");
                      Click(*star, wxID_OK);
                      // Passes on the star dialog's own result, so a star it refused would not
                      // count as added.
                      return star->GetReturnCode();
                  }));
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetStarName(), "NEW STAR");
    EXPECT_EQ(VStarDb::Get().Find("NEW STAR").harvard, "1234+56");

    // A star the observer declines to add keeps the dialog open.
    VChartDlg& again = OpenChart();
    // Two windows in this order: the star dialog is cancelled, then the question about the missing
    // numbers is answered with No. Only after both is the star given up.
    wxTEST_DIALOG(Enter(again, "other star", "X98"), ExpectDialog<VStarDlg>([](VStarDlg*) { return static_cast<int>(wxID_CANCEL); }),
                  ExpectMessage("Both Harvard number and AUID are empty.\n\nDo You want to save this star without them?",
                                "Variable Star Data", wxID_NO));
    EXPECT_TRUE(again.IsShown());
    EXPECT_NE(again.GetReturnCode(), wxID_OK);
    EXPECT_FALSE(VStarDb::Get().Find("OTHER STAR").Exists());
}

TEST_F(ChartDialogsTest, AGivenChartIsModifiedWithTheStarFixed)
{
    VChartDlg& dialog = OpenChart("R CAR", "X27ABC");
    EXPECT_EQ(dialog.GetTitle(), "Modify Chart");
    EXPECT_FALSE(dialog.FindWindow(VChartDlg::ID_STAR)->IsEnabled());
    EXPECT_EQ(Text(dialog, VChartDlg::ID_STAR)->GetValue(), "R CAR");
    EXPECT_EQ(Text(dialog, VChartDlg::ID_CHART)->GetValue(), "X27ABC");
    // When modifying, the focus starts on Cancel and not on a field.
    EXPECT_EQ(wxWindow::FindFocus(), dialog.FindWindow(wxID_CANCEL));
    Screenshot(dialog, "VChartDlg-modify");

    // The messages keep the dialog's first caption.
    wxTEST_DIALOG(Enter(dialog, "", ""), ExpectMessage(NoChartId, ChartCaption));
    Enter(dialog, "", "X28");
    EXPECT_EQ(dialog.GetStarName(), "R CAR");
    EXPECT_EQ(dialog.GetChartId(), "X28");

    // A given star without a chart: the identifier box has the focus.
    m_chart->Destroy();
    // OpenChart overwrites m_chart, so the pointer to the dialog destroyed above needs no
    // clearing.
    VChartDlg& fresh = OpenChart("T CRB");
    EXPECT_EQ(fresh.GetTitle(), ChartCaption);
    EXPECT_EQ(wxWindow::FindFocus(), fresh.FindWindow(VChartDlg::ID_CHART));
}

TEST_F(ChartDialogsTest, ListShowsTheChartsSortedByDesignation)
{
    VChartListDlg& dialog = OpenList();
    EXPECT_EQ(dialog.GetTitle(), ListCaption);
    ASSERT_EQ(List().GetColumnCount(), 3);
    wxListItem heading;
    heading.SetMask(wxLIST_MASK_TEXT);
    List().GetColumn(0, heading);
    EXPECT_EQ(heading.GetText(), "Harvard/AUID");
    // Ordered by 0749+22, 0930-62 and 2138+43. T CRB is missing because it has no chart.
    EXPECT_EQ(Names(), "U GEM,R CAR,SS CYG,");
    EXPECT_EQ(List().GetItemText(1, 0), "0930-62");
    EXPECT_EQ(List().GetItemText(1, 2), "X27ABC");
    EXPECT_EQ(wxWindow::FindFocus(), &List());
    EXPECT_FALSE(dialog.FindWindow(VChartListDlg::ID_MODIFY)->IsEnabled());
    Select("R CAR");
    EXPECT_TRUE(dialog.FindWindow(VChartListDlg::ID_DELETE)->IsEnabled());
    Screenshot(dialog, "VChartListDlg");
}

TEST_F(ChartDialogsTest, SortingTwiceReversesAndKeepsTheSelection)
{
    OpenList();
    Select("SS CYG");
    ClickColumn(2);
    // Identifiers in text order: "1998", "981015", "X27ABC". SS CYG moves from row 2 to row 1 and
    // the selection must move with it.
    EXPECT_EQ(Names(), "U GEM,SS CYG,R CAR,");
    EXPECT_EQ(List().SelectedRow(), 1);
    ClickColumn(2);
    EXPECT_EQ(Names(), "R CAR,SS CYG,U GEM,");
    ClickColumn(1);
    // A change of column keeps the current direction. The second click had made it descending, so
    // the names run from U to R.
    EXPECT_EQ(Names(), "U GEM,SS CYG,R CAR,");
    EXPECT_EQ(List().SelectedStarName(), "SS CYG");
    EXPECT_EQ(List().SelectedRow(), 1);
    // No highlight may stay behind on a row where the star used to be.
    EXPECT_EQ(List().GetSelectedItemCount(), 1);
}

TEST_F(ChartDialogsTest, NewStoresTheChartAndSelectsIt)
{
    OpenList();
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("t crb", "000101"));
    EXPECT_EQ(ChartsOf("T CRB"), "000101,");
    // 1557+26 belongs between 0930-62 and 2138+43, so the new row is sorted in and not appended.
    EXPECT_EQ(Names(), "U GEM,R CAR,T CRB,SS CYG,");
    EXPECT_EQ(List().SelectedStarName(), "T CRB");

    // A refused chart date stores nothing.
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("t crb", "991301"),
                  ExpectMessage(BadDate, ChartCaption));
    EXPECT_EQ(ChartsOf("T CRB"), "000101,");
}

TEST_F(ChartDialogsTest, AChartTheDatabaseRefusesIsReported)
{
    OpenList();
    // Dropped after the list has been read, so that only the storing fails. Dropping a table need
    // not report changed rows, hence 0 is accepted.
    ASSERT_GE(db::Modify("drop table stardata"), 0);
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("t crb", "X31"),
                  ExpectMessage("The chart could not be stored in the database.", ListCaption));
}

TEST_F(ChartDialogsTest, NewAsksBeforeOverwritingAChart)
{
    OpenList();
    // The chart dialog itself closes with OK; the question comes afterwards from the list, and No
    // leaves the old identifier in place.
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("R CAR", "X28"),
                  ExpectMessage(Overwrite, ListCaption, wxID_NO));
    EXPECT_EQ(ChartsOf("R CAR"), "X27ABC,");

    // The table decides, not the list: a chart stored since the list was
    // read is updated, never given a second row.
    ASSERT_EQ(VStarDataDb::Get().Remember(VStarDb::Get().Find("T CRB").id, 0, "", "X30"), 1);
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("T CRB", "X31"),
                  ExpectMessage(Overwrite, ListCaption, wxID_YES));
    EXPECT_EQ(ChartsOf("T CRB"), "X31,");
    EXPECT_EQ(List().SelectedStarName(), "T CRB");

    // The same chart again asks nothing.
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_NEW), EnterChart("R CAR", "X27ABC"));
    EXPECT_EQ(ChartsOf("R CAR"), "X27ABC,");
    EXPECT_EQ(List().SelectedStarName(), "R CAR");
}

TEST_F(ChartDialogsTest, ModifyChangesOnlyTheIdentifier)
{
    OpenList();
    // Nothing selected: nothing happens (an unexpected dialog would fail the test).
    Click(*m_list, VChartListDlg::ID_MODIFY);

    Select("R CAR");
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_MODIFY), ExpectDialog<VChartDlg>([](VChartDlg* dialog) {
                      dialog->TransferDataToWindow();
                      EXPECT_EQ(dialog->GetTitle(), "Modify Chart");
                      EXPECT_FALSE(dialog->FindWindow(VChartDlg::ID_STAR)->IsEnabled());
                      EXPECT_EQ(Text(*dialog, VChartDlg::ID_STAR)->GetValue(), "R CAR");
                      EXPECT_EQ(Text(*dialog, VChartDlg::ID_CHART)->GetValue(), "X27ABC");
                      Enter(*dialog, "", "X28");
                      return dialog->GetReturnCode();
                  }));
    EXPECT_EQ(ChartsOf("R CAR"), "X28,");
    // Still the three charts from SetUp: the row was changed in place, not added or replaced by a
    // second one.
    EXPECT_EQ(VStarDataDb::Get().Count(), 3);
    EXPECT_EQ(List().GetItemText(1, 2), "X28");
    EXPECT_EQ(List().SelectedStarName(), "R CAR");
}

TEST_F(ChartDialogsTest, DeleteAsksAndSelectsTheNextChart)
{
    OpenList();
    Select("R CAR");
    const char* const question = "Do You want to delete chart of 'R CAR'?";
    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_DELETE), ExpectMessage(question, "Delete Chart", wxID_NO));
    EXPECT_EQ(ChartsOf("R CAR"), "X27ABC,");

    wxTEST_DIALOG(Click(*m_list, VChartListDlg::ID_DELETE), ExpectMessage(question, "Delete Chart", wxID_YES));
    EXPECT_EQ(ChartsOf("R CAR"), "");
    // Deleting a chart must leave the star's own record alone.
    EXPECT_TRUE(VStarDb::Get().Find("R CAR").Exists());
    EXPECT_EQ(Names(), "U GEM,SS CYG,");
    // R CAR stood in row 1. SS CYG moves up into that row and takes over the selection.
    EXPECT_EQ(List().SelectedStarName(), "SS CYG");

    // A chart deleted behind the list's back cannot be deleted again.
    Select("U GEM");
    // More than zero proves that U GEM's chart is really gone from the table while its row is
    // still in the list.
    ASSERT_GT(db::Modify("delete from stardata where value='1998'"), 0);
    Click(*m_list, VChartListDlg::ID_DELETE);
    // The stale row stays in the list, and no question was expected for it.
    EXPECT_EQ(List().GetItemCount(), 2);
}

TEST_F(ChartDialogsTest, TheColumnWidthsAreKept)
{
    OpenList();
    List().SetColumnWidth(2, 140);
    Click(*m_list, wxID_CLOSE);
    // Close reports OK, not its own identifier.
    EXPECT_EQ(m_list->GetReturnCode(), wxID_OK);
    m_list->Destroy();
    // Destroy puts off the deletion of a top-level window; the yield lets pending work run before
    // the second list is opened.
    wxYield();
    OpenList();
    EXPECT_EQ(List().GetColumnWidth(2), 140);
}
