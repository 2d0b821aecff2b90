// The chart list's virtual list control.
#include "catalog/ui/ChartListCtrl.h"

#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"

#include <wx/utils.h>

#include <algorithm>
#include <vector>

namespace
{
// Shows the chart rows of m_model in a virtual list, which stores no texts itself and asks for
// each cell through OnGetItemText. Reload and SortBy take the same path: remember the selected
// star by name, change the model, then let ShowRows find that name's new row. The name has to be
// read before the model changes, since the control knows only a row number.
const char* const ColumnPrefix = "ChartList";

// Widths that show a whole AUID, a usual name and a chart identifier in the
// list's font, and never less than the classic 60, 85 and 85 pixels.
std::vector<int> DefaultWidths(const wxWindow& list)
{
    const int classic[] = {60, 85, 85};
    const char* const samples[] = {"000-AAA-000", "V0000 AAA", "X00000AAA"};
    std::vector<int> widths;
    // The sample text is measured in the list's own font and 16 pixels are added; a sample 90
    // pixels wide gives 106, one of 40 gives the classic width.
    for (int column = 0; column < 3; ++column)
        widths.push_back(std::max(classic[column], list.GetTextExtent(samples[column]).x + 16));
    return widths;
}
}  // namespace

ChartListCtrl::ChartListCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, parent->FromDIP(wxSize(300, 240)),
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SIMPLE)
{
    m_evenRow.SetBackgroundColour(RowColour(0));
    m_oddRow.SetBackgroundColour(RowColour(1));
    RestoreColumns(this, _("Harvard/AUID|Variable|Chart Id"), ColumnPrefix, DefaultWidths(*this));
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortBy(event.GetColumn()); });
}

ChartListCtrl::~ChartListCtrl()
{
    // Must happen here, while the base class part and its columns still exist.
    SaveColumns(this, ColumnPrefix);
}

void ChartListCtrl::Reload(const wxString& starName)
{
    const wxString keep = starName.empty() ? SelectedStarName() : starName;
    wxBusyCursor busy;
    m_model.Reload();
    ShowRows(keep);
}

void ChartListCtrl::SortBy(int column)
{
    const wxString keep = SelectedStarName();
    wxBusyCursor busy;
    m_model.SortBy(column);
    ShowRows(keep);
}

void ChartListCtrl::ShowRows(const wxString& starName)
{
    // The selection belongs to a row number, which now shows another star.
    const long selected = SelectedRow();
    if (selected != -1)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    // The count comes before the selection, because the star's new row may lie beyond the old
    // count.
    SetItemCount(m_model.GetCount());
    SelectStar(starName);
    // Rows can hold other texts although their number is unchanged, so they are redrawn.
    Refresh();
}

void ChartListCtrl::SelectStar(const wxString& starName)
{
    const long row = m_model.FindRow(starName);
    if (row == -1)
        return;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

wxString ChartListCtrl::SelectedStarName() const
{
    return m_model.GetStarName(SelectedRow());
}

long ChartListCtrl::SelectedRow() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

wxString ChartListCtrl::OnGetItemText(long item, long column) const
{
    return m_model.GetText(item, static_cast<int>(column));
}

wxListItemAttr* ChartListCtrl::OnGetItemAttr(long item) const
{
    // The list gets a pointer to a member and does not own it; the members are mutable because
    // this method is const.
    return item % 2 ? &m_oddRow : &m_evenRow;
}
