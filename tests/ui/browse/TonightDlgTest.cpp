// The Tonight dialog driven as the observer would: the list of the night,
// sorting, Enter on a star, and the night mode over it.
#include "browse/ui/TonightDlg.h"

#include "app/ConfigKeys.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/NightMode.h"
#include "entry/ui/ObservationDlg.h"
#include "support/DataArchiveFixture.h"
#include "support/NewObservation.h"
#include "support/NewStar.h"
#include "support/UiTestSupport.h"

#include <wx/datectrl.h>
#include <wx/listctrl.h>
#include <wx/spinctrl.h>

namespace
{
// Checks the Tonight dialog against three stars with one observation each, seen from a fixed place
// on a fixed night. SetUp stores the observer, the coordinates and the observations before it
// builds the dialog, then sets the date and has the list computed. The tests send list events
// straight to the controls and read the cells back. Night mode is global and the dialog belongs to
// the fixture, so TearDown ends both. The last test uses the plain base fixture and cleans up
// after itself.
class TonightDlgTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        SetCurrentObserver("ABC");
        VConfig::Get().Write(cfg::UserLongitude("ABC"), wxString("E19.0"));
        VConfig::Get().Write(cfg::UserLatitude("ABC"), wxString("+47.5"));
        // The three dates fall in December 2026 and on 5 and 13 January 2027, so R CAR has waited
        // longest, then SS CYG, then BET PER.
        NewObservation(NewStar("R CAR").Type("M").Add()).Jd(2461380.3).Magnitude(8.5).Add();
        NewObservation(NewStar("SS CYG").Type("UGSS").Add()).Jd(2461411.4).Magnitude(11.9).Add();
        NewObservation(NewStar("BET PER").Type("EA/SD").Add()).Jd(2461419.4).Magnitude(2.2).Add();
        m_dialog = new TonightDlg(m_frame);
        auto* date = dynamic_cast<wxDatePickerCtrl*>(m_dialog->FindWindow(TonightDlg::ID_DATE));
        date->SetValue(wxDateTime(14, wxDateTime::Jan, 2027));
        // Setting the picker from code sends no date event, so the list has to be recomputed by
        // hand.
        m_dialog->Recompute();
        m_dialog->Show();
        Settle();
    }

    void TearDown() override
    {
        m_dialog->Destroy();
        // TearDown also runs after a failed ASSERT, so the red look cannot leak into the next
        // test.
        SetNightMode(false);
        MainFrameTest::TearDown();
    }

    wxListCtrl* List(int id) const { return dynamic_cast<wxListCtrl*>(m_dialog->FindWindow(id)); }

    wxString Cell(long row, TonightColumn column) const
    {
        return List(TonightDlg::ID_STARS)->GetItemText(row, static_cast<int>(column));
    }

    DataArchiveFixture m_archive{env.Path("archive")};
    TonightDlg* m_dialog = nullptr;
};
} // namespace

TEST_F(TonightDlgTest, TheObserversStarsComeWithTheirWindowsLongestUnobservedFirst)
{
    wxListCtrl* stars = List(TonightDlg::ID_STARS);
    ASSERT_EQ(3, stars->GetItemCount());
    EXPECT_EQ("SS CYG", Cell(0, TonightColumn::Star));
    EXPECT_EQ("BET PER", Cell(1, TonightColumn::Star));
    // Age alone would put R CAR first. From latitude +47.5 a star south of about -42.5 (47.5 - 90)
    // does not rise, and such stars go last.
    EXPECT_EQ("R CAR", Cell(2, TonightColumn::Star));  // never up at Budapest
    EXPECT_EQ("not up", Cell(2, TonightColumn::Window));
    EXPECT_EQ("7.70 - 12.40 V", Cell(0, TonightColumn::Range));
    EXPECT_EQ("12", Cell(0, TonightColumn::LastEstimate));  // stored without decimals
    // BET PER's minimum of the evening, in its own tab.
    wxListCtrl* minima = List(TonightDlg::ID_MINIMA);
    ASSERT_EQ(1, minima->GetItemCount());
    EXPECT_EQ("BET PER", minima->GetItemText(0, 1));

    // A click on a heading sorts by it; the stars not up stay last.
    wxListEvent click(wxEVT_LIST_COL_CLICK, TonightDlg::ID_STARS);
    click.SetEventObject(stars);
    click.m_col = static_cast<int>(TonightColumn::Star);
    stars->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ("BET PER", Cell(0, TonightColumn::Star));
    EXPECT_EQ("SS CYG", Cell(1, TonightColumn::Star));
    // By name alone R CAR would stand between the other two, so this row proves that the stars not
    // up are kept apart.
    EXPECT_EQ("R CAR", Cell(2, TonightColumn::Star));
}

TEST_F(TonightDlgTest, EnterOnAStarOpensTheEntryDialogOnIt)
{
    wxListCtrl* stars = List(TonightDlg::ID_STARS);
    wxListEvent enter(wxEVT_LIST_ITEM_ACTIVATED, TonightDlg::ID_STARS);
    enter.SetEventObject(stars);
    enter.m_itemIndex = 0;
    wxString shown;
    wxTEST_DIALOG(stars->GetEventHandler()->ProcessEvent(enter),
                  ExpectDialog<ObservationDlg>([&](ObservationDlg* entry) {
                      // The test hook answers in place of ShowModal, so the dialog never
                      // initialises itself and its fields must be filled here before the star is
                      // read.
                      entry->InitDialog();
                      shown = dynamic_cast<wxTextCtrl*>(entry->FindWindow(ObservationDlg::ID_STAR))->GetValue();
                      return static_cast<int>(wxID_CANCEL);
                  }));
    EXPECT_EQ("SS CYG", shown);
}

TEST_F(TonightDlgTest, NightModeTurnsTheDialogRedOnBlackAndBack)
{
    wxWindow* list = List(TonightDlg::ID_STARS);
    // Must be read before the mode goes on, as the last check compares against it.
    const wxColour dayBackground = m_dialog->GetBackgroundColour();
    InstallNightMode();
    SetNightMode(true);
    EXPECT_TRUE(VConfig::Get().Read(cfg::NightMode));
    for (wxWindow* window : {static_cast<wxWindow*>(m_dialog), list})
    {
        const wxColour back = window->GetBackgroundColour(), text = window->GetForegroundColour();
        // Limits, not exact colours: a background of (20, 0, 0) passes with 20, white fails with
        // 765. The channels add up as int, so the sum cannot wrap.
        EXPECT_LT(back.Red() + back.Green() + back.Blue(), 90) << window->GetName();
        EXPECT_GT(text.Red(), 200) << window->GetName();
        EXPECT_LT(text.Green() + text.Blue(), 100) << window->GetName();
    }
    // A window made while it is on takes the look as it is shown.
    auto* later = new wxDialog(m_frame, wxID_ANY, "later");
    later->Show();
    Settle();
    EXPECT_GT(later->GetForegroundColour().Red(), 200);
    later->Destroy();

    SetNightMode(false);
    EXPECT_EQ(dayBackground, m_dialog->GetBackgroundColour());
}

TEST_F(TonightDlgTest, SizeAndChoicesAreKeptForTheNextShowing)
{
    m_dialog->SetSize(m_dialog->FromDIP(wxSize(1111, 777)));
    auto* altitude = dynamic_cast<wxSpinCtrl*>(m_dialog->FindWindow(TonightDlg::ID_ALTITUDE));
    altitude->SetValue(33);
    // A spin control set from code sends no event either, so the new altitude is applied by this
    // call.
    m_dialog->Recompute();
    m_dialog->Destroy();
    Settle();  // a shown dialog goes at the next idle time
    // Replaces the pointer to the destroyed dialog, so TearDown destroys this one.
    m_dialog = new TonightDlg(m_frame);
    EXPECT_EQ(m_dialog->FromDIP(wxSize(1111, 777)), m_dialog->GetSize());
    EXPECT_EQ(33, dynamic_cast<wxSpinCtrl*>(m_dialog->FindWindow(TonightDlg::ID_ALTITUDE))->GetValue());
}

// Outside the fixture: its small data archive holds no help book.
TEST_F(MainFrameTest, TonightF1OpensItsHelp)
{
    auto* dialog = new TonightDlg(m_frame);
    dialog->Show();
    Settle();
    EXPECT_EQ(HelpPageOfF1(dialog->FindWindow(TonightDlg::ID_SET)), "mn_tonight.html");
    dialog->Destroy();
}
