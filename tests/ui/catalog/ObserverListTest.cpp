// The Observer List in both modes: choosing, adding and deleting observers.
#include "support/NewObservation.h"
#include "support/UiTestSupport.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/wxProperties.h"
#include "catalog/ui/wxGeneralEntry.h"
#include "catalog/ui/wxObserver.h"
#include "catalog/ui/wxObserverList.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace
{
// The entry dialog answered with `text` and OK.
ExpectDialog<wxGeneralEntry> TypeCode(const wxString& text)
{
    // The lambda runs later, once the entry dialog is up, so it holds its own copy of the text
    // instead of a reference to the parameter.
    return ExpectDialog<wxGeneralEntry>([text](wxGeneralEntry* entry) {
        EXPECT_EQ(entry->GetTitle(), "Add new observer");
        // ChangeValue sets the text without sending a text event, so the dialog has to read the
        // box when OK is pressed.
        static_cast<wxTextCtrl*>(entry->FindWindow(wxGeneralEntry::ID_TEXT))->ChangeValue(text);
        return Click(entry, wxID_OK);
    });
}

// The Observer properties notebook closed with `button`; its code box must be read-only.
ExpectDialog<wxProperties> Notebook(int button, const wxString& code)
{
    // The checks run while the notebook is open. During that time the observer being added is
    // already the current one, so GetCurrentObserver() must return the new code here, although the
    // Add test expects the earlier observer back afterwards.
    return ExpectDialog<wxProperties>([button, code](wxProperties* notebook) {
        EXPECT_EQ(notebook->GetTitle(), "Observer properties");
        EXPECT_EQ(GetCurrentObserver(), code);
        // The front page is the one with the code box, and the search starts from that page.
        auto* box = static_cast<wxTextCtrl*>(notebook->GetPages().front()->FindWindow(wxObserver::ID_CODE));
        EXPECT_EQ(box->GetValue(), code);
        EXPECT_FALSE(box->IsEditable());
        return Click(notebook, button);
    });
}

// The delete question, answered.
ExpectDialog<wxMessageDialog> DeleteQuestion(int answer)
{
    return ExpectMessage("Do you really want to delete this observer and his observations?", "Observers", answer);
}

// Works on a real main frame with an Observer List shown on top of it. A test first calls
// Observers() to fill the settings and the databases, then Open(), and then clicks the buttons of
// the list. Results are read back from the settings, the two databases and the frame's title,
// because a change of observer has to reach all of these.
class ObserverListTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // Destroy() runs on both sides of a test, so the object behind ObservationDb::Get() is not
        // carried over from one test to the next.
        ObservationDb::Destroy();
    }
    void TearDown() override
    {
        // The pointer is still null when a test stopped before Open(). The list is a child of the
        // main frame, so it goes before the base class tears down.
        if (m_list)
            m_list->Destroy();
        ObservationDb::Destroy();
        MainFrameTest::TearDown();
    }

    // Observers of `users`, each with an observation and the naked eye; `current` is current.
    void Observers(const wxString& users, const wxString& current)
    {
        // The setting holds the codes run together without separators, three characters for each.
        // "GHIABCDEF" is therefore cut at 0, 3 and 6 into GHI, ABC and DEF; the length must be a
        // multiple of three.
        VConfig::Get().Write(cfg::Users, users);
        for (size_t at = 0; at < users.length(); at += 3)
        {
            const wxString code = users.Mid(at, 3);
            VConfig::Get().Write(cfg::UserName(code), "Name of " + code);
            NewObservation().Observer(code).Add();
            // A result of 1 says that the naked eye was added just now; it is 0 for an observer
            // who has it already. A failing ASSERT leaves this helper but not the test that called
            // it.
            ASSERT_EQ(VScopeDb::Get().EnsureNakedEye(code), 1);
        }
        // Comes last, when the code is already listed and has its name, observation and
        // instrument.
        m_frame->SetObserver(current, true);
    }

    // Shows the list without a modal loop, so the test keeps control and can click and check in
    // turn. The yield lets pending events run before the first check.
    void Open(bool selectionMode = false)
    {
        m_list = new wxObserverList(m_frame, selectionMode);
        m_list->Show();
        wxYield();
    }
    wxListBox* List() { return m_list->GetList(); }
    // Puts a semicolon after every code, so one comparison covers the content, the number and the
    // order of the entries: three observers give "ABC;DEF;GHI;", an empty list gives an empty
    // string.
    wxString Listed()
    {
        wxString text;
        for (const wxString& code : List()->GetStrings())
            text += code + ";";
        return text;
    }
    wxButton* Button(int id) { return static_cast<wxButton*>(m_list->FindWindow(id)); }

    wxObserverList* m_list = nullptr;
};
}  // namespace

TEST_F(ObserverListTest, ListsTheObserversSortedWithTheLastUsedSelected)
{
    // The codes are stored out of order on purpose: the setting keeps GHI first, while the list
    // has to show ABC first.
    Observers("GHIABCDEF", "DEF");
    Open();
    EXPECT_EQ(m_list->GetTitle(), "Observer List");
    EXPECT_EQ(Listed(), "ABC;DEF;GHI;");
    EXPECT_EQ(List()->GetStringSelection(), "DEF");
    EXPECT_EQ(Button(wxObserverList::ID_ADD)->GetLabel(), "&Add");
    EXPECT_TRUE(Button(wxObserverList::ID_DELETE)->IsShown());

    // OK in management mode makes the chosen observer current.
    List()->SetStringSelection("GHI");
    // Click returns the code the dialog ended with, so this checks both that OK closed the list
    // and how.
    EXPECT_EQ(Click(m_list, wxID_OK), wxID_OK);
    EXPECT_EQ(GetCurrentObserver(), "GHI");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "GHI");
    EXPECT_TRUE(m_frame->GetTitle().EndsWith(" (GHI)"));
}

TEST_F(ObserverListTest, SelectionModeOffersOkAndCloseOnly)
{
    Observers("ABCDEF", "ABC");
    VConfig::Get().Write(cfg::LastUser, "XYZ");  // not listed: the first entry is selected
    Open(true);
    EXPECT_EQ(List()->GetStringSelection(), "ABC");
    // The same button, still found under ID_ADD, serves as Close in selection mode and ends the
    // list with wxID_CANCEL instead of opening the entry.
    EXPECT_EQ(Button(wxObserverList::ID_ADD)->GetLabel(), "&Close");
    EXPECT_FALSE(Button(wxObserverList::ID_DELETE)->IsShown());
    EXPECT_EQ(Click(m_list, wxObserverList::ID_ADD), wxID_CANCEL);

    // The closed list has not been destroyed, so the same object can be used again for the OK
    // case.
    List()->SetStringSelection("DEF");
    EXPECT_EQ(Click(m_list, wxID_OK), wxID_OK);
    // In this mode the list just reports the choice through GetChosen(). ABC stays current even
    // after OK on DEF.
    EXPECT_EQ(m_list->GetChosen(), "DEF");
    // The caller at start-up makes the choice current.
    EXPECT_EQ(GetCurrentObserver(), "ABC");
}

TEST_F(ObserverListTest, DeletingTheCurrentObserverMakesTheNextOneCurrent)
{
    // DEF stands in the middle, so the expected successor GHI differs from the first entry ABC.
    Observers("ABCDEFGHI", "DEF");
    Open();
    // wxTEST_DIALOG runs the click and answers the modal dialogs it opens, in the order given; an
    // expected dialog that does not appear fails the test.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_DELETE), DeleteQuestion(wxYES));

    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABCGHI");
    EXPECT_EQ(Listed(), "ABC;GHI;");
    EXPECT_EQ(List()->GetStringSelection(), "GHI");
    EXPECT_EQ(GetCurrentObserver(), "GHI");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "GHI");
    EXPECT_TRUE(m_frame->GetTitle().EndsWith(" (GHI)"));
    // The personal settings of the deleted observer go as a whole group, not just his code in the
    // list of users.
    EXPECT_FALSE(VConfig::Get().HasGroup("User/DEF"));
    EXPECT_EQ(ObservationDb::Get().Count("DEF"), 0);
    EXPECT_TRUE(VScopeDb::Get().List(ScopeFilter::All, "DEF").empty());
    // The neighbour keeps his one observation, which shows that the deletion was limited to DEF.
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 1);
    EXPECT_TRUE(m_list->IsShown());
}

TEST_F(ObserverListTest, DeletingAnotherObserverKeepsTheCurrentOne)
{
    Observers("ABCDEFGHI", "GHI");
    Open();
    // Selects an observer other than the current one, since Delete works on the selection and not
    // on the current observer.
    List()->SetStringSelection("ABC");
    // No keeps everything.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_DELETE), DeleteQuestion(wxNO));
    EXPECT_EQ(Listed(), "ABC;DEF;GHI;");

    // After the No the selection is still ABC, so the second click asks about the same observer
    // and it is ABC that disappears.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_DELETE), DeleteQuestion(wxYES));
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "DEFGHI");
    // The selection returns to the current observer GHI, not to DEF, which followed the deleted
    // entry.
    EXPECT_EQ(List()->GetStringSelection(), "GHI");
    EXPECT_EQ(GetCurrentObserver(), "GHI");
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
}

TEST_F(ObserverListTest, DeletingTheOnlyObserverLeavesNobody)
{
    Observers("ABC", "ABC");
    Open();
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_DELETE), DeleteQuestion(wxYES));
    EXPECT_TRUE(List()->IsEmpty());
    // With an empty list there is nobody to choose, so OK must be disabled.
    EXPECT_FALSE(Button(wxID_OK)->IsEnabled());
    EXPECT_EQ(GetCurrentObserver(), "");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "");
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "");
    // Without an observer the title ends in plain "Observations", with no code in brackets after
    // it.
    EXPECT_TRUE(m_frame->GetTitle().EndsWith("Observations")) << m_frame->GetTitle();
}

TEST_F(ObserverListTest, AddStoresTheUpperCasedCodeAfterTheNotebook)
{
    Observers("ABC", "ABC");
    Open();
    // Two dialogs follow one click: first the entry, then the notebook. The entry gets "xyz" but
    // the notebook is expected to show "XYZ", so the code is put in upper case before the notebook
    // opens.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_ADD), TypeCode("xyz"), Notebook(wxID_OK, "XYZ"));
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABCXYZ");
    EXPECT_EQ(Listed(), "ABC;XYZ;");
    EXPECT_EQ(List()->GetStringSelection(), "XYZ");
    // The naked eye is the new observer's first instrument.
    const std::vector<VScope> scopes = VScopeDb::Get().List(ScopeFilter::All, "XYZ");
    // Has to be an ASSERT, because the next line reads the first element and an empty vector has
    // none.
    ASSERT_EQ(scopes.size(), 1u);
    EXPECT_EQ(scopes[0].name, "n/e");
    // The observer current before is current again.
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_TRUE(m_frame->GetTitle().EndsWith(" (ABC)"));
}

TEST_F(ObserverListTest, AddCancelledOrExistingAddsNothing)
{
    Observers("ABC", "ABC");
    Open();
    // The code was accepted by the entry, but Cancel in the notebook must undo the whole Add: no
    // listed code, no change of the current observer and no naked eye left behind for XYZ.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_ADD), TypeCode("XYZ"), Notebook(wxID_CANCEL, "XYZ"));
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABC");
    EXPECT_EQ(Listed(), "ABC;");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_TRUE(VScopeDb::Get().List(ScopeFilter::All, "XYZ").empty());

    // A listed code, in any case, is ignored without a message and without the notebook.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_ADD), TypeCode("abc"));
    EXPECT_EQ(Listed(), "ABC;");

    // Cancelling the entry ends the Add.
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_ADD),
                  ExpectDialog<wxGeneralEntry>([](wxGeneralEntry* entry) { return Click(entry, wxID_CANCEL); }));
    EXPECT_EQ(Listed(), "ABC;");
}

TEST_F(ObserverListTest, AddAfterDeletingEveryoneEnablesOk)
{
    Observers("ABC", "ABC");
    Open();
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_DELETE), DeleteQuestion(wxYES));
    // Makes sure that OK really was disabled, otherwise the later check for an enabled button
    // would prove nothing.
    ASSERT_FALSE(Button(wxID_OK)->IsEnabled());
    wxTEST_DIALOG(Click(m_list, wxObserverList::ID_ADD), TypeCode("NEW"), Notebook(wxID_OK, "NEW"));
    EXPECT_TRUE(Button(wxID_OK)->IsEnabled());
    // Adding restores whoever was current before, and here that was nobody. NEW becomes current
    // only through the OK that follows.
    EXPECT_EQ(GetCurrentObserver(), "");
    EXPECT_EQ(Click(m_list, wxID_OK), wxID_OK);
    EXPECT_EQ(GetCurrentObserver(), "NEW");
}
