// The observations entered since the entry dialog opened: their list, with the modify and delete buttons beside it.
#pragma once

#include <wx/panel.h>

class wxBitmapButton;
class wxListCtrl;

// Newest first; each row keeps the id of its observation. The buttons send
// their commands up to the dialog, which does the work.
class ObservationListPanel : public wxPanel
{
public:
    // Control ids, those of the entry dialog.
    enum
    {
        ID_DELETE = 104,
        ID_EDIT = 105,
        ID_LIST = 113,
        ID_OBSERVATIONS = 132  // the box around the list
    };

    explicit ObservationListPanel(wxWindow* parent);

    wxListCtrl* GetList() const { return m_list; }
    // Modify and delete are offered only while no observation is being edited.
    void EnableCommands(bool enable);

    // The selected row, -1 for none.
    long SelectedRow() const;
    // The id of the observation shown in the row.
    int ObservationAt(long row) const;
    // Writes the row (a new one at the top when `row` is -1) and returns it.
    long ShowRow(long row, int observationId, const wxString& when, const wxString& designation,
                 const wxString& star, const wxString& magnitude, const wxString& instrument);
    void DeleteRow(long row);
    void DeleteAllRows();

    // The column widths, kept under `prefix` in the settings.
    void RestoreColumnWidths(const wxString& prefix);
    void SaveColumnWidths(const wxString& prefix) const;

private:
    wxListCtrl* m_list;
    wxBitmapButton* m_edit;
    wxBitmapButton* m_delete;
};
