// A small dialog that shows a list of labelled values.
#include "browse/ui/wxPlist.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>

wxPlist::wxPlist(wxWindow* parent, const wxString& title, const wxArtID& icon, const wxString& description,
                 const wxArrayString& labels, const wxArrayString& values)
    : TesselDialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(title, description, icon);
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(460, 160)),
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT, FromDIP(180));
    m_list->InsertColumn(1, wxEmptyString, wxLIST_FORMAT_LEFT, FromDIP(270));
    const size_t rows = std::min(labels.size(), values.size());
    for (size_t row = 0; row < rows; ++row)
    {
        const long item = m_list->InsertItem(static_cast<long>(row), labels[row]);
        m_list->SetItem(item, 1, values[row]);
    }

    auto* close = new wxButton(this, wxID_OK, _("&Close"));
    close->SetDefault();
    SetEscapeId(wxID_OK);
    Content()->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(12));
    Content()->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    FitContent();
    CentreOnParent();
}
