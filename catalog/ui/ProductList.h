// The "Product list" dialog: picks a commercial instrument of one type from products.txt of the data archive.
#pragma once

#include "app/ui/TesselDialog.h"

#include <wx/treectrl.h>

// A product item of the tree: the whole line of products.txt.
class ProductData : public wxTreeItemData
{
public:
    explicit ProductData(const wxString& line) : m_line(line) {}
    const wxString& GetLine() const { return m_line; }

private:
    wxString m_line;
};

class ProductList : public TesselDialog
{
public:
    enum
    {
        ID_TREE = 101
    };

    // Lists the products of the instrument type `type`, grouped by maker.
    ProductList(wxWindow* parent, int type);

    // After OK: the chosen product's whole line of products.txt.
    const wxString& GetChosenLine() const { return m_chosenLine; }
    wxTreeCtrl* GetTree() const { return m_tree; }

private:
    void Fill();
    // Takes the item when it is a product: its line becomes the chosen one
    // and the dialog ends with OK.
    void Choose(const wxTreeItemId& item);

    void OnSelectionChanged(wxTreeEvent& event);
    void OnActivated(wxTreeEvent& event);
    void OnOk(wxCommandEvent& event);

    int m_type;
    wxTreeCtrl* m_tree;
    wxButton* m_ok;
    wxString m_chosenLine;
};
