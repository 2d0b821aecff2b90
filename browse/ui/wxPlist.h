// A small dialog listing labelled values: the statistics of observations.
#pragma once

#include <wx/dialog.h>

#include <vector>

class wxListCtrl;

class wxPlist : public wxDialog
{
public:
    enum
    {
        ID_LIST = 101
    };

    // `labels` is a "|"-terminated list (untranslated) paired with `values`
    // in order; a label that is empty, or has no value, gives no row.
    wxPlist(wxWindow* parent, const wxString& title, const wxString& artId, const wxString& description,
            const wxString& labels, const std::vector<wxString>& values);

    wxListCtrl* GetList() const { return m_list; }

private:
    wxListCtrl* m_list;
};
