// The browser's virtual list of observations.
#include "browse/ui/myOBListCtrl.h"

#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"
#include "app/ui/NightMode.h"
#include "browse/BrowseSettings.h"
#include "browse/BrowserColumns.h"
#include "entry/RangeCheck.h"

#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

namespace
{
// Brown by day; by night a pale red that stands out from the red text.
wxColour OutsideRangeColour()
{
    return IsNightMode() ? wxColour(255, 150, 110) : wxColour(176, 64, 0);
}
// Room beside a heading's text for the header's own margins.
const int HeadingPadding = 20;
}  // namespace

// The chart columns and the zone of the dates come from the stored settings. m_charts is not
// written again in this class, so CreateColumns and OnGetItemText agree on which position holds
// which column.
myOBListCtrl::myOBListCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES),
      m_charts(BrowseSettings::Loaded().showCharts),
      m_utDates(LightCurveOptions::ForBrowser().utDates)
{
    // OnGetItemAttr hands out the addresses of these attributes, so they are members filled once.
    // The plain rows come first because the other attributes start as copies of them: a copy made
    // earlier would lack the striped background.
    m_evenRow.SetBackgroundColour(RowColour(0));
    m_oddRow.SetBackgroundColour(RowColour(1));
    m_evenOutside = m_evenRow;
    m_oddOutside = m_oddRow;
    m_evenOutside.SetTextColour(OutsideRangeColour());
    m_oddOutside.SetTextColour(OutsideRangeColour());
    // Rows of stars not in the catalogue yet stand out in the colour of disabled text.
    const wxColour notInCatalogue = wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    m_evenImported = m_evenRow;
    m_evenImported.SetTextColour(notInCatalogue);
    m_oddImported = m_oddRow;
    m_oddImported.SetTextColour(notInCatalogue);
    // Skip lets other handlers of the selection event run as well.
    Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
        ShowNoteOf(event.GetIndex());
        event.Skip();
    });
}

myOBListCtrl::~myOBListCtrl() = default;

void myOBListCtrl::CreateColumns(const wxString& prefix)
{
    // Widths until the observer sets them: the date and time, with its zone,
    // needs more, and no heading is cut ("Comparison stars", or longer in Hungarian).
    const wxString headings = BrowserHeadings(m_charts);
    const wxArrayString titles = SplitList(headings);
    // One width for each column up to COLUMN_COMMENT. The loop below stops at the shorter of
    // widths and titles, so a heading list of another length reads past neither.
    std::vector<int> widths(COLUMN_COMMENT + 1, FromDIP(100));
    widths[COLUMN_DATE] = FromDIP(175);
    for (size_t i = 0; i < widths.size() && i < titles.size(); ++i)
        widths[i] = std::max(widths[i], GetTextExtent(titles[i]).x + FromDIP(HeadingPadding));
    RestoreColumns(this, headings, prefix, widths);
}

// Only the pointer is kept, so the caller must keep the list alive until another one, or null, is
// set. The row count is taken here alone: a list that has grown or shrunk must be set again.
void myOBListCtrl::SetObservations(const ObservationList* observations)
{
    m_observations = observations;
    m_notInCatalogue.Forget();
    // Set after the pointer, because the control may ask for texts of the new rows as soon as it
    // knows their number.
    SetItemCount(observations ? static_cast<long>(observations->size()) : 0);
    // The last row on screen is capped by the last row there is: with 5 rows and room for 20, the
    // rows 0 to 4 are refreshed, not 0 to 20.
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
    // The search starts after the row given, so each step moves down and -1 ends the loop.
    for (long row = SelectedRow(); row != -1; row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
        rows.push_back(row);
    return rows;
}

void myOBListCtrl::SelectRow(long row)
{
    // SelectedRows returns a finished copy, so clearing states in the loop does not disturb the
    // search. The wanted row is passed over if it is already selected, which spares it a needless
    // deselection.
    for (const long selected : SelectedRows())
    {
        if (selected != row)
            SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    }
    // Tested after the loop, so a row out of range still clears the selection.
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
    // No text is stored in the control, so a redraw is enough to have OnGetItemText write the
    // dates anew.
    m_utDates = ut;
    Refresh();
}

wxString myOBListCtrl::OnGetItemText(long item, long column) const
{
    // The control's row count can be out of step with the list, so the index is checked against
    // the list itself.
    if (!m_observations || item < 0 || static_cast<size_t>(item) >= m_observations->size())
        return wxEmptyString;
    // The column is a position on screen; BrowserColumnOf turns it into the browser's column,
    // which depends on m_charts.
    return BrowserListText((*m_observations)[static_cast<size_t>(item)],
                           BrowserColumnOf(static_cast<int>(column), m_charts), m_instruments, m_notInCatalogue,
                           m_utDates);
}

// The tooltip belongs to the whole control and follows the selected row, not the row under the
// pointer.
void myOBListCtrl::ShowNoteOf(long item)
{
    const bool valid = m_observations && item >= 0 && static_cast<size_t>(item) < m_observations->size();
    const wxString note = valid ? NotInCatalogueNote((*m_observations)[static_cast<size_t>(item)], m_notInCatalogue)
                                : wxString();
    if (note.empty())
        UnsetToolTip();
    else
        SetToolTip(note);
}

int myOBListCtrl::OnGetItemImage(long) const
{
    return -1;
}

wxListItemAttr* myOBListCtrl::OnGetItemAttr(long item) const
{
    const bool odd = item % 2;
    if (m_observations && item >= 0 && static_cast<size_t>(item) < m_observations->size())
    {
        const Observation& o = (*m_observations)[static_cast<size_t>(item)];
        // This test goes first: a star not in the catalogue gets the grey text without its
        // magnitude being checked.
        if (m_notInCatalogue.Holds(o.star))
            return odd ? &m_oddImported : &m_evenImported;
        // Far outside its star's catalogued range: the entry dialog asked about it.
        if (!CheckRange(o.magnitude, o.fainter, o.starName).Fits())
            return odd ? &m_oddOutside : &m_evenOutside;
    }
    return odd ? &m_oddRow : &m_evenRow;
}
