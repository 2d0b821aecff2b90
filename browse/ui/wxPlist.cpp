// A small dialog that shows a list of labelled values.
#include "browse/ui/wxPlist.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include <algorithm>

// Fills a two-column list with labels and values once, in the constructor, and then only adjusts
// its widths. The label column is fitted to the widest label, and FitValueColumn gives the rest to
// the values, at the end of the constructor and on each resize of the list. A value that still
// does not fit is shown in the tooltip while the pointer is on its row.
wxPlist::wxPlist(wxWindow* parent, const wxString& title, const wxArtID& icon, const wxString& description,
                 const wxArrayString& labels, const wxArrayString& values)
    : TesselDialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(title, description, icon);
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(460, 160)),
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, wxEmptyString, wxLIST_FORMAT_LEFT, FromDIP(180));
    m_list->InsertColumn(1, wxEmptyString, wxLIST_FORMAT_LEFT, FromDIP(270));
    // The shorter list decides: 5 labels with 4 values make 4 rows.
    const size_t rows = std::min(labels.size(), values.size());
    for (size_t row = 0; row < rows; ++row)
    {
        const long item = m_list->InsertItem(static_cast<long>(row), labels[row]);
        m_list->SetItem(item, 1, values[row]);
    }

    // The labels as wide as the widest of them.
    int labelWidth = FromDIP(180);
    for (const wxString& label : labels)
        labelWidth = std::max(labelWidth, m_list->GetTextExtent(label).x + FromDIP(16));
    m_list->SetColumnWidth(0, labelWidth);
    // The values take what the labels leave of the width; a value still cut
    // off shows whole in the tooltip.
    m_list->Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        FitValueColumn();
        event.Skip();
    });
    m_list->Bind(wxEVT_MOTION, [this](wxMouseEvent& event) {
        int flags = 0;
        const long item = m_list->HitTest(event.GetPosition(), flags);
        // Off the rows the text is empty, which counts as not cut and removes the tooltip.
        const wxString text = item < 0 ? wxString() : m_list->GetItemText(item, 1);
        // The 12 pixels allow for the cell's margins, so a text that only just fits counts as cut.
        const bool cut = !text.empty() && m_list->GetTextExtent(text).x + FromDIP(12) > m_list->GetColumnWidth(1);
        if (!cut)
            m_list->UnsetToolTip();
        else if (m_list->GetToolTipText() != text)
            m_list->SetToolTip(text);
        event.Skip();
    });

    auto* close = new wxButton(this, wxID_OK, _("&Close"));
    close->SetDefault();
    // Escape then acts as the Close button, the only button here.
    SetEscapeId(wxID_OK);
    Content()->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(12));
    Content()->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(12));
    FitContent();
    CentreOnParent();
    // The list has its final size only after the layout above.
    FitValueColumn();
}

void wxPlist::FitValueColumn()
{
    const int width = m_list->GetClientSize().x - m_list->GetColumnWidth(0);
    // With 60 pixels or less to spare the column keeps its width and the list scrolls sideways. A
    // client width of 460 with labels of 180 leaves 280.
    if (width > FromDIP(60))
        m_list->SetColumnWidth(1, width);
}
