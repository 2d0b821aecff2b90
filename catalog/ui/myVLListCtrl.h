// The star list's virtual list control: the whole catalogue, sortable by a click on a column header.
#pragma once

#include "catalog/StarListModel.h"

#include <wx/listctrl.h>

#include <unordered_set>

// A virtual report list: it asks for the texts of the rows on screen only, so
// that thousands of stars open and scroll at once. Columns: Harvard
// designation, name, AUID, type; initially sorted by Harvard designation.
// The observer's programme stars stand in bold.
class myVLListCtrl : public wxListCtrl
{
public:
    myVLListCtrl(wxWindow* parent, wxWindowID id);

    // Reads the catalogue again (in the current order) and shows its rows.
    void Reload();
    // What a click on the header of `column` does: sorts by it (the sort
    // column again reverses the direction) and keeps the selected star selected.
    void SortBy(int column);
    // Selects the row of the star with this id and scrolls it into view;
    // nothing for -1 or a star the list does not show.
    void SelectId(int id);
    // The id of the selected row's star, -1 without a selection.
    int SelectedId() const;
    // The selected row's star (id -1 without a selection).
    const VStar& SelectedStar() const;

    const StarListModel& GetModel() const { return m_model; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxListItemAttr* OnGetItemAttr(long item) const override;

private:
    long SelectedRow() const;

    StarListModel m_model;
    std::unordered_set<int> m_programme;  // the current observer's programme stars, shown in bold
    mutable wxListItemAttr m_evenRow;
    mutable wxListItemAttr m_oddRow;
    mutable wxListItemAttr m_evenProgramme;
    mutable wxListItemAttr m_oddProgramme;
};
