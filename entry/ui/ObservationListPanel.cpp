// The observations entered since the entry dialog opened.
#include "entry/ui/ObservationListPanel.h"

#include "app/ArtIds.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include <algorithm>
#include <vector>

namespace
{
// Shows observations as rows of a report list, with edit and delete buttons at its side. The
// constructor adds no columns; the headings are handed over in RestoreColumnWidths, so that call
// belongs before the first ShowRow. ShowRow stores the observation id as the row's item data, and
// ObservationAt reads it back, so a caller can go from SelectedRow to the observation. Rows move
// as others are inserted or deleted, so the id identifies an observation where a row number does
// not.
const wxString ListHeadings = wxTRANSLATE("Date/Time|Harvard/AUID|Variable|Magnitudo|Scope|");
}  // namespace

ObservationListPanel::ObservationListPanel(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "observations")
{
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, ID_OBSERVATIONS, _("Obse&rvations")), wxHORIZONTAL);
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(-1, 150)), wxLC_REPORT | wxLC_SINGLE_SEL);
    const int gap = FromDIP(4);
    box->Add(m_list, 1, wxEXPAND | wxALL, gap);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    m_edit = new wxBitmapButton(this, ID_EDIT, wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_EDIT, wxART_OTHER));
    buttons->Add(m_edit, 0, wxBOTTOM, FromDIP(6));
    m_delete = new wxBitmapButton(this, ID_DELETE, wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_DELETE, wxART_OTHER));
    buttons->Add(m_delete, 0);
    box->Add(buttons, 0, wxALL, gap);
    SetSizer(box);
}

void ObservationListPanel::EnableCommands(bool enable)
{
    m_edit->Enable(enable);
    m_delete->Enable(enable);
}

long ObservationListPanel::SelectedRow() const
{
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

// The row must exist, so a caller has to rule out the -1 of SelectedRow first.
int ObservationListPanel::ObservationAt(long row) const
{
    return static_cast<int>(m_list->GetItemData(row));
}

long ObservationListPanel::ShowRow(long row, int observationId, const wxString& when, const wxString& designation,
                                   const wxString& star, const wxString& magnitude, const wxString& instrument)
{
    // An existing row is rewritten in place. A new one goes in at index 0 and pushes the others
    // down by one, so row numbers kept from before are then out of date.
    if (row != -1)
        m_list->SetItem(row, 0, when);
    else
        row = m_list->InsertItem(0, when);
    m_list->SetItem(row, 1, designation);
    m_list->SetItem(row, 2, star);
    m_list->SetItem(row, 3, magnitude);
    m_list->SetItem(row, 4, instrument);
    m_list->SetItemData(row, observationId);
    RecolourRows(m_list);
    return row;
}

void ObservationListPanel::DeleteRow(long row)
{
    m_list->DeleteItem(row);
    // Rows above the deleted one keep their index, so recolouring starts at the row that moved up
    // into the gap.
    RecolourRows(m_list, row);
}

void ObservationListPanel::DeleteAllRows()
{
    m_list->DeleteAllItems();
}

void ObservationListPanel::RestoreColumnWidths(const wxString& prefix)
{
    // Wide enough for "2024.03.14 21:40 CET" and for each heading, in any language.
    const wxString headings = wxGetTranslation(ListHeadings);
    const wxArrayString titles = SplitList(headings);
    std::vector<int> widths = {150, 90, 190, 80, 84};
    // The listed widths are minimums. With a padding of 20 pixels, a second heading 100 pixels
    // wide raises 90 to 120, while one 50 wide leaves it at 90.
    for (size_t i = 0; i < widths.size() && i < titles.size(); ++i)
        widths[i] = std::max(widths[i], m_list->GetTextExtent(titles[i]).x + FromDIP(20));
    RestoreColumns(m_list, headings, prefix, widths);
}

void ObservationListPanel::SaveColumnWidths(const wxString& prefix) const
{
    SaveColumns(m_list, prefix);
}
