// The language dialog switches the running program and remembers the choice.
#include "app/Catalogues.h"
#include "app/VConfig.h"
#include "settings/ui/VLanguageDlg.h"
#include "settings/ui/wxAbout.h"
#include "support/UiTestSupport.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/translation.h>

namespace
{
// These tests run VLanguageDlg against the main frame and read the result back from the stored
// cfg::LanguageFile, the labels of the live menu bar and tool bar, and the list selection of a
// dialog opened later. Choose goes through a whole cycle of opening, picking and OK; a test that
// needs another ending or only a look at the list builds the dialog itself and reaches the list
// through List.
class LanguageDlgTest : public MainFrameTest
{
protected:
    void TearDown() override
    {
        // Back to the untranslated texts the other tests expect.
        wxTranslations::Set(nullptr);
        // The translations object belongs to the whole process, not to the frame, so the base
        // class would not put it back.
        MainFrameTest::TearDown();
    }

    static wxListBox* List(wxDialog& dialog)
    {
        // The cast gives null for a missing window as well as for one of another type.
        return dynamic_cast<wxListBox*>(dialog.FindWindow(VLanguageDlg::ID_LANGUAGES));
    }

    // Opens the dialog, picks `name` and presses OK; the code it ended with.
    int Choose(const wxString& name)
    {
        VLanguageDlg dialog(m_frame);
        wxListBox* list = List(dialog);
        const int index = list->FindString(name);
        // ASSERT_NE needs a function returning void, so a missing name is only recorded here and
        // the method goes on to end the dialog.
        EXPECT_NE(index, wxNOT_FOUND) << name;
        list->SetSelection(index);
        return Click(&dialog, wxID_OK);
    }

    // Positions count from zero, so 1 is the second menu. GetMenuLabel keeps the mnemonic's
    // ampersand, which the expected texts therefore contain.
    wxString MenuTitle(int position) const { return m_frame->GetMenuBar()->GetMenuLabel(position); }
    wxString ToolLabel(int id) const { return m_frame->GetToolBar()->FindById(id)->GetLabel(); }
};
}  // namespace

TEST_F(LanguageDlgTest, ListsTheShippedCataloguesWithTheOneInUseSelected)
{
    {
        // The inner scope destroys this dialog before the setting is written; the second one has
        // to be built afterwards to pick the setting up.
        VLanguageDlg dialog(m_frame);
        EXPECT_EQ(dialog.GetTitle(), "Select Language");
        wxListBox* list = List(dialog);
        ASSERT_NE(list, nullptr);
        EXPECT_NE(list->FindString("English"), wxNOT_FOUND);
        EXPECT_NE(list->FindString("Magyar"), wxNOT_FOUND);
        // No LanguageFile matches nothing listed: the first entry.
        EXPECT_EQ(list->GetSelection(), 0);
    }
    VConfig::Get().Write(cfg::LanguageFile, "magyar.mo");
    VLanguageDlg dialog(m_frame);
    EXPECT_EQ(List(dialog)->GetStringSelection(), "Magyar");
}

TEST_F(LanguageDlgTest, MagyarRelabelsTheMainWindowAtOnceAndIsRemembered)
{
    EXPECT_EQ(MenuTitle(1), "&Observations");
    ASSERT_EQ(Choose("Magyar"), wxID_OK);

    EXPECT_EQ(VConfig::Get().Read(cfg::LanguageFile), "magyar.mo");
    EXPECT_EQ(MenuTitle(1), wxString::FromUTF8("É&szlelések"));
    EXPECT_EQ(ToolLabel(ID_NEW_OBSERVATION), wxString::FromUTF8("Új"));
    // Only the label is compared, since the status text also carries a running clock.
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText().Contains(wxString::FromUTF8("Holdfázis")))
        << m_frame->GetStatusBar()->GetStatusText();
    Screenshot(*m_frame, "main-hu");

    // A dialog opened afterwards speaks the new language.
    wxAbout about(m_frame);
    // Show rather than ShowModal, so the test keeps control for the screenshot.
    about.Show();
    EXPECT_EQ(about.FindWindow(wxID_CLOSE)->GetLabel(), wxString::FromUTF8("Bezárás"));
    Screenshot(about, "about-hu");
    about.Hide();

    VLanguageDlg again(m_frame);
    again.Show();
    EXPECT_EQ(List(again)->GetStringSelection(), "Magyar");
    Screenshot(again, "language-hu");
    again.Hide();

    // And back.
    ASSERT_EQ(Choose("English"), wxID_OK);
    EXPECT_EQ(VConfig::Get().Read(cfg::LanguageFile), "english.mo");
    EXPECT_EQ(MenuTitle(1), "&Observations");
    EXPECT_EQ(ToolLabel(ID_NEW_OBSERVATION), "New");
}

TEST_F(LanguageDlgTest, CancelChangesNothing)
{
    // A known value is stored first, so that both an erased and a changed setting would show.
    VConfig::Get().Write(cfg::LanguageFile, "english.mo");
    VLanguageDlg dialog(m_frame);
    List(dialog)->SetStringSelection("Magyar");
    EXPECT_EQ(Click(&dialog, wxID_CANCEL), wxID_CANCEL);
    EXPECT_EQ(VConfig::Get().Read(cfg::LanguageFile), "english.mo");
    EXPECT_EQ(MenuTitle(1), "&Observations");
}

TEST_F(LanguageDlgTest, TheToolsCommandOpensTheDialog)
{
    bool shown = false;
    wxTEST_DIALOG(
        {
            wxCommandEvent command(wxEVT_MENU, ID_LANGUAGE);
            m_frame->ProcessWindowEvent(command);
        },
        ExpectDialog<VLanguageDlg>([&](VLanguageDlg* dialog) {
            // This runs in place of the modal loop, and the cancel leaves the language alone.
            shown = dialog->GetParent() == m_frame;
            return wxID_CANCEL;
        }));
    EXPECT_TRUE(shown);
}
