// The observation browser on a log of 100,000 observations: intervals, profiles,
// sorting, deleting, modifying, statistics, the light curve and the Browse command.
#include "support/NewStar.h"
#include "support/UiTestSupport.h"
#include "ui/catalog/ScopeTestSupport.h"

#include "app/VConfig.h"
#include "app/ui/KeyboardHabits.h"
#include "app/ui/wxProperties.h"
#include "browse/BrowseSettings.h"
#include "browse/BrowserColumns.h"
#include "browse/ui/LightCurvePanel.h"
#include "browse/ui/VBrowserDlg.h"
#include "browse/ui/VPlotCtrl.h"
#include "browse/ui/VPlotOptionsPropPage.h"
#include "browse/ui/myOBListCtrl.h"
#include "browse/ui/wxObsFilter.h"
#include "browse/ui/wxPlist.h"
#include "db/DateCategory.h"
#include "db/GcvsTypes.h"
#include "db/ObservationDb.h"
#include "db/VStarDb.h"
#include "entry/ui/ObservationDlg.h"
#include "entry/ui/myTimeEvent.h"
#include "entry/ui/wxTimeCtrl.h"

#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/splitter.h>
#include <wx/xml/xml.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <memory>

using namespace scopetest;

namespace
{
// StarCount divides this evenly, so a star has 100000 / 20 = 5000 observations. Tests expect that
// quotient for a one-star profile, so change the two constants together.
const int LogSize = 100000;
const int StarCount = 20;

// The JD depends on the time zone in force at the call. The fixture therefore sets its zone before
// it calculates any moment with this.
double Local(int year, int month, int day, int hour, int minute = 0)
{
    return CalendarToJD(year, month, day, hour, minute, 0, true);
}

// Saves what the screen shows of the window when TESSEL_SCREENSHOT_DIR is set.
void SaveScreenshot(wxWindow& window, const wxString& name)
{
    // Without the variable the function returns at once, so an ordinary run spends no time on
    // pictures.
    const char* folder = getenv("TESSEL_SCREENSHOT_DIR");
    if (!folder)
        return;
    window.Raise();
    window.Refresh();
    // Half a second of event handling lets the window come to the front and paint. The picture is
    // copied from the screen, so anything still covering the window would be in it.
    for (int i = 0; i < 5; ++i)
    {
        wxYield();
        wxMilliSleep(100);
    }
    // Screen coordinates are needed because the source of the Blit is the whole screen, not the
    // window.
    const wxRect rect = window.GetScreenRect();
    wxBitmap picture(rect.width, rect.height);
    wxMemoryDC memory(picture);
    wxScreenDC screen;
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    // A bitmap must be released from its memory DC before it is used elsewhere, here by SaveFile.
    memory.SelectObject(wxNullBitmap);
    picture.SaveFile(wxString(folder) + "/" + name + ".png", wxBITMAP_TYPE_PNG);
}

// Base of the browser tests: it fills a database with a predictable log under a fixed clock and
// time zone, then drives the real dialog. A test usually writes the stored interval first, calls
// Open, acts through the helpers and checks the list, the database or the settings. The helpers
// mostly send hand-made events instead of moving the mouse, then call Settle so that the handlers
// have run before anything is checked. Expected counts come from the dates kept in m_jds, not from
// the database. Rows move when the list is sorted or shortened, so tests follow an observation by
// its id.
class BrowserTest : public ScopeUiTest
{
protected:
    void SetUp() override
    {
        ScopeUiTest::SetUp();
        // The zone comes before the first call of Local, which the next steps use for the clock
        // and the log.
        ScopedTimeZone* zone = new ScopedTimeZone("Europe/Budapest");
        m_zone.reset(zone);
        // The clock stands at 20:00 on 15 March 2024, so "this month" and "this year" mean the
        // same whenever the tests run.
        FixDateCategoryClock(Local(2024, 3, 15, 20));
        VScopeDb& scopes = VScopeDb::Get();
        ASSERT_EQ(scopes.EnsureNakedEye(), 1);
        m_reflector = AddInstrument("T1", SCOPE_REFLECTOR, "200/1000");
        m_camera = AddInstrument("C1", SCOPE_CCD, "BVRI", "ST-8XME");
        // Gives V1000 SGR to V1019 SGR. For s = 3 the name is V1003 SGR and the designation
        // 1803-23. Several tests use these names literally.
        for (int s = 0; s < StarCount; ++s)
            m_stars.push_back(NewStar(wxString::Format("V%d SGR", 1000 + s))
                                  .Harvard(wxString::Format("18%02d-2%d", s, s % 10))
                                  .Type("M")
                                  .Add());
        // Comes after the instruments and stars, because the log stores their ids.
        MakeLog();
        m_frame->SetSize(0, 0, 100, 100);
        m_frame->Show();
    }

    void TearDown() override
    {
        // Close sets the pointer to null, so a dialog a test has already closed is not destroyed
        // twice.
        if (m_dialog)
            m_dialog->Destroy();
        // Destroying a top-level window is deferred to idle time. The events are run here, while
        // the databases and the zone still exist.
        Settle();
        FixDateCategoryClock(0);
        ScopeUiTest::TearDown();
        ObservationDb::Destroy();
        VStarDb::Destroy();
        // The zone goes last, after everything that was set up under it.
        m_zone.reset();
    }

    int AddInstrument(const wxString& name, int type, const wxString& parameter, const wxString& product = "")
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        scope.status = SCOPE_IN_USE;
        scope.parameter = parameter;
        scope.product = product;
        // EXPECT and not ASSERT, because a googletest ASSERT can stand only in a function
        // returning void. The id returned below is the one Insert leaves in the record.
        EXPECT_GT(VScopeDb::Get().Insert(scope), 0);
        return scope.id;
    }

    // Twenty observations a night for 5,000 nights up to the night before the
    // fixed moment; every tenth is a camera measurement, every seventh a limit.
    void MakeLog()
    {
        // Camera measurements take these in turn: i = 0 gives V, i = 10 gives B, and i = 60 starts
        // again with V.
        static const char* const Bands[] = {"V", "B", "R", "I", "CV", "TG"};
        const double last = Local(2024, 3, 15, 3);
        std::vector<Observation> log(LogSize);
        for (int i = 0; i < LogSize; ++i)
        {
            Observation& o = log[static_cast<size_t>(i)];
            o.type = i % 10 == 0 ? OBS_CCD : OBS_VISUAL;
            // Camera measurements have i divisible by 10, so i % 20 is 0 or 10 and they belong to
            // V1000 SGR and V1010 SGR alone. The other stars have visual estimates only.
            o.star = m_stars[static_cast<size_t>(i % StarCount)];
            // Steps of 0.05 day are 72 minutes. The last index falls exactly on 03:00 of 15 March
            // 2024 and index 0 lies 4999.95 days earlier, so the log is in ascending order of
            // time.
            o.jd = last - (LogSize - 1 - i) * 0.05;
            // Kept apart from the database so that CountBetween can tell what an interval should
            // hold without asking the code under test.
            m_jds.push_back(o.jd);
            o.jdPrecision = 4;
            // Runs from 8.0 to 12.9 in steps of 0.1 and then repeats, so many observations share a
            // magnitude.
            o.magnitude = 8 + (i % 50) / 10.0;
            o.magnitudePrecision = 1;
            // Marks i = 0, 7, 14 and so on, 14286 in all. Some camera measurements are among them,
            // such as i = 0 and i = 70.
            o.fainter = i % 7 == 0;
            o.scope = m_reflector;
            o.comparison = "95,102";
            if (o.type == OBS_CCD)
            {
                o.colour = Bands[(i / 10) % 6];
                o.imager = m_camera;
            }
        }
        ASSERT_EQ(ObservationDb::Get().InsertMany(log), LogSize);
    }

    void Open()
    {
        // The dialog starts on the interval stored in the settings, so tests write cfg::DateSelect
        // before calling this.
        m_dialog = new VBrowserDlg(m_frame);
        m_dialog->Show();
        Settle();
    }

    void Close()
    {
        // The button is pressed before the window is destroyed, so the dialog goes through its own
        // closing. Tests read the stored interval, column widths and window size after this.
        Click(*m_dialog, wxID_CLOSE);
        m_dialog->Destroy();
        // Tells TearDown that nothing is left to destroy. Pointers to the old dialog's controls
        // must be fetched again after the next Open.
        m_dialog = nullptr;
        Settle();
    }

    // What the list shows for the selected row, -1 without one.
    int SelectedId() const
    {
        const long row = m_dialog->GetList()->SelectedRow();
        // A row number of the list is also the index into the dialog's observations, whatever the
        // sorting.
        return row < 0 ? -1 : m_dialog->GetObservations()[static_cast<size_t>(row)].id;
    }

    void SelectRow(long row)
    {
        m_dialog->GetList()->SelectRow(row);
        Settle(2);
    }

    void ClickHeader(int column)
    {
        // Stands in for a click on the heading, so the test does not depend on where the column is
        // on screen.
        wxListEvent click(wxEVT_LIST_COL_CLICK, VBrowserDlg::ID_LIST);
        click.SetEventObject(m_dialog->GetList());
        click.m_col = column;
        m_dialog->GetList()->ProcessWindowEvent(click);
        Settle(2);
    }

    void ChooseInterval(int choice)
    {
        auto* interval = dynamic_cast<wxChoice*>(m_dialog->FindWindow(VBrowserDlg::ID_INTERVAL));
        // Setting the selection in code sends no event, so the choice event is sent by hand below,
        // as a user's choice would send it.
        interval->SetSelection(choice);
        wxCommandEvent event(wxEVT_CHOICE, VBrowserDlg::ID_INTERVAL);
        event.SetEventObject(interval);
        event.SetInt(choice);
        interval->ProcessWindowEvent(event);
        Settle(2);
    }

    // The question before deleting, with No as its default.
    static ExpectDialog<wxMessageDialog> ExpectDeleteQuestion(const wxString& message, int answer)
    {
        // Captures by value, because the function object is called after this function has
        // returned and its parameters are gone.
        return ExpectDialog<wxMessageDialog>([=](wxMessageDialog* box) {
            EXPECT_EQ(box->GetMessage(), message);
            EXPECT_EQ(box->GetTitle(), "Browse Observations");
            EXPECT_NE(box->GetMessageDialogStyle() & wxNO_DEFAULT, 0);
            return MessageAnswer(answer);
        });
    }

    // How many observations of the log lie in [from, to).
    size_t CountBetween(double from, double to) const
    {
        // The end is excluded, so neighbouring intervals that share a noon never count an
        // observation twice.
        return static_cast<size_t>(
            std::count_if(m_jds.begin(), m_jds.end(), [&](double jd) { return jd >= from && jd < to; }));
    }
    // Intervals run from noon to noon, which keeps a night whole: 21:00 on the 14th and 03:00 on
    // the 15th both lie between noon of the 14th and noon of the 15th.
    static double Noon(int year, int month, int day) { return Local(year, month, day, 12); }

    std::vector<double> m_jds;
    // Held by pointer so that TearDown can end the zone at a chosen moment, after the databases
    // are gone.
    std::unique_ptr<ScopedTimeZone> m_zone;
    std::vector<int> m_stars;
    int m_reflector = -1;
    int m_camera = -1;
    // Null unless a dialog is open. The fixture destroys it, in Close or in TearDown.
    VBrowserDlg* m_dialog = nullptr;
};

// Opens the browser anew for each stored interval and compares the rows with a count taken from
// the log. The last night, for example, starts 15 hours before the last observation; at 1.2 hours
// a step that makes 13 rows. The second half goes on to a saved profile and to the filter dialog.
TEST_F(BrowserTest, OpensOnEachDateCategoryAndAProfile)
{
    // The fixed moment is 15 March 2024 20:00; the last observation was made that day at 03:00.
    const struct
    {
        // The position in the interval control, which is also the number stored in the settings.
        int choice;
        size_t count;
        const char* why;
    } cases[] = {
        {0, CountBetween(Noon(2024, 3, 14), Noon(2024, 3, 15)), "the night of the last observation"},
        {1, CountBetween(Noon(2024, 3, 1), Noon(2024, 4, 1)), "this month"},
        {2, CountBetween(Noon(2024, 2, 1), Noon(2024, 3, 1)), "February"},
        {3, CountBetween(Noon(2024, 1, 1), Noon(2025, 1, 1)), "this year"},
        {4, CountBetween(Noon(2023, 1, 1), Noon(2024, 1, 1)), "all of 2023"},
        {5, static_cast<size_t>(LogSize), "every observation"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        VConfig::Get().Write(cfg::DateSelect, static_cast<long>(c.choice));
        Open();
        EXPECT_EQ(m_dialog->GetObservations().size(), c.count);
        EXPECT_EQ(static_cast<size_t>(m_dialog->GetList()->GetItemCount()), c.count);
        EXPECT_EQ(dynamic_cast<wxChoice*>(m_dialog->FindWindow(VBrowserDlg::ID_INTERVAL))->GetSelection(), c.choice);
        Close();
    }

    // A saved profile: one star over the whole log.
    FilterProfiles::Write("One star", "0|5|0|V1003 SGR|");
    // Positions 0 to 5 are the date categories and 6 is "Special...", so 7 is the first saved
    // profile.
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(7));
    Open();
    auto* interval = dynamic_cast<wxChoice*>(m_dialog->FindWindow(VBrowserDlg::ID_INTERVAL));
    // The control puts "* " before a profile's name, so a lookup by the bare name would not match.
    EXPECT_EQ(interval->GetStringSelection(), "* One star");
    EXPECT_EQ(m_dialog->GetObservations().size(), static_cast<size_t>(LogSize / StarCount));
    for (const Observation& o : m_dialog->GetObservations())
        ASSERT_EQ(o.starName, "V1003 SGR");
    // The report opening carries the profile's filter text unchanged, not just the resulting rows.
    EXPECT_EQ(m_dialog->GetReportOpening()->interval.specialFilter, "0|5|0|V1003 SGR|");

    // "Special...": Cancel keeps the profile; OK takes the filter dialog's choice.
    wxTEST_DIALOG(ChooseInterval(CHOICE_SPECIAL),
                  ExpectDialog<wxObsFilter>([](wxObsFilter*) { return static_cast<int>(wxID_CANCEL); }));
    // ChooseInterval had already moved the control to "Special...", so after Cancel the dialog has
    // to move it back to the profile.
    EXPECT_EQ(interval->GetSelection(), CHOICE_FIRST_PROFILE);
    EXPECT_EQ(m_dialog->GetObservations().size(), static_cast<size_t>(LogSize / StarCount));
    wxTEST_DIALOG(ChooseInterval(CHOICE_SPECIAL), ExpectDialog<wxObsFilter>([](wxObsFilter* filter) {
                      filter->InitDialog();  // as showing it does
                      // It opens on the profile's filter: by name.
                      EXPECT_TRUE(dynamic_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BY_NAME))->GetValue());
                      // Position 2 is last month, February for the fixed clock, as in the table
                      // above.
                      dynamic_cast<wxChoice*>(filter->FindWindow(wxObsFilter::ID_CATEGORY))->SetSelection(2);
                      dynamic_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BY_GROUP))->SetValue(true);
                      Click(*filter, wxID_OK);
                      // The click on OK has set the return code. Handing it back makes the browser
                      // see the dialog as accepted.
                      return filter->GetReturnCode();
                  }));
    EXPECT_EQ(interval->GetSelection(), CHOICE_SPECIAL);
    EXPECT_EQ(m_dialog->GetObservations().size(), CountBetween(Noon(2024, 2, 1), Noon(2024, 3, 1)));
    // The text follows the controls: category 2 is the second field, and the third changed from 0,
    // by name, to 1, by group.
    EXPECT_EQ(m_dialog->GetReportOpening()->interval.specialFilter, "0|2|1|0|");
    EXPECT_EQ(m_dialog->GetReportOpening()->duration, DURATION_MONTH);
    Close();
    // The position and the filter text are stored under separate keys. Both are needed to open on
    // the same special interval again.
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelect), 6);
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelectSpec), "0|2|1|0|");
}

// Follows one observation by id through several sortings, then deletes it and checks which row
// takes over the selection. It uses the whole log, so sorting and deleting are exercised on
// 100,000 rows.
TEST_F(BrowserTest, SortingKeepsTheSelectionAndDeleteSelectsTheNext)
{
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(5));
    Open();
    myOBListCtrl* list = m_dialog->GetList();
    SelectRow(12345);
    // The id is noted because the row number changes with the sorting.
    const int chosen = SelectedId();

    ClickHeader(2);  // JD, ascending
    EXPECT_EQ(SelectedId(), chosen);
    ClickHeader(2);  // and descending
    EXPECT_EQ(SelectedId(), chosen);
    // A reference to the dialog's own list, not a copy. It shows the new order after a click on a
    // heading and the new size after a deletion.
    const ObservationList& rows = m_dialog->GetObservations();
    EXPECT_GT(rows[0].jd, rows[1].jd);
    // Four decimals, because the log was stored with a JD precision of 4.
    EXPECT_EQ(list->GetItemText(0, 2), wxString::Format("%12.4f", rows[0].jd));
    // The focus has to move with the selection, or the arrow keys would go on from the row where
    // it was before sorting.
    EXPECT_NE(list->GetItemState(list->SelectedRow(), wxLIST_STATE_FOCUSED), 0);
    ClickHeader(5);  // Scope does not sort
    EXPECT_EQ(m_dialog->GetObservations().SortKey(), SORT_BY_JD);
    ClickHeader(1);  // star name, then JD
    EXPECT_EQ(SelectedId(), chosen);
    EXPECT_LE(rows[0].starName, rows[LogSize - 1].starName);

    // Delete from the keyboard: the next row is selected.
    const long row = list->SelectedRow();
    // Read before the deletion, while the row below the chosen one can still be found by position.
    const int next = rows[static_cast<size_t>(row) + 1].id;
    wxTEST_DIALOG(
        {
            wxListEvent key(wxEVT_LIST_KEY_DOWN, VBrowserDlg::ID_LIST);
            key.SetEventObject(list);
            key.m_code = WXK_DELETE;
            list->ProcessWindowEvent(key);
        },
        ExpectDeleteQuestion("Do you really want to delete this observation?", wxID_YES));
    // GetById answers with an id of -1 when there is no such observation, so this shows that the
    // row left the database and not just the list.
    EXPECT_EQ(ObservationDb::Get().GetById(chosen).id, -1);
    EXPECT_EQ(rows.size(), static_cast<size_t>(LogSize - 1));
    EXPECT_EQ(SelectedId(), next);

    // "No" keeps it; the last row gives way to the one before it.
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_DELETE),
                  ExpectDeleteQuestion("Do you really want to delete this observation?", wxID_NO));
    EXPECT_EQ(SelectedId(), next);
    SelectRow(static_cast<long>(rows.size()) - 1);
    // The last row has none below it, so the selection is expected to go up. Its new id must be
    // noted before the deletion.
    const int before = rows[rows.size() - 2].id;
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_DELETE), ExpectMessage("Do you really want to delete this observation?",
                                                                         "Browse Observations", wxID_YES));
    EXPECT_EQ(SelectedId(), before);
}

// The same with the mouse and the keyboard: a click on the JD heading, a click
// on a row, the Delete key, and Enter to modify.
TEST_F(BrowserTest, MouseAndKeyboard)
{
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(1));
    Open();
    // The simulator sends real input to whatever is on top at that point of the screen, so the
    // dialog must be in front.
    m_dialog->Raise();
    myOBListCtrl* list = m_dialog->GetList();
    wxUIActionSimulator mouse;
    // The widths of the first two columns plus 20 pixels land inside the third, the JD column.
    const int jdColumn = list->GetColumnWidth(0) + list->GetColumnWidth(1) + 20;
    // Eight pixels below the top edge of the list lies in the heading, above the first row.
    const wxPoint heading = list->GetScreenPosition() + wxPoint(jdColumn, 8);
    mouse.MouseMove(heading);
    Settle();
    mouse.MouseClick();
    Settle(10);
    wxMilliSleep(800);  // not a double click
    mouse.MouseClick();  // again: latest first
    Settle(10);
    ASSERT_EQ(m_dialog->GetObservations().SortKey(), SORT_BY_JD);
    // The first click sorts ascending and the second turns it round, which is stored as -1.
    EXPECT_EQ(m_dialog->GetObservations().SortDirection(), -1);

    wxRect row;
    ASSERT_TRUE(list->GetItemRect(2, row));
    // The rectangle is in the list's client coordinates, while the simulator wants screen
    // coordinates.
    mouse.MouseMove(list->ClientToScreen(row.GetPosition() + wxPoint(30, row.height / 2)));
    Settle();
    mouse.MouseClick();
    Settle(10);
    ASSERT_EQ(list->SelectedRow(), 2);
    const int deleted = SelectedId();
    // Row 3 moves up into row 2 after the deletion, so its id is noted now.
    const int next = m_dialog->GetObservations().IdAt(3);
    wxTEST_DIALOG(
        {
            mouse.Char(WXK_DELETE);
            Settle(10);
        },
        ExpectMessage("Do you really want to delete this observation?", "Browse Observations", wxID_YES));
    EXPECT_EQ(ObservationDb::Get().GetById(deleted).id, -1);
    EXPECT_EQ(SelectedId(), next);

    // Nothing is clicked between the deletion and this key, so Enter also shows that the list
    // still has the keyboard after the question has closed.
    wxTEST_DIALOG(
        {
            mouse.Char(WXK_RETURN);
            Settle(10);
        },
        ExpectDialog<ObservationDlg>([next](ObservationDlg* entry) {
            EXPECT_EQ(entry->GetObservationId(), next);
            return static_cast<int>(wxID_CANCEL);
        }));
}

TEST_F(BrowserTest, ModifyGoesThroughTheEntryDialog)
{
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(0));
    Open();
    // Looks for the first visual estimate. The loop has no bound, but it ends: of the night's 13
    // observations, one is a camera measurement.
    long visual = 0;
    while (m_dialog->GetObservations()[static_cast<size_t>(visual)].type != OBS_VISUAL)
        ++visual;
    SelectRow(visual);
    const int id = SelectedId();
    ASSERT_GT(id, 0);
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_MODIFY), ExpectDialog<ObservationDlg>([](ObservationDlg* entry) {
                      entry->InitDialog();  // as showing it does: the stored observation is read
                      EXPECT_EQ(entry->FindWindow(wxID_OK)->GetLabel(), "Modify");
                      auto* magnitude = dynamic_cast<wxTextCtrl*>(entry->FindWindow(ObservationDlg::ID_MAGNITUDE));
                      // The log has no magnitude above 12.9, so 14.7 cannot be there by chance.
                      magnitude->ChangeValue("14.7");
                      Click(*entry, wxID_OK);
                      return entry->GetReturnCode();
                  }));
    EXPECT_DOUBLE_EQ(ObservationDb::Get().GetById(id).magnitude, 14.7);
    // The list is expected to show the new value without losing the selection.
    EXPECT_EQ(SelectedId(), id);
    // Compares only the last four characters, so padding before the number does not matter.
    EXPECT_EQ(m_dialog->GetList()->GetItemText(m_dialog->GetList()->SelectedRow(), COLUMN_MAGNITUDE).Right(4),
              "14.7");

    // Cancelled: nothing changes.
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_MODIFY),
                  ExpectDialog<ObservationDlg>([](ObservationDlg*) { return static_cast<int>(wxID_CANCEL); }));
    EXPECT_DOUBLE_EQ(ObservationDb::Get().GetById(id).magnitude, 14.7);
}

TEST_F(BrowserTest, StatisticsCountPerInstrument)
{
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(5));
    Open();
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_STATISTICS), ExpectDialog<wxPlist>([](wxPlist* statistics) {
                      EXPECT_EQ(statistics->GetTitle(), "Statistics of Observations");
                      wxListCtrl* list = statistics->GetList();
                      EXPECT_EQ(list->GetItemCount(), 5);
                      EXPECT_EQ(list->GetItemText(0, 0), "Observations total");
                      EXPECT_EQ(list->GetItemText(0, 1), "100000");
                      // Limits are every seventh from index 0, so the count is 100000 / 7 rounded
                      // up. The integer form (100000 + 6) / 7 gives 14286.
                      EXPECT_EQ(list->GetItemText(2, 1), wxString::Format("%d", (LogSize + 6) / 7));
                      EXPECT_EQ(list->GetItemText(3, 1), "20");
                      EXPECT_EQ(list->GetItemText(4, 0), "Instruments");
                      // In order of first use: the first observation is a camera measurement.
                      EXPECT_EQ(list->GetItemText(4, 1), "8\" refl. + ST-8XME, 8\" refl.");
                      return static_cast<int>(wxID_OK);
                  }));
}

TEST_F(BrowserTest, KeyboardTabsRoundTheDialogAndIgnoresEscape)
{
    Open();
    // The pane is the last stop, so Tab from here must wrap round to the interval control.
    m_dialog->FindWindow(VBrowserDlg::ID_PANE)->SetFocus();
    // A dialog gets this event before the control with the focus does, so sending it to the dialog
    // takes the same path as a key pressed in any child.
    wxKeyEvent tab(wxEVT_CHAR_HOOK);
    tab.m_keyCode = WXK_TAB;
    m_dialog->ProcessWindowEvent(tab);
    EXPECT_EQ(wxWindow::FindFocus(), m_dialog->FindWindow(VBrowserDlg::ID_INTERVAL));

    // With the light curve shown there are more windows to pass, yet Shift+Tab from the interval
    // must still lead back to the pane.
    m_dialog->ShowLightCurve(true);
    wxKeyEvent back(wxEVT_CHAR_HOOK);
    back.m_keyCode = WXK_TAB;
    back.m_shiftDown = true;
    m_dialog->ProcessWindowEvent(back);
    EXPECT_EQ(wxWindow::FindFocus(), m_dialog->FindWindow(VBrowserDlg::ID_PANE));

    // A wxDialog normally closes on Escape, so staying open is behaviour the browser has to
    // provide itself.
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    m_dialog->ProcessWindowEvent(escape);
    Settle();
    EXPECT_TRUE(m_dialog->IsShown());
}

TEST_F(BrowserTest, CtrlFMovesToTheIntervalAndCtrlWPressesClose)
{
    Open();
    // The focus starts elsewhere, so finding it on the interval afterwards proves that Ctrl+F
    // moved it.
    m_dialog->FindWindow(wxID_HELP)->SetFocus();
    wxKeyEvent find(wxEVT_CHAR_HOOK);
    find.m_keyCode = 'F';
    find.m_controlDown = true;
    m_dialog->ProcessWindowEvent(find);
    EXPECT_EQ(wxWindow::FindFocus(), m_dialog->FindWindow(VBrowserDlg::ID_INTERVAL));

    wxKeyEvent close(wxEVT_CHAR_HOOK);
    close.m_keyCode = 'W';
    close.m_controlDown = true;
    // PressCloseOnCtrlW is given nothing but the event, so the event names a window of the dialog
    // to be closed.
    close.SetEventObject(m_dialog->FindWindow(VBrowserDlg::ID_LIST));
    EXPECT_TRUE(PressCloseOnCtrlW(close));
    Settle();
    // Pressing Close hides the dialog but the object still exists. TearDown destroys it.
    EXPECT_FALSE(m_dialog->IsShown());
    // Plain W is a letter.
    close.m_controlDown = false;
    EXPECT_FALSE(PressCloseOnCtrlW(close));
}

TEST_F(BrowserTest, LightCurveOfTheSelectedStar)
{
    // A star of its own: a season of visual estimates with limits, and camera measurements.
    const int star = NewStar("SS CYG").Harvard("2138+43").Auid("000-BCP-220").Type("UGSS").Add();
    std::vector<Observation> season;
    const double start = Local(2023, 9, 1, 21);
    // One estimate a night for 160 nights in a 50-night cycle. Nights 0 to 9 of a cycle are the
    // outburst, fading from 8.4 to 9.84; the others stay between 11.8 and 12.0.
    for (int night = 0; night < 160; ++night)
    {
        const double phase = (night % 50) / 50.0;
        const bool outburst = phase < 0.2;
        Observation o;
        o.type = OBS_VISUAL;
        o.star = star;
        o.jd = start + night;
        o.magnitudePrecision = 1;
        o.magnitude = outburst ? 8.4 + phase * 8 : 11.8 + (night % 3) * 0.1;
        // In the quiet part every fourth night is a limit: night 12 becomes fainter than 12.0,
        // while night 8, still in outburst, stays an estimate.
        o.fainter = !outburst && night % 4 == 0;
        if (o.fainter)
            o.magnitude = 12.0;
        o.scope = m_reflector;
        season.push_back(o);
        // Every fifth night adds four bands: 32 nights give 128 measurements, so the season holds
        // 160 + 128 = 288 observations.
        if (night % 5 == 0)
        {
            for (const char* band : {"B", "V", "R", "I"})
            {
                Observation ccd = o;
                ccd.type = OBS_CCD;
                // The copy may come from a limit, as on night 20, so the mark has to be cleared
                // for the measurement.
                ccd.fainter = false;
                ccd.colour = band;
                ccd.imager = m_camera;
                // Shifts each band against V: on night 0 V is 8.6, B 9.0, R 8.3 and I 8.0, so the
                // curves lie apart in the plot.
                ccd.magnitude = (outburst ? 8.6 + phase * 8 : 12.1) + (band[0] == 'B' ? 0.4 : band[0] == 'R' ? -0.3
                                                                                    : band[0] == 'I' ? -0.6 : 0);
                ccd.magnitudePrecision = 2;
                season.push_back(ccd);
            }
        }
    }
    ASSERT_GT(ObservationDb::Get().InsertMany(season), 0);
    LightCurveOptions options;
    options.showGrid = true;
    options.filters = "v<BVRI";
    // Saved before Open, so that the new browser starts with the grid and this filter.
    options.Save();
    FilterProfiles::Write("SS Cyg", "0|5|0|SS CYG|");
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(7));

    Open();
    m_dialog->ShowLightCurve(true);
    Settle();
    SelectRow(40);
    // The event is sent by hand so that the plot's reaction does not hang on SelectRow raising it.
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, VBrowserDlg::ID_LIST);
    selected.SetEventObject(m_dialog->GetList());
    m_dialog->GetList()->ProcessWindowEvent(selected);
    EXPECT_EQ(m_dialog->GetPlottedStar(), "SS CYG");
    // Equal to the whole season of 288, so the filter lets through estimates, limits and the four
    // bands alike.
    EXPECT_EQ(m_dialog->GetLightCurvePanel()->GetCount(), static_cast<int>(season.size()));
    EXPECT_TRUE(m_dialog->GetPlot()->IsGridEnabled());
    EXPECT_EQ(m_dialog->GetPlot()->GetBandFilter(), "v<BVRI");
    // Brighter magnitudes up: the faint end is the axis's bottom.
    EXPECT_GT(m_dialog->GetPlot()->GetYAxis().GetMin(), m_dialog->GetPlot()->GetYAxis().GetMax());
    EXPECT_LT(m_dialog->GetPlot()->GetXAxis().GetMin(), m_dialog->GetPlot()->GetXAxis().GetMax());
    m_dialog->GetPlot()->Refresh();
    SaveScreenshot(*m_dialog, "browser-light-curve");
}

TEST_F(BrowserTest, FilterDialogAndOptionsPageShowTheirSettings)
{
    FilterProfiles::Write("Eclipsing 2023", "0|4|1|1|");
    auto* filter = new wxObsFilter(m_frame);
    // The leading 1 chooses the span between two dates, here 31 days from JD 2460310.5, and the 2
    // chooses by type with three types listed. Profiles that begin with 0 carry a category
    // instead.
    filter->Parse("1|2460310.5|2460341.5|2|EA;EW;UGSS;|");
    filter->Show();
    Settle();
    EXPECT_TRUE(dynamic_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BETWEEN_DATES))->GetValue());
    // The category has no meaning while two dates are in use, so its control is disabled.
    EXPECT_FALSE(filter->FindWindow(wxObsFilter::ID_CATEGORY)->IsEnabled());
    auto* types = dynamic_cast<wxListBox*>(filter->FindWindow(wxObsFilter::ID_TYPES));
    wxArrayInt selected;
    EXPECT_EQ(types->GetSelections(selected), 3);
    // The list offers the whole table of types, not just those named in the filter.
    EXPECT_EQ(types->GetCount(), GcvsTypeCount);
    SaveScreenshot(*filter, "filter-dialog");
    filter->Hide();
    filter->Destroy();
    Settle(10);

    LightCurveOptions options;
    options.filters = "vBV";
    // Saved before the page is made, so that its check boxes start from this filter.
    options.Save();
    wxProperties notebook("Light Curve Options", m_frame);
    auto* page = new VPlotOptionsPropPage(notebook.GetNotebook());
    notebook.AddPages({page});
    notebook.Show();
    Settle();
    EXPECT_TRUE(dynamic_cast<wxCheckBox*>(page->FindWindow(VPlotOptionsPropPage::ID_FIRST_MARK))->GetValue());
    // The second mark is not in "vBV", so its box must start empty.
    EXPECT_FALSE(dynamic_cast<wxCheckBox*>(page->FindWindow(VPlotOptionsPropPage::ID_FIRST_MARK + 1))->GetValue());
    dynamic_cast<wxCheckBox*>(page->FindWindow(VPlotOptionsPropPage::ID_LAST_MARK))->SetValue(true);
    dynamic_cast<wxCheckBox*>(page->FindWindow(VPlotOptionsPropPage::ID_GRID))->SetValue(true);
    EXPECT_TRUE(page->Save());
    // The newly ticked last mark is added at the end and the marks already there keep their order.
    EXPECT_EQ(LightCurveOptions::ForBrowser().filters, "vBVz");
    EXPECT_TRUE(LightCurveOptions::ForBrowser().showGrid);
}

// Adding with "All observations": the new one lies after the last listed and
// was missing until the browser was opened again.
TEST_F(BrowserTest, AddShowsAndSelectsTheNewObservationInEveryInterval)
{
    // The two intervals differ in what they must do: one has to reach past the former last
    // observation, the other has to move to the new one's night.
    for (const int choice : {static_cast<int>(DATE_ALL), static_cast<int>(DATE_LAST_NIGHT)})
    {
        SCOPED_TRACE(choice);
        // A different star for each pass, because the first pass leaves its observation in the log
        // for the second.
        const wxString star = wxString::Format("V%d SGR", 1000 + choice);
        VConfig::Get().Write(cfg::DateSelect, static_cast<long>(choice));
        Open();
        int added = -1;
        wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_ADD), ExpectDialog<ObservationDlg>([&](ObservationDlg* entry) {
                          entry->InitDialog();
                          // A night after the log and far from a clock change, whose
                          // question would come between on the night of one.
                          auto* picker = dynamic_cast<wxDatePickerCtrl*>(entry->FindWindow(ObservationDlg::ID_DATE));
                          const wxDateTime day(10, wxDateTime::Jun, 2024);
                          picker->SetValue(day);
                          // The control's value and its event are set separately, so that the
                          // entry dialog handles the change as if the user had made it. The time
                          // below is done in the same way.
                          wxDateEvent dayChanged(picker, day, wxEVT_DATE_CHANGED);
                          picker->ProcessWindowEvent(dayChanged);
                          auto* time = dynamic_cast<wxTimeCtrl*>(entry->FindWindow(ObservationDlg::ID_TIME));
                          time->SetTime(22, 0, 0);
                          myTimeEvent timeChanged(wxEVT_MYTIME_CHANGED, ObservationDlg::ID_TIME, true);
                          time->ProcessWindowEvent(timeChanged);
                          Text(*entry, ObservationDlg::ID_STAR)->ChangeValue(star);
                          Text(*entry, ObservationDlg::ID_MAGNITUDE)->ChangeValue("13.9");
                          Click(*entry, wxID_OK);
                          added = entry->GetObservationId();
                          // The dialog ends with Cancel although OK has stored an observation. The
                          // browser therefore cannot rely on the return code to learn that
                          // something was added.
                          return static_cast<int>(wxID_CANCEL);
                      }));
        ASSERT_GT(added, 0);
        EXPECT_EQ(SelectedId(), added);
        EXPECT_GE(m_dialog->GetObservations().IndexOfId(added), 0);
        Close();
    }
}

TEST_F(BrowserTest, ColumnsSizeAndSortingAsTheObserverLeftThem)
{
    // A fresh browser shows every column.
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(DATE_LAST_NIGHT));
    Open();
    myOBListCtrl* list = m_dialog->GetList();
    int columns = 0;
    for (int i = 0; i < list->GetColumnCount(); ++i)
        columns += list->GetColumnWidth(i);
    // With the columns no wider than the client area, a new browser needs no horizontal scrolling.
    EXPECT_GE(list->GetClientSize().x, columns);
    for (int i = 0; i < list->GetColumnCount(); ++i)
    {
        wxListItem heading;
        // GetColumn fills in only what the mask asks for, so without this the heading's text would
        // stay empty.
        heading.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(list->GetColumn(i, heading));
        // The 12 pixels leave room around the text, so a heading is not cut short.
        EXPECT_GT(list->GetColumnWidth(i), list->GetTextExtent(heading.GetText()).x + 12) << heading.GetText();
    }
    Screenshot(*m_dialog, "browser-columns");

    // Widths above 200 pixels and the window's size come back.
    list->SetColumnWidth(COLUMN_VARIABLE, 350);
    m_dialog->SetSize(1100, 720);
    Settle();
    Close();
    Open();
    EXPECT_EQ(m_dialog->GetList()->GetColumnWidth(COLUMN_VARIABLE), 350);
    EXPECT_EQ(m_dialog->GetSize(), wxSize(1100, 720));

    // So does the height the observer gave the list above the light curve.
    m_dialog->ShowLightCurve(true);
    Settle();
    m_dialog->GetSplitter()->SetSashPosition(260);
    Settle();
    Close();
    Open();
    // The sash exists only while the light curve is shown, so it has to be shown again before its
    // position can be compared.
    m_dialog->ShowLightCurve(true);
    Settle();
    EXPECT_EQ(m_dialog->GetSplitter()->GetSashPosition(), 260);
    m_dialog->ShowLightCurve(false);

    // The magnitude heading sorts, and the heading shows the direction.
    list = m_dialog->GetList();
    ClickHeader(COLUMN_MAGNITUDE);
    const ObservationList& rows = m_dialog->GetObservations();
    EXPECT_EQ(rows.SortKey(), SORT_BY_MAGNITUDE);
    for (size_t i = 1; i < rows.size(); ++i)
        ASSERT_LE(rows[i - 1].magnitude, rows[i].magnitude);
    EXPECT_EQ(list->GetSortIndicator(), COLUMN_MAGNITUDE);
    EXPECT_TRUE(list->IsAscendingSortIndicator());
    ClickHeader(COLUMN_MAGNITUDE);
    EXPECT_GE(rows[0].magnitude, rows[rows.size() - 1].magnitude);
    EXPECT_FALSE(list->IsAscendingSortIndicator());

    // The date column: local time with the zone, sorted as the JD; UT by the option.
    ClickHeader(COLUMN_DATE);
    EXPECT_EQ(rows.SortKey(), SORT_BY_JD);
    EXPECT_EQ(list->GetItemText(0, COLUMN_DATE), ObservationDateText(rows[0].jd, false));
    // The rows are from the night of 14 March, before summer time starts in the fixture's zone.
    EXPECT_TRUE(list->GetItemText(0, COLUMN_DATE).EndsWith(" CET"));
    list->SetUtDates(true);
    EXPECT_TRUE(list->GetItemText(0, COLUMN_DATE).EndsWith(" UT"));
}

// The plot showed the star selected before the interval changed, or nothing.
TEST_F(BrowserTest, ThePlotFollowsTheSelectionWhenTheIntervalChanges)
{
    FilterProfiles::Write("One star", "0|5|0|V1008 SGR|");
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(DATE_LAST_NIGHT));
    Open();
    m_dialog->ShowLightCurve(true);
    SelectRow(0);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, VBrowserDlg::ID_LIST);
    selected.SetEventObject(m_dialog->GetList());
    m_dialog->GetList()->ProcessWindowEvent(selected);
    const wxString first = m_dialog->GetPlottedStar();
    ASSERT_FALSE(first.empty());
    // If the first row already showed the profile's star, the change of interval below would prove
    // nothing.
    ASSERT_NE(first, "V1008 SGR");

    ChooseInterval(CHOICE_FIRST_PROFILE);
    EXPECT_EQ(m_dialog->GetList()->SelectedRow(), 0);
    EXPECT_EQ(m_dialog->GetPlottedStar(), "V1008 SGR");
    // The panel takes in the star's whole history of 5000 observations, not just the night that
    // was listed before.
    EXPECT_EQ(m_dialog->GetLightCurvePanel()->GetCount(), LogSize / StarCount);

    // Back to the night: the selected observation is no longer listed; the first row is.
    ChooseInterval(DATE_LAST_NIGHT);
    EXPECT_EQ(m_dialog->GetPlottedStar(), m_dialog->GetObservations().StarNameAt(0));

    // Several rows deleted at once, after one question.
    myOBListCtrl* list = m_dialog->GetList();
    const int a = m_dialog->GetObservations().IdAt(1), b = m_dialog->GetObservations().IdAt(3);
    // Row 4 is the first one below the lowest deleted row, and so the one expected to be selected
    // afterwards.
    const int next = m_dialog->GetObservations().IdAt(4);
    list->SelectRow(1);
    // Adds row 3 to the selection and leaves row 1 selected. Row 2 between them must survive the
    // deletion.
    list->SetItemState(3, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    wxTEST_DIALOG(Click(*m_dialog, VBrowserDlg::ID_DELETE),
                  ExpectDeleteQuestion("Do you really want to delete these 2 observations?", wxID_YES));
    EXPECT_EQ(ObservationDb::Get().GetById(a).id, -1);
    EXPECT_EQ(ObservationDb::Get().GetById(b).id, -1);
    EXPECT_EQ(SelectedId(), next);
}

TEST_F(BrowserTest, StatisticsValuesFollowTheWindow)
{
    wxPlist statistics(m_frame, "Statistics of Observations", wxART_INFORMATION, "Statistical data",
                       SplitList("Observations total|Instruments|"),
                       SplitList(wxString("12|") + wxString('x', 40) + " refl. + SBIG ST-8XME, 8\" refl. + ST-10|"));
    statistics.Show();
    Settle();
    wxListCtrl* list = statistics.GetList();
    const int before = list->GetColumnWidth(1);
    statistics.SetSize(statistics.GetSize().x + 300, statistics.GetSize().y);
    Settle(10);
    // Most of the 300 added pixels must go to the value column. The remaining 50 are tolerance.
    EXPECT_GE(list->GetColumnWidth(1), before + 250);
    EXPECT_GE(list->GetColumnWidth(0) + list->GetColumnWidth(1), list->GetClientSize().x - 2);
    statistics.Hide();
}

TEST_F(BrowserTest, APlainClickAddsATypeToTheFilter)
{
    auto* filter = new wxObsFilter(m_frame);
    filter->Parse("0|5|2|EA;|");
    filter->Show();
    filter->Raise();
    Settle();
    auto* types = dynamic_cast<wxListBox*>(filter->FindWindow(wxObsFilter::ID_TYPES));
    ASSERT_TRUE(types->IsEnabled());
    wxArrayInt selected;
    ASSERT_EQ(types->GetSelections(selected), 1);
    const int first = selected[0];
    // An item on screen other than the chosen one.
    wxPoint at(20, types->GetCharHeight());
    if (types->HitTest(at) == first)
        at.y *= 3;
    const int other = types->HitTest(at);
    ASSERT_NE(other, wxNOT_FOUND);
    ASSERT_NE(other, first);
    const auto clickRow = [&](int) {
        wxUIActionSimulator mouse;
        mouse.MouseMove(types->ClientToScreen(at));
        Settle();
        mouse.MouseClick();
        Settle(10);
    };
    // The same row is clicked twice: the first click adds it and the second takes it away, and the
    // type chosen before stays selected both times.
    clickRow(other);
    EXPECT_TRUE(types->IsSelected(first));
    EXPECT_TRUE(types->IsSelected(other));
    clickRow(other);
    EXPECT_FALSE(types->IsSelected(other));
    EXPECT_TRUE(types->IsSelected(first));
    filter->Hide();
    filter->Destroy();
    Settle(10);
}

// The season of BET PER: the observer's estimates over two years, faint near
// each primary minimum of the shipped elements.
class ExploreTest : public BrowserTest
{
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        m_algol = NewStar("BET PER").Harvard("0301+40").Type("EA/SD").Add();
        // These must equal the shipped elements of the star, since the phase test expects the same
        // numbers in the panel's fields.
        const double epoch = 2445641.5135, period = 2.8673043;
        std::vector<Observation> season;
        for (int i = 0; i < 400; ++i)
        {
            Observation o;
            o.type = OBS_VISUAL;
            o.star = m_algol;
            // A step of 1.618 days does not fit the period, so 400 estimates spread over the
            // cycle, over about 646 days.
            o.jd = Local(2022, 9, 1, 21) + i * 1.618;
            const double cycles = (o.jd - epoch) / period;
            // Taking away the floor gives a phase from 0 up to 1, also for dates before the epoch.
            const double phase = cycles - std::floor(cycles);
            // The distance to the nearer minimum, before or after: phase 0.98 is 0.02 of a cycle
            // away, or about 1.4 hours.
            const double fromMinimum = std::min(phase, 1 - phase) * period * 24;  // hours
            // Rises from 3.3 at the minimum to 2.3 five hours away, then jumps to the constant
            // 2.1.
            o.magnitude = fromMinimum < 5 ? 3.3 - fromMinimum * 0.2 : 2.1;
            o.magnitudePrecision = 1;
            o.uncertain = i % 9 == 0;
            o.scope = m_reflector;
            o.comparison = "21,30";
            o.remarks = i == 0 ? "first" : "";
            season.push_back(o);
        }
        ASSERT_GT(ObservationDb::Get().InsertMany(season), 0);
        FilterProfiles::Write("Algol", "0|5|0|BET PER|");
        // Written before Open, which then lists this star alone and makes it the one plotted.
        VConfig::Get().Write(cfg::DateSelect, static_cast<long>(CHOICE_FIRST_PROFILE));
        Open();
        m_dialog->SetSize(1000, 800);
        m_dialog->ShowLightCurve(true);
        SelectRow(10);
        Settle(5);
        m_plot = m_dialog->GetPlot();
        m_panel = m_dialog->GetLightCurvePanel();
        // The plot has drawn once: the mapping is the one on screen.
        for (int i = 0; i < 50 && m_plot->GetMapping().area.width == 0; ++i)
        {
            // Refresh only asks for painting; Update has it done now. Until the plot has drawn,
            // its area has width 0 and no pixel can be worked out, so this is tried up to 50
            // times.
            m_plot->Refresh();
            m_plot->Update();
            Settle();
        }
    }

    void Wheel(const wxPoint& at, int rotation, bool shift = false)
    {
        wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
        wheel.SetPosition(at);
        wheel.m_wheelRotation = rotation;
        // A rotation of 120 with this delta is one notch of the wheel.
        wheel.m_wheelDelta = 120;
        wheel.SetShiftDown(shift);
        m_plot->ProcessWindowEvent(wheel);
        Settle();
    }

    void Mouse(wxEventType type, const wxPoint& at, bool left)
    {
        wxMouseEvent event(type);
        event.SetPosition(at);
        // On a motion event this tells a drag, with the button held, from mere hovering.
        event.m_leftDown = left;
        m_plot->ProcessWindowEvent(event);
        Settle();
    }

    void Key(int code)
    {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        m_plot->ProcessWindowEvent(key);
        Settle();
    }

    // The pixel of an observation's point, as the plot drew it last.
    wxPoint PixelOf(const Observation& o) const
    {
        // Valid for the last drawing only, so let the plot settle after a zoom or a change of
        // options before asking.
        const PlotMapping& mapping = m_plot->GetMapping();
        return wxPoint(mapping.ColumnOf(o.jd), mapping.RowOf(o.magnitude));
    }

    int m_algol = -1;
    // This and the panel belong to the dialog and are gone once it is destroyed.
    VPlotCtrl* m_plot = nullptr;
    LightCurvePanel* m_panel = nullptr;
};

TEST_F(ExploreTest, WheelDragKeysAndDoubleClick)
{
    ASSERT_EQ(m_dialog->GetPlottedStar(), "BET PER");
    const PlotView home = m_plot->GetView();
    const PlotMapping mapping = m_plot->GetMapping();
    ASSERT_GT(mapping.area.width, 200);
    // A quarter of the way across and not the middle, so that zooming about the pointer can be
    // told from zooming about the centre.
    const wxPoint at(mapping.area.x + mapping.area.width / 4, mapping.area.y + mapping.area.height / 2);
    const double under = AxisValueAt(home.x, mapping.XFractionOf(at.x));

    Wheel(at, 120);
    const PlotView zoomed = m_plot->GetView();
    EXPECT_NEAR(zoomed.x.max - zoomed.x.min, (home.x.max - home.x.min) / 2, 1e-6);
    // The date under the pointer must stay where it was. The mapping from before the zoom still
    // serves, because the plot's area has not changed.
    EXPECT_NEAR(AxisValueAt(zoomed.x, mapping.XFractionOf(at.x)), under, 1e-6);
    EXPECT_DOUBLE_EQ(zoomed.y.min, home.y.min);
    Screenshot(*m_dialog, "explore-zoomed");

    Wheel(at, 120, true);  // Shift: the magnitudes
    EXPECT_NEAR(m_plot->GetView().y.max - m_plot->GetView().y.min, (home.y.max - home.y.min) / 2, 1e-9);

    // Dragging a tenth of the width to the right shows earlier dates.
    const PlotView before = m_plot->GetView();
    const int tenth = m_plot->GetMapping().area.width / 10;
    Mouse(wxEVT_LEFT_DOWN, at, true);
    Mouse(wxEVT_MOTION, at + wxPoint(tenth, 0), true);
    Mouse(wxEVT_LEFT_UP, at + wxPoint(tenth, 0), false);
    // The tenth was cut to whole pixels, so the expected shift uses tenth / width and not exactly
    // 0.1.
    EXPECT_NEAR(m_plot->GetView().x.min, before.x.min - (before.x.max - before.x.min) * tenth / m_plot->GetMapping().area.width, 1e-6);

    Mouse(wxEVT_LEFT_DCLICK, at, false);
    // Both axes had been zoomed, so the double click is checked on the dates and on the
    // magnitudes.
    EXPECT_DOUBLE_EQ(m_plot->GetView().x.min, home.x.min);
    EXPECT_DOUBLE_EQ(m_plot->GetView().y.max, home.y.max);

    Key('+');
    EXPECT_NEAR(m_plot->GetView().x.max - m_plot->GetView().x.min, (home.x.max - home.x.min) / 2, 1e-6);
    Key(WXK_RIGHT);
    EXPECT_GT(m_plot->GetView().x.min, home.x.min);
    Key('-');
    Key(WXK_HOME);
    EXPECT_DOUBLE_EQ(m_plot->GetView().x.min, home.x.min);
}

TEST_F(ExploreTest, CalendarAxisHoverAndClick)
{
    LightCurveOptions options = LightCurveOptions::ForBrowser();
    options.calendar = true;
    options.Save();
    // The panel is already open, so saving alone would not reach it.
    m_panel->ApplyOptions();
    Settle();
    const wxArrayString labels = m_plot->GetXAxis().GetTickLabels();
    ASSERT_FALSE(labels.empty());
    EXPECT_TRUE(labels.Index("2023-01") != wxNOT_FOUND || labels.Index("2023") != wxNOT_FOUND) << labels[0];
    for (const wxString& label : labels)
        EXPECT_TRUE(label.Matches("20?" "?") || label.Matches("20?" "?-?" "?")) << label;
    Screenshot(*m_dialog, "explore-calendar");

    // Hovering the first observation tells of it; clicking it selects its row.
    const ObservationList& curve = m_panel->GetObservations();
    // SetUp gave the remark "first" to one observation only, so the search ends on it wherever it
    // stands in the curve.
    size_t first = 0;
    while (curve[first].remarks != "first")
        ++first;
    const Observation o = curve[first];
    const wxString text = m_panel->PointText(PixelOf(o));
    EXPECT_TRUE(text.Contains(ObservationDateText(o.jd, false))) << text;
    // The colon marks an uncertain estimate; index 0 is one, since every ninth is.
    EXPECT_TRUE(text.Contains("BET PER  2.1:")) << text;
    EXPECT_TRUE(text.Contains("21,30")) << text;
    EXPECT_TRUE(text.Contains("first")) << text;
    EXPECT_EQ(m_panel->PointText(wxPoint(1, 1)), "");

    // Press and release on the same pixel make a click. Any way between them would make it a drag.
    Mouse(wxEVT_LEFT_DOWN, PixelOf(o), true);
    Mouse(wxEVT_LEFT_UP, PixelOf(o), false);
    EXPECT_EQ(SelectedId(), o.id);
    EXPECT_TRUE(m_plot->HasMarkedPoint());
    EXPECT_DOUBLE_EQ(m_plot->GetMarkedX(), o.jd);

    // Selecting a row marks its point.
    SelectRow(20);
    wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, VBrowserDlg::ID_LIST);
    selected.SetEventObject(m_dialog->GetList());
    m_dialog->GetList()->ProcessWindowEvent(selected);
    EXPECT_DOUBLE_EQ(m_plot->GetMarkedX(), m_dialog->GetObservations()[20].jd);
}

TEST_F(ExploreTest, PhaseViewPutsTheMinimaAtPhaseZero)
{
    auto* period = dynamic_cast<wxTextCtrl*>(m_dialog->FindWindow(LightCurvePanel::ID_PERIOD));
    auto* epoch = dynamic_cast<wxTextCtrl*>(m_dialog->FindWindow(LightCurvePanel::ID_EPOCH));
    EXPECT_EQ(period->GetValue(), "2.8673043");
    EXPECT_EQ(epoch->GetValue(), "2445641.5135");
    ASSERT_TRUE(m_panel->ShowPhase(true));
    Settle();
    // The view is one and a half cycles wide, from -0.25 to 1.25, so the minimum at phase 0 and
    // its repeat at 1 are both seen whole.
    EXPECT_DOUBLE_EQ(m_plot->GetView().x.min, -0.25);
    EXPECT_DOUBLE_EQ(m_plot->GetView().x.max, 1.25);
    int faint = 0;
    for (int i = 0; i < m_panel->GetCount(); ++i)
    {
        const VPlotData point = m_panel->GetData(i);
        EXPECT_GE(point.x, -0.25);
        EXPECT_LE(point.x, 1.25);
        if (point.y > 2.5)
        {
            ++faint;
            const double fromZero = std::min(std::fabs(point.x), std::fabs(point.x - 1));
            // Fainter than 2.5 means less than 4 hours from a minimum, about 0.058 of the
            // 68.8-hour period. The bound of 0.08 leaves some room.
            EXPECT_LT(fromZero, 0.08) << point.x;
        }
    }
    EXPECT_GT(faint, 10);
    // The eclipsing star's minima are marked at phase 0 and its repeat.
    EXPECT_EQ(m_plot->GetMinimumLines(), (std::vector<double>{0, 1}));
    Screenshot(*m_dialog, "explore-phase");

    // Another period folds again; one that is no number keeps the view.
    period->ChangeValue("2.8673");
    ASSERT_TRUE(m_panel->ShowPhase(true));
    wxTEST_DIALOG(
        {
            period->ChangeValue("zero");
            EXPECT_FALSE(m_panel->ShowPhase(true));
        },
        ExpectMessageHolding("needs a period", "Light Curve"));
    // The refused period must leave the phase view as it was, not fall back to dates.
    EXPECT_TRUE(m_panel->ShowsPhase());
    ASSERT_TRUE(m_panel->ShowPhase(false));
    EXPECT_EQ(m_panel->GetCount(), 400);
    EXPECT_TRUE(m_plot->GetMinimumLines().empty());
}

TEST_F(ExploreTest, OverlayAndExports)
{
    const wxString folder = wxFileName::CreateTempFileName("explore");
    // CreateTempFileName makes a file to reserve the name. It has to go before a folder can take
    // the same name.
    wxRemoveFile(folder);
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    const wxString download = folder + "/aavso.csv";
    {
        // The braces close the file before AddOverlay reads it.
        wxFFile file(download, "w");
        file.Write("JD,Magnitude,Uncertainty,HQuncertainty,Band,Observer Code,Comment Code(s),Comp Star 1\n"
                   "2459900.5,2.2,,,Vis.,ABC,,\n"
                   "2459901.5,<3.0,,,Vis.,ABC,,\n"
                   "2459902.5,3.25:,0.05,,V,XYZ,,\"21,30\"\n"
                   "not a line\n");
    }
    ASSERT_TRUE(m_panel->AddOverlay(download));
    // Three lines hold observations: an estimate, a limit and an uncertain measurement. The line
    // that is not one is passed over without failing the whole file.
    EXPECT_EQ(m_panel->OverlayCount(), 3u);
    EXPECT_EQ(m_panel->GetCount(), 403);
    Screenshot(*m_dialog, "explore-overlay");
    wxTEST_DIALOG(EXPECT_FALSE(m_panel->AddOverlay(folder + "/missing.csv")),
                  ExpectMessageHolding("Cannot read", "Light Curve"));
    EXPECT_EQ(m_panel->OverlayCount(), 3u);
    // Another star's file is refused: the overlay stays.
    const wxString other = folder + "/other.csv";
    // The temporary file object closes at the end of this statement, so the text is on disk before
    // the file is read.
    wxFFile(other, "w").Write("JD,Magnitude,Uncertainty,HQ,Band,Observer Code,Star Name\n2459900.5,9.1,,,Vis.,ABC,U GEM\n");
    wxTEST_DIALOG(EXPECT_FALSE(m_panel->AddOverlay(other)),
                  ExpectMessageHolding("holds observations of U GEM, not of BET PER", "Light Curve"));
    EXPECT_EQ(m_panel->OverlayCount(), 3u);

    ASSERT_TRUE(m_panel->ExportPlot(folder + "/curve.png", wxSize(900, 500)));
    wxImage png;
    ASSERT_TRUE(png.LoadFile(folder + "/curve.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetSize(), wxSize(900, 500));
    ASSERT_TRUE(m_panel->ExportPlot(folder + "/curve.svg", wxSize(800, 400)));
    wxXmlDocument svg;
    // Loading it as XML shows that the exported drawing is well formed, which a look at the file's
    // size would not.
    ASSERT_TRUE(svg.Load(folder + "/curve.svg"));
    EXPECT_EQ(svg.GetRoot()->GetName(), "svg");

    // The list as CSV: a header and a line for each row.
    ASSERT_TRUE(m_dialog->ExportList(folder + "/list.csv", false));
    wxString csv;
    wxFFile(folder + "/list.csv").ReadAll(&csv, wxConvUTF8);
    // Cutting off the last line break keeps the split from adding an empty line, which would upset
    // the count below.
    const wxArrayString lines = wxSplit(csv.BeforeLast('\n'), '\n');
    ASSERT_EQ(lines.size(), m_dialog->GetObservations().size() + 1);
    EXPECT_TRUE(lines[0].StartsWith(
        "JD,Star,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks"));
    EXPECT_TRUE(lines[1].Contains(",Vis.,")) << lines[1];
    wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
}

TEST_F(MainFrameTest, BrowseCommandAndToolOpenTheBrowser)
{
    EXPECT_TRUE(m_frame->GetToolBar()->GetToolEnabled(ID_BROWSE));
    EXPECT_TRUE(m_frame->GetMenuBar()->IsEnabled(ID_BROWSE));
    wxTEST_DIALOG(
        {
            wxCommandEvent browse(wxEVT_MENU, ID_BROWSE);
            m_frame->ProcessWindowEvent(browse);
        },
        ExpectDialog<VBrowserDlg>([](VBrowserDlg* browser) {
            // The command waits for the dialog to end, so the expectation closes it with its own
            // button and passes on the code that sets.
            Click(*browser, wxID_CLOSE);
            return browser->GetReturnCode();
        }));
}
}  // namespace

TEST_F(BrowserTest, ObservationsOfStarsNotInTheCatalogueAreShownAndMarked)
{
    // The star of the last observation, which last night lists.
    const int star = m_stars[static_cast<size_t>((LogSize - 1) % StarCount)];
    ASSERT_EQ(db::Modify("update star set source='I', harvard='' where id=?1",
                         [&](wxSQLite3Statement& st) { st.Bind(1, star); }),
              1);
    VConfig::Get().Write(cfg::DateSelect, static_cast<long>(DATE_LAST_NIGHT));
    Open();
    myOBListCtrl* list = m_dialog->GetList();
    const ObservationList& rows = m_dialog->GetObservations();
    long imported = -1;
    long other = -1;
    // Keeps the last row of each kind. The 13 rows of the night are of 13 different stars, so
    // there is one row of the changed star.
    for (size_t i = 0; i < rows.size(); ++i)
        (rows[i].star == star ? imported : other) = static_cast<long>(i);
    ASSERT_GE(imported, 0);
    ASSERT_GE(other, 0);
    EXPECT_EQ(list->GetItemText(imported, COLUMN_DESIGNATION), "(not in catalogue)");
    EXPECT_EQ(list->GetItemText(other, COLUMN_DESIGNATION), rows[static_cast<size_t>(other)].harvard);
    EXPECT_NE(list->GetItemTextColour(imported), list->GetItemTextColour(other));

    // The changed star comes first, so the second pass also shows that its note disappears from
    // the tooltip when another row is selected.
    for (const long row : {imported, other})
    {
        SelectRow(row);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, VBrowserDlg::ID_LIST);
        selected.SetEventObject(list);
        selected.m_itemIndex = row;
        list->ProcessWindowEvent(selected);
        const wxString tip = list->GetToolTipText();
        EXPECT_EQ(tip.Contains("is not in the catalogue yet"), row == imported) << tip;
    }
}
