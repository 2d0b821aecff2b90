// The "Instruments" page of the Observer properties notebook: the observer's instruments with an in-use tick per row.
#pragma once

#include "app/ui/myPropPage.h"

#include <wx/arrstr.h>

class VScope;
class wxListCtrl;
class wxListEvent;

// Every command of the page writes to the instrument table at once, so
// cancelling the notebook does not undo it. Row 0 is the naked eye "n/e",
// which the observer always has and which can be neither unticked, modified
// nor removed.
class VScopeListPropPage : public myPropPage
{
public:
    // Control ids.
    enum
    {
        ID_ADD = 101,
        ID_LIST = 102,
        ID_MODIFY = 103,
        ID_REMOVE = 104
    };

    // `parent` is the notebook of the wxProperties that shows the page. An
    // empty `observer` means the current observer (whoever is current when a
    // command runs); the page lists and edits that observer's instruments.
    explicit VScopeListPropPage(wxWindow* parent, const wxString& observer = wxEmptyString);

    void Load() override;
    // Keeps the column widths; always succeeds.
    bool Save() override;
    wxString GetTitle() const override;

    wxListCtrl* GetList() const { return m_list; }

private:
    void AppendRow(const VScope& scope);
    void FillRow(long row, const VScope& scope);
    void TickRow(long row, bool ticked);
    void PaintRows(long from);
    long SelectedRow() const;
    void UpdateButtons();
    // The table refused a change: says so (the list stays equal to the table).
    void TellRefused();

    void OnTick(wxListEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnModify(wxCommandEvent& event);
    void OnRemove(wxCommandEvent& event);

    wxString m_observer;
    wxListCtrl* m_list;
    wxArrayString m_typeNames;
    // Set while the page ticks rows itself, so that only the user's ticks are stored.
    bool m_ticking = false;
};
