// The chart list's virtual list control: every stored chart with its star, sortable by a click on a column header.
#pragma once

#include "catalog/ChartListModel.h"

#include <wx/listctrl.h>

// A virtual report list of the columns Harvard designation (or AUID), star
// name and chart identifier; initially sorted by designation. Its column
// widths are kept under "ChartList" from one showing to the next.
class ChartListCtrl : public wxListCtrl
{
public:
    ChartListCtrl(wxWindow* parent, wxWindowID id);
    ~ChartListCtrl() override;

    // Reads the charts again and selects the row of `starName`, or, for an
    // empty name, the row of the star selected before.
    void Reload(const wxString& starName = wxEmptyString);
    // What a click on the header of `column` does: sorts by it (the sort
    // column again reverses the direction), keeping the selected star selected.
    void SortBy(int column);
    // Selects the first row of the star of this name and scrolls it into
    // view; nothing when no row shows it.
    void SelectStar(const wxString& starName);
    // The star name of the selected row, empty without a selection.
    wxString SelectedStarName() const;
    // The selected row, -1 without a selection.
    long SelectedRow() const;

    const ChartListModel& GetModel() const { return m_model; }

protected:
    wxString OnGetItemText(long item, long column) const override;
    wxListItemAttr* OnGetItemAttr(long item) const override;

private:
    // Shows the rows the model holds now, the star's row selected.
    void ShowRows(const wxString& starName);

    ChartListModel m_model;
    mutable wxListItemAttr m_evenRow;
    mutable wxListItemAttr m_oddRow;
};
