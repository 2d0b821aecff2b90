// The browser's virtual list of observations: it asks for the texts of the rows on screen only.
#pragma once

#include "browse/BrowserColumns.h"
#include "browse/InstrumentNames.h"
#include "db/ObservationList.h"

#include <wx/listctrl.h>

#include <vector>

class myOBListCtrl : public wxListCtrl
{
public:
    myOBListCtrl(wxWindow* parent, wxWindowID id);
    ~myOBListCtrl() override;

    // Makes the columns with their stored widths (prefix + "/brCol%d").
    void CreateColumns(const wxString& prefix);
    // The list to show (not owned; null shows nothing); redraws the rows.
    void SetObservations(const ObservationList* observations);

    // The first selected row, -1 without a selection.
    long SelectedRow() const;
    // Every selected row, ascending.
    std::vector<long> SelectedRows() const;
    // Selects and focuses the row alone, and scrolls it into view; -1 clears the selection.
    void SelectRow(long row);
    // Shows the arrow of the sort direction in the heading of a shown column.
    void ShowSortArrow(int shown, bool ascending);
    // The date column in UT instead of local time.
    void SetUtDates(bool ut);

protected:
    wxString OnGetItemText(long item, long column) const override;
    int OnGetItemImage(long item) const override;
    wxListItemAttr* OnGetItemAttr(long item) const override;

private:
    // The tooltip says why the row of a star not in the catalogue yet stands out.
    void ShowNoteOf(long item);

    const ObservationList* m_observations = nullptr;
    bool m_charts;
    bool m_utDates = false;
    mutable InstrumentNames m_instruments;
    mutable wxListItemAttr m_evenRow;
    mutable wxListItemAttr m_oddRow;
    // Rows whose magnitude lies far outside the star's catalogued range.
    mutable wxListItemAttr m_evenOutside;
    mutable wxListItemAttr m_oddOutside;
    mutable StarsNotInCatalogue m_notInCatalogue;
    mutable wxListItemAttr m_evenImported;
    mutable wxListItemAttr m_oddImported;
};
