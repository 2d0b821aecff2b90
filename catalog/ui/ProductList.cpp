// The "Product list" dialog.
#include "catalog/ui/ProductList.h"

#include "app/HelpPages.h"
#include "app/ArtIds.h"
#include "catalog/Products.h"
#include "db/VScopeDb.h"

#include <wx/button.h>
#include <wx/sizer.h>

// Fills a two-level tree, makers above their products, and keeps the source line of the product
// picked. The constructor creates the tree and the OK button before it calls Fill, which uses
// both. Only product items carry a ProductData; by that the handlers tell a product from a maker,
// the root or a notice. Activating an item and pressing OK both end in Choose.
ProductList::ProductList(wxWindow* parent, int type)
    : TesselDialog(parent, _("Product list"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), m_type(type)
{
    AddTitle(_("Product list"), _("Find and select your instrument"), TESSEL_ART_ICON_SETTINGS);

    // Wide and tall enough for the longest model names with their values.
    m_tree = new wxTreeCtrl(this, ID_TREE, wxDefaultPosition, FromDIP(wxSize(440, 320)),
                            wxTR_HAS_BUTTONS | wxTR_FULL_ROW_HIGHLIGHT | wxTR_SINGLE | wxBORDER_SIMPLE);
    Content()->Add(m_tree, 1, wxEXPAND | wxALL, Margin());
    SetHelpPage(help_page::ProductList);
    m_ok = AddButtons()->GetAffirmativeButton();
    FitContent();

    Fill();
    CentreOnParent();

    // Bound after Fill, so the root selection made there does not reach OnSelectionChanged; Fill
    // has to disable OK itself.
    m_tree->Bind(wxEVT_TREE_SEL_CHANGED, &ProductList::OnSelectionChanged, this);
    m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &ProductList::OnActivated, this);
    Bind(wxEVT_BUTTON, &ProductList::OnOk, this, wxID_OK);
}

void ProductList::Fill()
{
    const wxArrayString typeNames = VScopeDb::TypeNames();
    // A type outside the table, such as -1, labels the root with the first name, while
    // LoadProducts still gets the type unchanged.
    const wxString typeName =
        m_type >= 0 && m_type < static_cast<int>(typeNames.size()) ? typeNames[m_type] : typeNames[0];
    const wxTreeItemId root = m_tree->AddRoot(typeName);

    std::vector<ProductCategory> categories;
    if (!LoadProducts(m_type, categories))
        m_tree->AppendItem(root, _("The product list cannot be read."));
    else if (categories.empty())
        m_tree->AppendItem(root, _("No products in this category"));
    for (const ProductCategory& category : categories)
    {
        const wxTreeItemId maker = m_tree->AppendItem(root, category.maker);
        for (const ProductItem& item : category.items)
            m_tree->AppendItem(maker, item.label, -1, -1, new ProductData(item.line));
    }

    m_tree->ExpandAll();
    m_tree->SelectItem(root);
    m_tree->SetFocus();
    m_ok->Enable(false);
    m_chosenLine.clear();
}

void ProductList::Choose(const wxTreeItemId& item)
{
    // An item without product data gives null here, and the dialog stays open with no line chosen.
    const auto* data = item.IsOk() ? dynamic_cast<const ProductData*>(m_tree->GetItemData(item)) : nullptr;
    if (!data)
        return;
    m_chosenLine = data->GetLine();
    Finish(wxID_OK);
}

void ProductList::OnSelectionChanged(wxTreeEvent& event)
{
    const wxTreeItemId item = event.GetItem();
    m_ok->Enable(item.IsOk() && dynamic_cast<const ProductData*>(m_tree->GetItemData(item)) != nullptr);
}

void ProductList::OnActivated(wxTreeEvent& event)
{
    Choose(event.GetItem());
}

void ProductList::OnOk(wxCommandEvent&)
{
    Choose(m_tree->GetSelection());
}
