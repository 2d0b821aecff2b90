// "Select Language": switches the running program to another translation catalogue.
#pragma once

#include "app/ui/TesselDialog.h"

#include <wx/arrstr.h>

class wxListBox;

class VLanguageDlg : public TesselDialog
{
public:
    enum
    {
        ID_LANGUAGES = 101
    };

    // Lists the catalogues found, the one in use selected.
    explicit VLanguageDlg(wxWindow* parent);

private:
    // Loads the chosen catalogue, stores it, relabels the main window and
    // ends with OK; nothing without a selection.
    void OnOk(wxCommandEvent& event);

    wxArrayString m_catalogues;
    wxListBox* m_list = nullptr;
};
