// The help book as shipped: every page it names is in it, and its index lists the main terms.
#include "app/HelpPages.h"
#include "app/ui/ConfigUi.h"
#include "support/TestEnv.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/helpdata.h>

#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace
{
class HelpBookTest : public TesselTest
{
protected:
    void SetUp() override { ASSERT_TRUE(m_book.AddBook(HelpBookPath())) << HelpBookPath(); }

    bool HasPage(const wxString& page)
    {
        wxFileSystem fs;
        std::unique_ptr<wxFSFile> file(fs.OpenFile(HelpBookPath() + "#zip:" + page));
        return file != nullptr;
    }

    // Each entry of the contents or the index as (name, page).
    static std::vector<std::pair<wxString, wxString>> Entries(const wxHtmlHelpDataItems& items)
    {
        std::vector<std::pair<wxString, wxString>> entries;
        for (size_t i = 0; i < items.size(); ++i)
            entries.emplace_back(items[i].name, items[i].page);
        return entries;
    }

    wxHtmlHelpData m_book;
};
}  // namespace

TEST_F(HelpBookTest, EveryDialogHasItsPage)
{
    // Regression: these dialogs had no page, so their help showed the contents.
    for (const char* page : {help_page::ObserverList, help_page::ProductList, help_page::ReportCheck,
                             help_page::Restore, help_page::About})
        EXPECT_TRUE(HasPage(page)) << page;
}

TEST_F(HelpBookTest, ContentsAndIndexPointAtPagesOfTheBook)
{
    for (const auto& [name, page] : Entries(m_book.GetContentsArray()))
        EXPECT_TRUE(HasPage(page)) << name << " " << page;
    for (const auto& [name, page] : Entries(m_book.GetIndexArray()))
        EXPECT_TRUE(HasPage(page)) << name << " " << page;
}

TEST_F(HelpBookTest, TheIndexListsTheMainTerms)
{
    // Regression: the index held one entry, "Contents".
    std::set<wxString> names;
    std::set<wxString> pages;
    for (const auto& [name, page] : Entries(m_book.GetIndexArray()))
    {
        names.insert(name);
        pages.insert(page);
    }
    for (const char* term : {"Julian Date", "Time zone", "AAVSO report", "Import observations", "Light curve",
                             "Instruments", "Station", "Chart", "Restore the database", "Observer code"})
        EXPECT_EQ(names.count(term), 1u) << term;
    // Every page of the book can be found from the index.
    for (const auto& [name, page] : Entries(m_book.GetContentsArray()))
        EXPECT_EQ(pages.count(page), 1u) << name << " " << page;
}
