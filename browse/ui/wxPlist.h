// A small dialog that shows a list of labelled values (the statistics of observations).
#pragma once

#include "app/ui/TesselDialog.h"

#include <wx/arrstr.h>
#include <wx/artprov.h>

class wxListCtrl;

class wxPlist : public TesselDialog
{
public:
    enum
    {
        ID_LIST = 101
    };

    // One row per label and value, as many as both lists have; texts come translated.
    wxPlist(wxWindow* parent, const wxString& title, const wxArtID& icon, const wxString& description,
            const wxArrayString& labels, const wxArrayString& values);

    wxListCtrl* GetList() const { return m_list; }

private:
    void FitValueColumn();

    wxListCtrl* m_list;
};
