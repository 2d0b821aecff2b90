// The choice of the observer at start-up, and the general text entry it asks with.
#include "support/UiTestSupport.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/wxProperties.h"
#include "catalog/ui/ObserverCommands.h"
#include "catalog/ui/wxGeneralEntry.h"
#include "catalog/ui/wxObserverList.h"
#include "db/VScopeDb.h"

#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

namespace
{
wxTextCtrl* EntryBox(wxGeneralEntry* entry)
{
    return static_cast<wxTextCtrl*>(entry->FindWindow(wxGeneralEntry::ID_TEXT));
}

// Leaves the caption unchecked; the first-run test looks at it once in its own answer to the
// entry.
ExpectDialog<wxGeneralEntry> TypeCode(const wxString& text)
{
    return ExpectDialog<wxGeneralEntry>([text](wxGeneralEntry* entry) {
        EntryBox(entry)->ChangeValue(text);
        return Click(entry, wxID_OK);
    });
}

// The program options and the observer's data both come up as wxProperties, so the title is what
// tells which of the two steps has been reached.
ExpectDialog<wxProperties> Notebook(const wxString& title, int button)
{
    return ExpectDialog<wxProperties>([title, button](wxProperties* notebook) {
        EXPECT_EQ(notebook->GetTitle(), title);
        return Click(notebook, button);
    });
}

// Starts without any observer; each test writes the users it needs and then calls
// ChooseObserverAtStart(). What that asks depends on the settings: with no user it goes through
// the entry and the notebook, preceded by the options if no folder is set; one user is taken at
// once; several bring up the list.
class ObserverStartTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        // The folder step has its own tests; most of these start with a database folder set.
        VConfig::Get().Write(cfg::DataPath, env.Path("data"));
    }
    // Includes the space and the brackets, so ABC matches only a title ending in " (ABC)".
    bool TitleEndsWith(const wxString& code) { return m_frame->GetTitle().EndsWith(" (" + code + ")"); }
};
}  // namespace

TEST_F(ObserverStartTest, FirstRunAddsTheFirstObserver)
{
    // Clears the folder that SetUp wrote, which makes the program options the first of three
    // dialogs.
    VConfig::Get().Write(cfg::DataPath, "");
    bool chosen = false;
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(), Notebook("Program Options", wxID_OK),
                  ExpectDialog<wxGeneralEntry>([](wxGeneralEntry* entry) {
                      EXPECT_EQ(entry->GetTitle(), "Add new observer");
                      // The entry has to open empty, with no code suggested.
                      EXPECT_EQ(EntryBox(entry)->GetValue(), "");
                      EntryBox(entry)->ChangeValue("abc");
                      return Click(entry, wxID_OK);
                  }),
                  Notebook("Observer properties", wxID_OK));
    ASSERT_TRUE(chosen);
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_TRUE(TitleEndsWith("ABC")) << m_frame->GetTitle();
    // The single instrument is the naked eye that a new observer starts with.
    EXPECT_EQ(VScopeDb::Get().List(ScopeFilter::All, "ABC").size(), 1u);
}

// Three runs, each getting one step further before it is cancelled: at the options, at the entry
// and at the notebook.
TEST_F(ObserverStartTest, FirstRunEndsTheProgramUnlessEveryStepEndsWithOk)
{
    VConfig::Get().Write(cfg::DataPath, "");
    bool chosen = true;
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(), Notebook("Program Options", wxID_CANCEL));
    EXPECT_FALSE(chosen);

    // With a folder set the options are skipped, so the entry is the first dialog of this run.
    VConfig::Get().Write(cfg::DataPath, env.Path("data"));
    // Set back to true before each run, so that the false of the run before cannot pass for a new
    // result.
    chosen = true;
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(),
                  ExpectDialog<wxGeneralEntry>([](wxGeneralEntry* entry) { return Click(entry, wxID_CANCEL); }));
    EXPECT_FALSE(chosen);

    chosen = true;
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(), TypeCode("ABC"), Notebook("Observer properties", wxID_CANCEL));
    EXPECT_FALSE(chosen);
    // The last run got a valid code through the entry, yet cancelling the notebook leaves no user,
    // no current observer and no instrument.
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "");
    EXPECT_EQ(GetCurrentObserver(), "");
    EXPECT_TRUE(VScopeDb::Get().List(ScopeFilter::All, "ABC").empty());
}

TEST_F(ObserverStartTest, TheEntryRefusesAnyCodeButThreeLettersOrDigits)
{
    bool chosen = false;
    // The message boxes open while the entry is still up, and so they stand after it and before
    // the notebook. They come in the order of the loop: "" and "AB" fail on their length, "../"
    // has three characters and fails on their kind.
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(),
                  ExpectDialog<wxGeneralEntry>([](wxGeneralEntry* entry) {
                      for (const char* refused : {"", "AB", "../"})
                      {
                          EntryBox(entry)->ChangeValue(refused);
                          // A result of 0 means that the entry has not ended, so the next text can
                          // be typed into the same dialog.
                          EXPECT_EQ(Click(entry, wxID_OK), 0) << refused;
                      }
                      // Mixes lower case letters with a digit: the code is accepted and stored as
                      // "X1Z".
                      EntryBox(entry)->ChangeValue("x1z");
                      return Click(entry, wxID_OK);
                  }),
                  ExpectMessage("Text size must be between 3 and 3", "Add new observer"), ExpectMessage("Text size must be between 3 and 3", "Add new observer"),
                  ExpectMessage("Initials may hold only the letters A to Z and the digits 0 to 9", "Add new observer"),
                  Notebook("Observer properties", wxID_OK));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "X1Z");
}

TEST_F(ObserverStartTest, OneObserverIsChosenWithoutAsking)
{
    VConfig::Get().Write(cfg::Users, "ABC");
    // Called outside wxTEST_DIALOG because no dialog may appear. LastUser was not set before; the
    // choice itself must write it.
    EXPECT_TRUE(ChooseObserverAtStart());
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
    EXPECT_TRUE(TitleEndsWith("ABC")) << m_frame->GetTitle();
}

TEST_F(ObserverStartTest, SeveralObserversAreChosenFromTheList)
{
    VConfig::Get().Write(cfg::Users, "ABCDEF");
    VConfig::Get().Write(cfg::LastUser, "DEF");
    // Starts as true, since closing the list has to turn it into false.
    bool chosen = true;
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(), ExpectDialog<wxObserverList>([](wxObserverList* list) {
                      return Click(list, wxObserverList::ID_ADD);  // "&Close"
                  }));
    EXPECT_FALSE(chosen);
    // DEF is the last used observer, but that alone does not make him current: closing the list
    // leaves nobody chosen.
    EXPECT_EQ(GetCurrentObserver(), "");

    // A second start with the same settings. DEF is still preselected, so closing the list did not
    // touch the last used observer; ABC is then chosen against that preselection.
    wxTEST_DIALOG(chosen = ChooseObserverAtStart(), ExpectDialog<wxObserverList>([](wxObserverList* list) {
                      EXPECT_EQ(list->GetList()->GetStringSelection(), "DEF");
                      list->GetList()->SetStringSelection("ABC");
                      return Click(list, wxID_OK);
                  }));
    EXPECT_TRUE(chosen);
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
    EXPECT_TRUE(TitleEndsWith("ABC")) << m_frame->GetTitle();
}

TEST_F(ObserverStartTest, TheObserversCommandAsksToCloseOnlyWithNobodyLeft)
{
    VConfig::Get().Write(cfg::Users, "ABC");
    ASSERT_TRUE(ChooseObserverAtStart());
    bool keepOpen = false;
    // The list is left with Cancel and the result is still true: what counts is that an observer
    // remains, not how the list was closed.
    wxTEST_DIALOG(keepOpen = ManageObservers(m_frame),
                  ExpectDialog<wxObserverList>([](wxObserverList*) { return wxID_CANCEL; }));
    EXPECT_TRUE(keepOpen);

    wxTEST_DIALOG(keepOpen = ManageObservers(m_frame), ExpectDialog<wxObserverList>([](wxObserverList* list) {
                      // A nested wxTEST_DIALOG, because the delete question opens from inside the
                      // list, which is itself being answered at that moment.
                      wxTEST_DIALOG(Click(list, wxObserverList::ID_DELETE), wxExpectModal<wxMessageDialog>(wxYES));
                      return wxID_CANCEL;
                  }));
    // The list ends with the same wxID_CANCEL as before, but its last observer is gone, and this
    // turns the result to false.
    EXPECT_FALSE(keepOpen);
}
