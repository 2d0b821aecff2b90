// The browser's virtual list of observations.
#include "browse/ui/myOBListCtrl.h"

#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"
#include "browse/BrowseSettings.h"
#include "browse/BrowserColumns.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Room beside a heading's text for the header's own margins.
const int HeadingPadding = 20;
}  // namespace

myOBListCtrl::myOBListCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES),
      m_charts(BrowseSettings::Loaded().showCharts),
      m_utDates(LightCurveOptions::ForBrowser().utDates)
{
    m_evenRow.SetBackgroundColour(RowColour(0));
    m_oddRow.SetBackgroundColour(RowColour(1));
}

myOBListCtrl::~myOBListCtrl() = default;

void myOBListCtrl::CreateColumns(const wxString& prefix)
{
    // Widths until the observer sets them: the date and time, with its zone,
    // needs more, and no heading is cut ("Comparison stars", or longer in Hungarian).
    const wxString headings = BrowserHeadings(m_charts);
    const wxArrayString titles = SplitList(headings);
    std::vector<int> widths(COLUMN_COMMENT + 1, FromDIP(100));
    widths[COLUMN_DATE] = FromDIP(175);
    for (size_t i = 0; i < widths.size() && i < titles.size(); ++i)
        widths[i] = std::max(widths[i], GetTextExtent(titles[i]).x + FromDIP(HeadingPadding));
    RestoreColumns(this, headings, prefix, widths);
}

void myOBListCtrl::SetObservations(const ObservationList* observations)
{
    m_observations = observations;
    SetItemCount(observations ? static_cast<long>(observations->size()) : 0);
    if (GetItemCount() > 0)
        RefreshItems(GetTopItem(), std::min<long>(GetItemCount() - 1, GetTopItem() + GetCountPerPage()));
    Refresh();
}

long myOBListCtrl::SelectedRow() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

std::vector<long> myOBListCtrl::SelectedRows() const
{
    std::vector<long> rows;
    for (long row = SelectedRow(); row != -1; row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

void myOBListCtrl::SelectRow(long row)
{
    for (const long selected : SelectedRows())
    {
        if (selected != row)
            SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    if (row < 0 || row >= GetItemCount())
        return;
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

void myOBListCtrl::ShowSortArrow(int shown, bool ascending)
{
    ShowSortIndicator(shown, ascending);
}

void myOBListCtrl::SetUtDates(bool ut)
{
    m_utDates = ut;
    Refresh();
}

wxString myOBListCtrl::OnGetItemText(long item, long column) const
{
    if (!m_observations || item < 0 || static_cast<size_t>(item) >= m_observations->size())
        return wxEmptyString;
    return BrowserCellText((*m_observations)[static_cast<size_t>(item)],
                           BrowserColumnOf(static_cast<int>(column), m_charts), m_instruments, m_utDates);
}

int myOBListCtrl::OnGetItemImage(long) const
{
    return -1;
}

wxListItemAttr* myOBListCtrl::OnGetItemAttr(long item) const
{
    return item % 2 ? &m_oddRow : &m_evenRow;
}
