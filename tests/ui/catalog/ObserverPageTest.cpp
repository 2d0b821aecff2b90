// The Observer page in its notebook: personal data, renaming and refused codes.
#include "support/NewObservation.h"
#include "support/UiTestSupport.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/wxProperties.h"
#include "astro/ui/wxStation.h"
#include "catalog/Observers.h"
#include "catalog/ui/ObserverProperties.h"
#include "catalog/ui/wxObserver.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"

#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

namespace
{
// A message box checked for its text and caption, answered with `answer`.
class ObserverPageTest : public MainFrameTest
{
protected:
    // Sets up two listed observers, with ABC current and owning a name, one observation and the
    // naked eye. The tests open the notebook on ABC, change boxes, press OK and compare the
    // settings and databases with this state.
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // ABC stands second and the codes are unsorted, so a rename can be seen to replace the
        // code at its place: "DEFABC" becomes "DEFXYZ".
        VConfig::Get().Write(cfg::Users, "DEFABC");
        // DEF gets no settings of its own. The test of refused codes relies on that when it
        // expects ABC as the single group.
        VConfig::Get().Write(cfg::UserName("ABC"), "Ann Observer");
        ASSERT_TRUE(m_frame->SetObserver("ABC"));
        // No observer is named here, so the observation has to be added after ABC became current;
        // the later counts expect it under ABC.
        NewObservation().Id(1).Add();
        // Becoming current gave the observer the naked eye.
        ASSERT_EQ(VScopeDb::Get().EnsureNakedEye("ABC"), 0);
    }
    void TearDown() override
    {
        // The notebook is a child of the main frame and goes first; the pointer is null if a test
        // failed before Open().
        if (m_dialog)
            m_dialog->Destroy();
        ObservationDb::Destroy();
        MainFrameTest::TearDown();
    }

    // With `adding` the notebook is built as for a new observer, whose code box cannot be edited.
    void Open(bool adding = false)
    {
        m_dialog = new wxProperties("Observer properties", m_frame);
        // The pages must be in place before the notebook is shown. Their order matters to the
        // helpers below: page 0 holds the personal data and page 1 the station.
        AddObserverPages(*m_dialog, adding);
        m_dialog->Show();
        wxYield();
    }
    // The cast is unchecked, so `id` must belong to a text box on the first page; StationBox()
    // does the same for the second page.
    wxTextCtrl* Box(int id) { return static_cast<wxTextCtrl*>(m_dialog->GetNotebook()->GetPage(0)->FindWindow(id)); }
    wxTextCtrl* StationBox(int id)
    {
        return static_cast<wxTextCtrl*>(m_dialog->GetNotebook()->GetPage(1)->FindWindow(id));
    }
    // OK of the notebook; true when it closed.
    bool PressOk() { return Click(m_dialog, wxID_OK) == wxID_OK; }

    wxProperties* m_dialog = nullptr;
};
}  // namespace

TEST_F(ObserverPageTest, ShowsAndStoresPersonalData)
{
    Open();
    EXPECT_EQ(Box(wxObserver::ID_CODE)->GetValue(), "ABC");
    EXPECT_EQ(Box(wxObserver::ID_NAME)->GetValue(), "Ann Observer");
    EXPECT_EQ(m_dialog->GetNotebook()->GetPageText(0), "Observer");
    EXPECT_EQ(m_dialog->GetNotebook()->GetPageText(1), "Station");
    EXPECT_EQ(m_dialog->GetNotebook()->GetPageText(2), "Instruments");

    // ChangeValue sends no text event, so these values can reach the settings only by being read
    // from the boxes when OK is pressed.
    Box(wxObserver::ID_CITY)->ChangeValue("Szeged");
    Box(wxObserver::ID_EMAIL)->ChangeValue("ann@example.org");
    ASSERT_TRUE(PressOk());
    EXPECT_EQ(VConfig::Get().Read(cfg::UserCity("ABC")), "Szeged");
    EXPECT_EQ(VConfig::Get().Read(cfg::UserEmail("ABC")), "ann@example.org");
    // Saving personal data with an untouched code must leave the list of users alone and ask
    // nothing.
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
}

TEST_F(ObserverPageTest, RenameMovesTheObserverEverywhere)
{
    Open();
    // Typed in lower case, while the question and the settings below are expected to show XYZ.
    Box(wxObserver::ID_CODE)->ChangeValue("xyz");
    // The name and the longitude change together with the code, to show that both end up under the
    // new code and not in the old group.
    Box(wxObserver::ID_NAME)->ChangeValue("Ann Renamed");
    StationBox(wxStation::ID_LONGITUDE)->ChangeValue("E20.5");
    // Starts with the opposite of the expected result, so a click that never assigned it cannot
    // pass.
    bool closed = false;
    wxTEST_DIALOG(closed = PressOk(),
                  ExpectMessage("Do You really want to change observer's initials to XYZ?", "Observer Properties", wxYES));
    ASSERT_TRUE(closed);

    VConfig& config = VConfig::Get();
    EXPECT_EQ(config.Read(cfg::Users), "DEFXYZ");
    EXPECT_EQ(config.Read(cfg::LastUser), "XYZ");
    EXPECT_EQ(GetCurrentObserver(), "XYZ");
    EXPECT_TRUE(m_frame->GetTitle().EndsWith(" (XYZ)")) << m_frame->GetTitle();
    EXPECT_EQ(config.Read(cfg::UserName("XYZ")), "Ann Renamed");
    // The station page saves after the rename, into the renamed group.
    EXPECT_EQ(config.Read(cfg::UserLongitude("XYZ")), "E20.5");
    // The old group must be gone, not merely copied.
    EXPECT_FALSE(config.HasGroup("User/ABC"));
    EXPECT_EQ(ObservationDb::Get().Count("XYZ"), 1);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
    // One instrument is the naked eye from SetUp, moved to the new code without gaining a second
    // one.
    EXPECT_EQ(VScopeDb::Get().List(ScopeFilter::All, "XYZ").size(), 1u);
}

TEST_F(ObserverPageTest, RenameDeclinedKeepsTheCode)
{
    Open();
    Box(wxObserver::ID_CODE)->ChangeValue("BCD");
    bool closed = false;
    wxTEST_DIALOG(closed = PressOk(),
                  ExpectMessage("Do You really want to change observer's initials to BCD?", "Observer Properties", wxNO));
    // Declining the rename is no error: the notebook still closes, and the code box goes back to
    // the stored code.
    EXPECT_TRUE(closed);
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(Box(wxObserver::ID_CODE)->GetValue(), "ABC");
}

TEST_F(ObserverPageTest, ARenameTheDatabaseRefusesChangesNothingAndKeepsTheNotebookOpen)
{
    // The trigger makes SQLite abort any update of an instrument row. ABC owns the naked eye, so
    // the rename has at least one such row to change and is bound to fail there.
    GetDatabase().ExecuteUpdate(
        "create trigger refuse before update on instrument begin select raise(abort, 'refused'); end");
    Open();
    Box(wxObserver::ID_CODE)->ChangeValue("XYZ");
    // Starts as true because the notebook is expected to stay open and the result to become false.
    bool closed = true;
    wxTEST_DIALOG(closed = PressOk(),
                  ExpectMessage("Do You really want to change observer's initials to XYZ?", "Observer Properties",
                                wxYES),
                  ExpectMessage(RenameFailedMessage("ABC"), "Observer Properties"));
    EXPECT_FALSE(closed);
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
    // The observation is still filed under ABC, so the failure on the instruments left no
    // half-done rename behind.
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 1);
}

TEST_F(ObserverPageTest, RefusedCodesKeepTheNotebookOpenOnThePage)
{
    // Each case pairs a typed code with the message that refuses it. "AB" fails on its length of
    // two; "../" has the right length of three, so it gets as far as the check of the characters.
    const struct
    {
        const char* typed;
        const char* message;
    } cases[] = {
        // The current code in lower case counts as a change to an existing code.
        {"abc", "Initials already exist is observer list"},
        {"DEF", "Initials already exist is observer list"},
        {"AB", "Initials must be 3 character long"},
        {"../", "Initials may hold only the letters A to Z and the digits 0 to 9"},
    };
    Open();
    for (const auto& c : cases)
    {
        // Starts every round on the station page, so the later check for page 0 proves that the
        // refusal brought the user back to the code.
        m_dialog->GetNotebook()->SetSelection(1);
        Box(wxObserver::ID_CODE)->ChangeValue(c.typed);
        // The zip box gets the same text as the code, which gives every round its own value to
        // look for in the settings.
        Box(wxObserver::ID_ZIP)->ChangeValue(c.typed);
        bool closed = true;
        wxTEST_DIALOG(closed = PressOk(), ExpectMessage(c.message, "Observer Properties", wxOK));
        EXPECT_FALSE(closed) << c.typed;
        EXPECT_EQ(m_dialog->GetNotebook()->GetSelection(), 0) << c.typed;
        // Personal data are written before the code is looked at.
        EXPECT_EQ(VConfig::Get().Read(cfg::UserZip("ABC")), c.typed);
    }
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    // The refused texts reached no key: only ABC has settings.
    VConfig& config = VConfig::Get();
    // GetFirstGroup lists the groups below the current path, so the path is moved to the users'
    // settings first. It goes back to the root afterwards because the config object is shared.
    config.SetPath("/User");
    wxString group;
    long cookie = 0;
    wxString groups;
    for (bool more = config.GetFirstGroup(group, cookie); more; more = config.GetNextGroup(group, cookie))
        groups += group + ";";
    config.SetPath("/");
    EXPECT_EQ(groups, "ABC;");
}

TEST_F(ObserverPageTest, ANewObserversCodeIsFixed)
{
    Open(true);
    // The box is read-only for the user, yet ChangeValue still works on it, which is how the test
    // gets a foreign code in.
    EXPECT_FALSE(Box(wxObserver::ID_CODE)->IsEditable());
    // Even text put into the box by other means renames nothing.
    Box(wxObserver::ID_CODE)->ChangeValue("XYZ");
    // OK is pressed without any expected dialog: no question about new initials may appear.
    EXPECT_TRUE(PressOk());
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFABC");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
}
