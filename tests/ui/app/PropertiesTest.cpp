// The settings notebook: loading, saving in order, failing pages, cancel.
#include "app/ui/myPropPage.h"
#include "app/ui/wxProperties.h"
#include "support/UiTestSupport.h"

#include <wx/frame.h>
#include <wx/notebook.h>

namespace
{
// Tests wxProperties with fake pages that write their Load, Save and OnCancel calls into one
// shared string, so a single comparison covers which pages were called and in what order. AddPages
// loads the pages, and clicks on OK, Cancel or Help drive the rest. The pages hold a reference to
// the journal, so it lives in the fixture and outlasts the dialogs, which are local to the tests.
struct Journal
{
    wxString events;
};

class FakePage : public myPropPage
{
public:
    FakePage(wxWindow* parent, Journal& journal, const wxString& name, bool saves = true,
             const wxString& helpPage = "index.html")
        : myPropPage(parent, helpPage), m_saves(saves), m_journal(journal), m_name(name)
    {
    }
    void Load() override { m_journal.events += "load " + m_name + ";"; }
    bool Save() override
    {
        m_journal.events += "save " + m_name + ";";
        return m_saves;
    }
    void OnCancel() override { m_journal.events += "cancel " + m_name + ";"; }
    wxString GetTitle() const override { return m_name; }

    // Public so that a test can change the page's answer while the dialog is open; false plays a
    // page that refuses its input.
    bool m_saves;

private:
    Journal& m_journal;
    wxString m_name;
};

}  // namespace

class PropertiesTest : public TesselTest
{
protected:
    void SetUp() override { m_parent = new wxFrame(nullptr, wxID_ANY, "parent"); }
    // The dialogs sit on the stack of the test bodies, so they are gone before their parent is
    // destroyed here.
    void TearDown() override { m_parent->Destroy(); }

    // The pages are created as children of the notebook, as wxNotebook requires, and are destroyed
    // with it. The returned pointers are good only while the dialog lives.
    std::vector<myPropPage*> Pages(wxProperties& dialog, std::initializer_list<const char*> names)
    {
        std::vector<myPropPage*> pages;
        for (const char* name : names)
            pages.push_back(new FakePage(dialog.GetNotebook(), journal, name));
        return pages;
    }

    Journal journal;
    wxFrame* m_parent = nullptr;
};

TEST_F(PropertiesTest, PagesLoadInOrderAndTheChosenOneIsInFront)
{
    wxProperties dialog("Program properties", m_parent);
    // The 1 is the index of the page to bring to the front, counted from 0, so "b" is selected.
    dialog.AddPages(Pages(dialog, {"a", "b"}), 1);
    EXPECT_EQ(journal.events, "load a;load b;");
    ASSERT_EQ(dialog.GetNotebook()->GetPageCount(), 2u);
    EXPECT_EQ(dialog.GetNotebook()->GetSelection(), 1);
    EXPECT_EQ(dialog.GetNotebook()->GetPageText(0), "a");
}

TEST_F(PropertiesTest, AFailingPageComesToTheFrontAfterEarlierPagesSaved)
{
    wxProperties dialog("Program properties", m_parent);
    auto pages = Pages(dialog, {"a", "b", "c"});
    static_cast<FakePage*>(pages[1])->m_saves = false;
    dialog.AddPages(pages);
    dialog.Show();
    // Drops the load entries, so that the comparisons below see only what the click caused.
    journal.events.clear();

    Click(dialog, wxID_OK);
    // Saving stops at the first page that returns false: "c" is never asked, and "a" has already
    // saved and gets no cancel call.
    EXPECT_EQ(journal.events, "save a;save b;");
    EXPECT_EQ(dialog.GetNotebook()->GetSelection(), 1);
    EXPECT_TRUE(dialog.IsShown());

    static_cast<FakePage*>(pages[1])->m_saves = true;
    journal.events.clear();
    Click(dialog, wxID_OK);
    // The second OK starts again from the first page, so "a" saves twice in all. Save must
    // therefore bear being repeated.
    EXPECT_EQ(journal.events, "save a;save b;save c;");
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(PropertiesTest, CancelReachesEveryPageEvenUnseenOnes)
{
    wxProperties dialog("Program properties", m_parent);
    dialog.AddPages(Pages(dialog, {"a", "b", "c"}));
    dialog.Show();
    journal.events.clear();
    Click(dialog, wxID_CANCEL);
    EXPECT_EQ(journal.events, "cancel a;cancel b;cancel c;");
    EXPECT_FALSE(dialog.IsShown());
}

TEST_F(PropertiesTest, F1AndHelpOpenTheHelpOfThePageInFront)
{
    wxProperties dialog("Program properties", m_parent);
    auto* folders = new FakePage(dialog.GetNotebook(), journal, "folders", true, "mn_directories.html");
    auto* scopes = new FakePage(dialog.GetNotebook(), journal, "instruments", true, "mn_obsprop2.html");
    dialog.AddPages({folders, scopes}, 1);
    dialog.Show();
    Settle();
    EXPECT_EQ(HelpPageOfF1(dialog.GetNotebook()), "mn_obsprop2.html");

    // The help page is chosen at the moment of the click, not when the dialog opens: after this
    // switch Help must lead to the folders page.
    dialog.GetNotebook()->SetSelection(0);
    Click(static_cast<wxWindow&>(dialog), wxID_HELP);
    Settle(5);
    EXPECT_EQ(ShownHelpPage(), "mn_directories.html");
    CloseHelp();
}
