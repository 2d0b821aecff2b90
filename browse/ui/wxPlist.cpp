// A small dialog listing labelled values.
#include "browse/ui/wxPlist.h"

#include "app/VConfig.h"
#include "app/ui/VDialogTitlePanel.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

wxPlist::wxPlist(wxWindow* parent, const wxString& title, const wxString& artId, const wxString& description,
                 const wxString& labels, const std::vector<wxString>& values)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new VDialogTitlePanel(this, title, description, artId), 0, wxEXPAND);

    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, _("Data"));
    m_list->InsertColumn(1, _("Value"));
    const wxArrayString names = SplitList(labels);
    long row = 0;
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
    {
        if (names[i].empty())
            continue;
        m_list->InsertItem(row, wxGetTranslation(names[i]));
        m_list->SetItem(row, 1, values[i]);
        if (row % 2)
            m_list->SetItemBackgroundColour(row, wxColour(235, 237, 254));
        ++row;
    }
    m_list->SetColumnWidth(0, wxLIST_AUTOSIZE);
    m_list->SetColumnWidth(1, wxLIST_AUTOSIZE);
    const int labelWidth = std::max(m_list->GetColumnWidth(0), FromDIP(140));
    const int valueWidth = std::max(m_list->GetColumnWidth(1), FromDIP(200));
    m_list->SetColumnWidth(0, labelWidth);
    m_list->SetColumnWidth(1, valueWidth);
    wxRect rect;
    const int rowHeight = row > 0 && m_list->GetItemRect(0, rect) ? rect.height : FromDIP(20);
    m_list->SetMinSize(wxSize(labelWidth + valueWidth + FromDIP(8), rowHeight * (row + 2) + FromDIP(8)));
    top->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(10));

    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    top->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    SetSizerAndFit(top);
    SetEscapeId(wxID_OK);
    ok->SetFocus();
}
