// The star list: the whole catalogue, with commands to add, change and delete the observer's stars.
#pragma once

#include "app/ui/TesselDialog.h"

class myVLListCtrl;
class wxButton;
class wxTextCtrl;

// Stars of the validation list can only be viewed ("Details"); the
// observer's own stars (source "U") can be modified and, without
// observations, deleted. Every command writes to the catalogue at once.
// The find field above the list selects a star as its name is typed.
class VStarListDlg : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_NEW = 101,
        ID_MODIFY = 102,
        ID_DELETE = 103,
        ID_LIST = 104,
        ID_FIND = 105
    };  // and the toolkit's Close (5001) and Help (5009)

    explicit VStarListDlg(wxWindow* parent);

    myVLListCtrl* GetList() const { return m_list; }

private:
    void UpdateButtons();
    // Selects the star the find field names; the field turns red when none.
    void FindTyped();
    // Reads the catalogue again and selects the star with this id.
    void ShowStar(int id);
    void Warn(const wxString& message);

    void OnNew(wxCommandEvent& event);
    void OnModify(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnClose(wxCommandEvent& event);

    myVLListCtrl* m_list;
    wxTextCtrl* m_find;
    wxButton* m_modify;
    wxButton* m_delete;
};
