// The product list dialog: the tree of makers and products, and which items can be chosen.
#include "ui/catalog/ScopeTestSupport.h"

#include <wx/button.h>

using namespace scopetest;

namespace
{
// Shows the product list for one type of instrument and drives its tree directly. The tree has the
// type at its root, the makers below it and the products below them; the tests check that a
// product can be chosen while the levels above it cannot.
class ProductListTest : public ScopeUiTest
{
protected:
    ProductList& Open(int type)
    {
        // Replaces the pointer without destroying an earlier list, so a test that opens twice must
        // destroy the first one itself.
        m_list = new ProductList(m_frame, type);
        m_list->Show();
        wxYield();
        return *m_list;
    }

    void TearDown() override
    {
        // Goes before the base class destroys the frame, which is the parent of the list.
        if (m_list)
            m_list->Destroy();
        ScopeUiTest::TearDown();
    }

    wxTreeCtrl& Tree() const { return *m_list->GetTree(); }
    wxTreeItemId FirstChild(const wxTreeItemId& item) const
    {
        // GetFirstChild demands a cookie for walking on to the next child; with one child wanted
        // it is dropped.
        wxTreeItemIdValue cookie;
        return Tree().GetFirstChild(item, cookie);
    }
    bool OkEnabled() const { return m_list->FindWindow(wxID_OK)->IsEnabled(); }

    ProductList* m_list = nullptr;
};
}  // namespace

TEST_F(ProductListTest, ProductsOfTheTypeAreListedUnderTheirMakers)
{
    ProductList& list = Open(SCOPE_REFLECTOR);
    EXPECT_EQ(list.GetTitle(), "Product list");
    const wxTreeItemId root = Tree().GetRootItem();
    EXPECT_EQ(Tree().GetItemText(root), "Reflector");
    // The root is selected at the start, and as it is no product, OK has to be disabled.
    EXPECT_EQ(Tree().GetSelection(), root);
    EXPECT_FALSE(OkEnabled());
    const wxTreeItemId maker = FirstChild(root);
    EXPECT_EQ(Tree().GetItemText(maker), "Celestron");
    EXPECT_TRUE(Tree().IsExpanded(maker));
    // The line names the maker, then the product, and ends with the two values. The tree shows the
    // maker as the parent and puts the values behind the name: 200 and 1000 become "(200/1000)".
    const wxTreeItemId product = FindProduct(Tree(), root, "Sky-Watcher|Explorer 200P|3|200|1000");
    ASSERT_TRUE(product.IsOk());
    EXPECT_EQ(Tree().GetItemText(product), "Explorer 200P (200/1000)");
    EXPECT_EQ(Tree().GetItemText(Tree().GetItemParent(product)), "Sky-Watcher");

    // OK follows the selection in both directions: enabled on a product, disabled again on a
    // maker.
    Tree().SelectItem(product);
    EXPECT_TRUE(OkEnabled());
    Screenshot(list, "product-list");
    Tree().SelectItem(maker);
    EXPECT_FALSE(OkEnabled());
    // OK on a maker chooses nothing.
    Click(list, wxID_OK);
    EXPECT_TRUE(list.IsShown());
    EXPECT_TRUE(list.GetChosenLine().empty());
}

TEST_F(ProductListTest, ActivatingAProductChoosesIt)
{
    ProductList& list = Open(SCOPE_BINOCULARS);
    const wxTreeItemId product = FindProduct(Tree(), Tree().GetRootItem(), "Celestron|SkyMaster 15x70|1|15|70");
    ASSERT_TRUE(product.IsOk());
    // Binoculars join their two values with an x, where the telescope above has a slash.
    EXPECT_EQ(Tree().GetItemText(product), "SkyMaster 15x70 (15x70)");

    // The activation is built by hand and processed at once, so no mouse is needed. On a maker it
    // must leave the list open.
    wxTreeEvent onMaker(wxEVT_TREE_ITEM_ACTIVATED, &Tree(), Tree().GetItemParent(product));
    Tree().ProcessWindowEvent(onMaker);
    EXPECT_TRUE(list.IsShown());

    wxTreeEvent onProduct(wxEVT_TREE_ITEM_ACTIVATED, &Tree(), product);
    Tree().ProcessWindowEvent(onProduct);
    EXPECT_EQ(list.GetReturnCode(), wxID_OK);
    // The chosen line comes back whole and unchanged, so the caller can take it apart.
    EXPECT_EQ(list.GetChosenLine(), "Celestron|SkyMaster 15x70|1|15|70");
}

TEST_F(ProductListTest, CamerasHaveNoValuesAndEmptyTypesSaySo)
{
    Open(SCOPE_DSLR);
    // This line ends after the third field; without values the item is the bare name, with no
    // brackets.
    const wxTreeItemId product = FindProduct(Tree(), Tree().GetRootItem(), "Canon|EOS 600D|10");
    ASSERT_TRUE(product.IsOk());
    EXPECT_EQ(Tree().GetItemText(product), "EOS 600D");
    EXPECT_EQ(Tree().GetItemText(Tree().GetRootItem()), "DSLR Camera");
    m_list->Destroy();
    // Cleared so that a failure before the next Open() cannot make TearDown destroy the list
    // twice.
    m_list = nullptr;

    Open(SCOPE_OTHER);
    // The note sits in the tree like a maker would, but there is nothing to choose and OK stays
    // disabled.
    EXPECT_EQ(Tree().GetItemText(FirstChild(Tree().GetRootItem())), "No products in this category");
    EXPECT_FALSE(OkEnabled());
}
