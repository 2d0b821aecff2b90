// The Instruments page: its rows and ticks, adding through the dialogs, and the refusals of Modify and Remove.
#include "ui/catalog/ScopeTestSupport.h"

#include "app/VConfig.h"
#include "app/ui/wxProperties.h"
#include "catalog/ScopeList.h"
#include "catalog/ui/VScopeListPropPage.h"
#include "db/Database.h"
#include "support/NewObservation.h"

#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

using namespace scopetest;

namespace
{
// Background expected on rows with an odd index, counted from 0: rows 1 and 3 have it, while row 2
// is white.
const wxColour OddRow(235, 237, 254);

// Tests put their instruments into the table with Store, call Open to see them on the page, then
// press the page's buttons and compare the list with the table. Where a test needs the id of a
// stored instrument, it keeps the VScope that Store returns.
class VScopeListPropPageTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        // The naked eye goes in before a test stores anything, so the tests count on finding it at
        // row 0 and their first own instrument at row 1.
        VScopeDb::Get().EnsureNakedEye();
    }

    void TearDown() override
    {
        // Null when a test ends before Open. The page is a child of the notebook in this dialog,
        // so it goes with the dialog and is not deleted separately.
        if (m_dialog)
            m_dialog->Destroy();
        ScopeUiTest::TearDown();
    }

    // Shows the property dialog without a modal loop, so the test keeps control and can press
    // buttons itself. Instruments and column widths that the page should start with must be stored
    // before this call. Call it once in a test, because TearDown destroys the one dialog that
    // m_dialog points to.
    VScopeListPropPage& Open()
    {
        m_dialog = new wxProperties("Observer properties", m_frame);
        m_page = new VScopeListPropPage(m_dialog->GetNotebook());
        m_dialog->AddPages({m_page});
        m_dialog->Show();
        // Lets the events of showing the dialog run before the test reads rows or sends mouse
        // clicks.
        wxYield();
        return *m_page;
    }

    // Writes straight to the table, past the dialogs and their checks, so a test can also store an
    // odd type or a repeated name. The returned copy carries the id that Insert filled in, which
    // tests compare with the item data of a row.
    static VScope Store(const wxString& name, int type, const wxString& parameter, int status = SCOPE_IN_USE)
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.parameter = parameter;
        scope.status = status;
        // EXPECT and not ASSERT, because the fatal form needs a function that returns void.
        EXPECT_EQ(VScopeDb::Get().Insert(scope), 1);
        return scope;
    }

    wxListCtrl& List() const { return *m_page->GetList(); }
    // Column 0 holds the tick box, so the name is in column 1 and the type in column 2.
    wxString Name(long row) const { return List().GetItemText(row, 1); }
    wxString TypeName(long row) const { return List().GetItemText(row, 2); }
    // Modify and Remove act on the selected row, so this comes before a click on either button.
    void Select(long row) { List().SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }

    // The telescope/imager dialog, filled in by `fill` and closed with OK.
    static ExpectDialog<VScopeDlg> FillAndOk(std::function<void(VScopeDlg&)> fill)
    {
        // The function runs in place of the modal loop when the page opens the dialog. It holds
        // its own copy of `fill`, because it is called after FillAndOk has returned.
        return ExpectDialog<VScopeDlg>([fill](VScopeDlg* dialog) {
            fill(*dialog);
            Click(*dialog, wxID_OK);
            // Hands back what the dialog itself set on OK. A fixed wxID_OK here would hide an OK
            // that the dialog had refused.
            return dialog->GetReturnCode();
        });
    }

    void ClickAdd() { Click(*m_page, VScopeListPropPage::ID_ADD); }

    wxProperties* m_dialog = nullptr;
    VScopeListPropPage* m_page = nullptr;
};
}  // namespace

TEST_F(VScopeListPropPageTest, RowsShowTheInstrumentsWithTheirTicks)
{
    const VScope dob = Store("Dob", SCOPE_REFLECTOR, "200/1000");
    Store("Old", SCOPE_REFRACTOR, "60/700", SCOPE_NOT_IN_USE);
    // A type number without a name of its own, which row 3 must show as "(unknown)" instead of
    // failing.
    Store("Odd", 9, "");
    // Belongs to another observer, so it must stay out of the list: five instruments are in the
    // table, but four rows are expected.
    VScope theirs;
    theirs.observer = "XYZ";
    theirs.name = "Theirs";
    ASSERT_EQ(VScopeDb::Get().Insert(theirs), 1);

    // Written before Open, because the page takes over the stored width while it is being set up.
    VConfig::Get().Write(cfg::ColumnWidth("ScopeList", 1), 150L);
    VScopeListPropPage& page = Open();
    EXPECT_EQ(page.GetTitle(), "Instruments");
    EXPECT_EQ(page.GetHelpPage(), "mn_obsprop2.html");
    ASSERT_EQ(List().GetItemCount(), 4);
    EXPECT_EQ(Name(0), "n/e");
    EXPECT_EQ(TypeName(0), "(unknown)");
    EXPECT_EQ(Name(1), "Dob");
    EXPECT_EQ(TypeName(1), "Reflector");
    EXPECT_EQ(List().GetItemData(1), dob.id);
    EXPECT_EQ(TypeName(3), "(unknown)");
    EXPECT_TRUE(List().IsItemChecked(0));
    EXPECT_TRUE(List().IsItemChecked(1));
    EXPECT_FALSE(List().IsItemChecked(2));
    EXPECT_EQ(List().GetItemBackgroundColour(1), OddRow);
    EXPECT_EQ(List().GetItemBackgroundColour(2), *wxWHITE);
    EXPECT_EQ(List().GetColumnWidth(1), 150);
    Screenshot(*m_dialog, "instruments-page");

    // This test has stored no width for column 2, unlike column 1, so the value read back shows
    // that Save wrote it.
    m_page->Save();
    EXPECT_EQ(VConfig::Get().Read(cfg::ColumnWidth("ScopeList", 2)), List().GetColumnWidth(2));
}

TEST_F(VScopeListPropPageTest, ClickingATickBoxStoresTheStatusButTheNakedEyeStaysInUse)
{
    const VScope dob = Store("Dob", SCOPE_REFLECTOR, "200/1000");
    // Modify lets two instruments share a name; a tick belongs to its own row.
    const VScope twin = Store("Twin", SCOPE_REFRACTOR, "80/400");
    // Equal to the instrument above in name, type and parameter, so the id alone can tell the two
    // rows apart.
    const VScope otherTwin = Store("Twin", SCOPE_REFRACTOR, "80/400");
    Open();
    // Uses the real mouse, as a tick set by code would not prove that a click reaches the box. The
    // target is the middle of column 0 at half the height of the row: with a row at x 0 and a
    // column 30 wide, it is x 15. The list's coordinates are turned into screen coordinates for
    // the simulator. The yields let the move arrive before the press, and the click be handled
    // before the checks.
    auto clickTick = [this](long index) {
        wxRect row;
        ASSERT_TRUE(List().GetItemRect(index, row));
        wxUIActionSimulator mouse;
        mouse.MouseMove(List().ClientToScreen(wxPoint(row.x + List().GetColumnWidth(0) / 2, row.y + row.height / 2)));
        wxYield();
        mouse.MouseClick();
        wxYield();
    };
    clickTick(1);
    EXPECT_FALSE(List().IsItemChecked(1));
    EXPECT_EQ(VScopeDb::Get().GetById(dob.id).status, SCOPE_NOT_IN_USE);
    // Row 3 is the second twin. Finding the instrument by name could change the first one instead,
    // which must stay in use.
    clickTick(3);
    EXPECT_EQ(VScopeDb::Get().GetById(otherTwin.id).status, SCOPE_NOT_IN_USE);
    EXPECT_EQ(VScopeDb::Get().GetById(twin.id).status, SCOPE_IN_USE);
    // Another row between two clicks on one box, so that they make no double click.
    clickTick(1);
    EXPECT_TRUE(List().IsItemChecked(1));
    EXPECT_EQ(VScopeDb::Get().GetById(dob.id).status, SCOPE_IN_USE);
    // The box is ticked already, so this click tries to clear it. Neither the tick nor the stored
    // status may change.
    clickTick(0);
    EXPECT_TRUE(List().IsItemChecked(0));
    EXPECT_EQ(VScopeDb::Get().FindByName("n/e").status, SCOPE_IN_USE);
}

TEST_F(VScopeListPropPageTest, AReflectorFromTheProductListAndABvriCameraAreAdded)
{
    Open();
    // Two dialogs nest here: the telescope dialog opens first, and while its function runs, the
    // product button opens the second one, which the next expectation answers.
    wxTEST_DIALOG(ClickAdd(), FillAndOk([](VScopeDlg& dialog) {
                      // Both measures stay empty, as the chosen product supplies them: its 200 and
                      // 1000 become the parameter "200/1000", and its first two parts, joined by a
                      // space, the product name.
                      FillTelescope(dialog, "Dob", SCOPE_REFLECTOR, "", "");
                      Click(dialog, VScopeDlg::ID_PRODUCT_LIST);
                  }),
                  PickProduct("Sky-Watcher|Explorer 200P|3|200|1000"));
    // A camera keeps its ticked filters as the parameter, "BVRI", where a telescope has two
    // numbers.
    wxTEST_DIALOG(ClickAdd(), FillAndOk([](VScopeDlg& dialog) {
                      ChooseType(dialog, SCOPE_CCD);
                      Text(dialog, VScopeDlg::ID_NAME)->ChangeValue("ST-8");
                      TickFilters(dialog, "BVRI");
                  }));

    const VScope dob = VScopeDb::Get().FindByName("Dob");
    EXPECT_EQ(dob.type, SCOPE_REFLECTOR);
    EXPECT_EQ(dob.parameter, "200/1000");
    EXPECT_EQ(dob.product, "Sky-Watcher Explorer 200P");
    EXPECT_EQ(dob.status, SCOPE_IN_USE);
    // Nothing typed in the dialog names the observer, so it is filled in on the way to the table.
    EXPECT_EQ(dob.observer, "ABC");
    const VScope camera = VScopeDb::Get().FindByName("ST-8");
    EXPECT_EQ(camera.type, SCOPE_CCD);
    EXPECT_EQ(camera.parameter, "BVRI");
    EXPECT_EQ(camera.status, SCOPE_IN_USE);

    ASSERT_EQ(List().GetItemCount(), 3);
    EXPECT_EQ(Name(1), "Dob");
    // The new row must carry the id from the table, since ticks, Modify and Remove have to find
    // their instrument by it.
    EXPECT_EQ(List().GetItemData(1), dob.id);
    EXPECT_TRUE(List().IsItemChecked(1));
    EXPECT_EQ(Name(2), "ST-8");
    EXPECT_EQ(TypeName(2), "CCD Camera");
    EXPECT_TRUE(List().IsItemChecked(2));
    EXPECT_EQ(List().GetItemBackgroundColour(2), *wxWHITE);
    Screenshot(*m_dialog, "instruments-page-added");
}

TEST_F(VScopeListPropPageTest, ATakenNameIsNotAddedAgain)
{
    Store("Dob", SCOPE_REFLECTOR, "200/1000");
    Open();
    // Type and measures differ from the stored instrument, so the name alone causes the refusal.
    // The message comes after the dialog has closed with OK.
    wxTEST_DIALOG(ClickAdd(),
                  FillAndOk([](VScopeDlg& dialog) { FillTelescope(dialog, "Dob", SCOPE_REFRACTOR, "80", "400"); }),
                  ExpectMessage("This telescope/imager is already exist.", "Add new telescope/imager"));
    EXPECT_EQ(List().GetItemCount(), 2);
    EXPECT_EQ(VScopeDb::Get().List().size(), 2u);
    // The refused entry must not overwrite the old one: 80/400 was typed, 200/1000 stays.
    EXPECT_EQ(VScopeDb::Get().FindByName("Dob").parameter, "200/1000");
}

TEST_F(VScopeListPropPageTest, TheNakedEyeCanBeNeitherModifiedNorRemoved)
{
    Open();
    Select(0);
    // No telescope dialog is expected, and wxTEST_DIALOG fails on a window it was not told of. So
    // the refusal must come before any editing starts.
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_MODIFY),
                  ExpectMessage("n/e (naked eyes) cannot be modified.", "Modify telescope"));
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_REMOVE),
                  ExpectMessage("n/e (naked eyes) cannot be deleted.", "Delete telescope"));
    EXPECT_EQ(VScopeDb::Get().FindByName("n/e").parameter, "1x8");
    EXPECT_EQ(List().GetItemCount(), 1);
}

TEST_F(VScopeListPropPageTest, ModifyStoresTheChangesAndRewritesTheRow)
{
    const VScope dob = Store("Dob", SCOPE_REFLECTOR, "200/1000");
    Open();
    Select(1);
    // Written out instead of using FillAndOk, because the title is checked too: the same dialog
    // class serves Add and Modify.
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_MODIFY), ExpectDialog<VScopeDlg>([](VScopeDlg* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Modify Telescope");
                      FillTelescope(*dialog, "Big Dob", SCOPE_REFLECTOR, "300", "1500");
                      Click(*dialog, wxID_OK);
                      return dialog->GetReturnCode();
                  }));
    const VScope stored = VScopeDb::Get().GetById(dob.id);
    EXPECT_EQ(stored.name, "Big Dob");
    EXPECT_EQ(stored.parameter, "300/1500");
    // The test changes name and measures alone, so the status has to come through the dialog
    // unchanged.
    EXPECT_EQ(stored.status, SCOPE_IN_USE);
    EXPECT_EQ(Name(1), "Big Dob");
    EXPECT_TRUE(List().IsItemChecked(1));
}

TEST_F(VScopeListPropPageTest, AnInstrumentThatObservationsUseIsOnlyTakenOutOfUse)
{
    const VScope camera = Store("Cam", SCOPE_CCD, "BVRI");
    // Refers to the camera by id as its imager, which is what makes Remove keep the instrument.
    NewObservation().Id(1).Type(1).Magnitude(9.5).Imager(camera.id).Add();
    Open();
    const char* const message =
        "This instrument cannot be deleted, because there are observation made by it.\nOnly InUse flag will be "
        "disabled.";
    // In the second round the camera is already out of use. The same message must appear, and the
    // status must stay off rather than flip back or let the camera be deleted.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        Select(1);
        wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_REMOVE), ExpectMessage(message, "Instruments"));
        EXPECT_EQ(VScopeDb::Get().GetById(camera.id).status, SCOPE_NOT_IN_USE);
        EXPECT_FALSE(List().IsItemChecked(1));
        EXPECT_EQ(List().GetItemCount(), 2);
    }
}

TEST_F(VScopeListPropPageTest, RemoveDeletesAnUnusedInstrumentOnYes)
{
    Store("First", SCOPE_REFLECTOR, "200/1000");
    const VScope second = Store("Second", SCOPE_REFRACTOR, "80/400");
    Store("Third", SCOPE_REFRACTOR, "80/400", SCOPE_NOT_IN_USE);
    Open();
    Select(1);
    // After No the row stays selected, so the next click on Remove asks about the same instrument
    // without another Select.
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_REMOVE),
                  ExpectMessage("Do you really want to delete telescope/imager First?", "Delete scope", wxID_NO));
    EXPECT_EQ(List().GetItemCount(), 4);

    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_REMOVE),
                  ExpectMessage("Do you really want to delete telescope/imager First?", "Delete scope", wxID_YES));
    ASSERT_EQ(List().GetItemCount(), 3);
    // A lookup that finds nothing gives an id of -1.
    EXPECT_EQ(VScopeDb::Get().FindByName("First").id, -1);
    EXPECT_EQ(Name(1), "Second");
    EXPECT_EQ(List().GetItemData(1), second.id);
    // Second has moved up from row 2 to row 1 and Third from 3 to 2, so both must change colour,
    // while ids and ticks move along with their instruments.
    EXPECT_EQ(List().GetItemBackgroundColour(1), OddRow);
    EXPECT_EQ(List().GetItemBackgroundColour(2), *wxWHITE);
    EXPECT_FALSE(List().IsItemChecked(2));
}

TEST_F(VScopeListPropPageTest, ChangesTheTableRefusesAreReportedAndTheListStaysEqualToIt)
{
    const VScope dob = Store("Dob", SCOPE_REFLECTOR, "200/1000");
    Open();
    // SQLite triggers make each kind of change fail inside the database. They are created after
    // Store, whose insert they would refuse as well. For "insert" the trigger is refuse_insert,
    // run before an insert on instrument.
    for (const char* change : {"insert", "update", "delete"})
        GetDatabase().ExecuteUpdate(wxString::Format(
            "create trigger refuse_%s before %s on instrument begin select raise(abort, 'refused'); end", change,
            change));
    const wxString refused = ScopeChangeRefusedMessage();

    // The dialog itself succeeds and the table then refuses, so the message follows it. The row
    // must not appear ahead of a successful insert.
    wxTEST_DIALOG(ClickAdd(),
                  FillAndOk([](VScopeDlg& dialog) { FillTelescope(dialog, "Refractor", SCOPE_REFRACTOR, "80", "400"); }),
                  ExpectMessage(refused, "Instruments"));
    EXPECT_EQ(List().GetItemCount(), 2);

    Select(1);
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_MODIFY),
                  FillAndOk([](VScopeDlg& dialog) { FillTelescope(dialog, "Big Dob", SCOPE_REFLECTOR, "300", "1500"); }),
                  ExpectMessage(refused, "Instruments"));
    EXPECT_EQ(Name(1), "Dob");

    // Three steps in a fixed order: the question, the answer Yes, then the report that the table
    // refused.
    wxTEST_DIALOG(Click(*m_page, VScopeListPropPage::ID_REMOVE),
                  ExpectMessage("Do you really want to delete telescope/imager Dob?", "Delete scope", wxID_YES),
                  ExpectMessage(refused, "Instruments"));
    ASSERT_EQ(List().GetItemCount(), 2);
    EXPECT_EQ(List().GetItemData(1), dob.id);
    EXPECT_EQ(VScopeDb::Get().GetById(dob.id).name, "Dob");
}

TEST_F(VScopeListPropPageTest, TheNakedEyeAddedAfterOtherInstrumentsKeepsItsTick)
{
    // Removes the naked eye that SetUp stored, so that it can be added behind another instrument.
    ASSERT_GE(db::Modify("delete from instrument"), 0);
    Store("Dob", SCOPE_REFLECTOR, "200/1000", SCOPE_NOT_IN_USE);
    // The result 1 shows that a row was really added. The order is now the reverse of the other
    // tests: Dob at row 0, the naked eye at row 1.
    ASSERT_EQ(VScopeDb::Get().EnsureNakedEye(), 1);
    Open();
    ASSERT_EQ(Name(1), "n/e");
    // Code that took row 0 for the naked eye would tick Dob here, although it is not in use.
    EXPECT_FALSE(List().IsItemChecked(0));
    EXPECT_TRUE(List().IsItemChecked(1));
}
