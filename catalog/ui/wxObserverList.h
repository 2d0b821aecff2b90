// The "Observer List" dialog: choosing, adding and deleting observers.
#pragma once

#include "app/ui/TesselDialog.h"

class wxButton;
class wxListBox;

// Two modes. Selection mode (at start-up): OK and Close only; OK records the
// chosen observer, which the caller makes current. Management mode (the
// main window's Observers command): OK makes the chosen observer current,
// Add creates an observer, Delete removes one with all that is theirs.
class wxObserverList : public TesselDialog
{
public:
    // Control ids.
    enum
    {
        ID_ADD = 101,
        ID_DELETE = 102,
        ID_LIST = 103
    };

    wxObserverList(wxWindow* parent, bool selectionMode = false);

    // The observer chosen with OK.
    const wxString& GetChosen() const { return m_chosen; }
    wxListBox* GetList() const { return m_list; }

private:
    void Fill();
    void OnOk(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);

    bool m_selectionMode;
    wxListBox* m_list;
    wxButton* m_ok;
    wxString m_chosen;
};
