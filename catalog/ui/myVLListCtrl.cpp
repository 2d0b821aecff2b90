// The star list's virtual list control.
#include "catalog/ui/myVLListCtrl.h"

#include "app/ui/ListDialog.h"
#include "db/ObserverStars.h"

// Shows the star catalogue as a virtual list: the control stores no row texts, and wxWidgets calls
// OnGetItemText and OnGetItemAttr for the rows it paints. A row number is therefore just a
// position in m_model's present order, and a star is followed across a sort by its id. The model,
// the programme set and the item count belong together, so the constructor and Reload both refresh
// them in that order.
myVLListCtrl::myVLListCtrl(wxWindow* parent, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES)
{
    m_evenRow.SetBackgroundColour(RowColour(0));
    m_oddRow.SetBackgroundColour(RowColour(1));
    m_evenProgramme = m_evenRow;
    m_oddProgramme = m_oddRow;
    wxFont bold = GetFont();
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    m_evenProgramme.SetFont(bold);
    m_oddProgramme.SetFont(bold);
    m_model.Reload();
    m_programme = ProgrammeStars();
    SetItemCount(m_model.GetCount());
    Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent& event) { SortBy(event.GetColumn()); });
}

void myVLListCtrl::Reload()
{
    m_model.Reload();
    m_programme = ProgrammeStars();
    SetItemCount(m_model.GetCount());
    Refresh();
}

void myVLListCtrl::SortBy(int column)
{
    // The selection belongs to a row number, not to a star, so the id is taken before the sort
    // moves the stars and is looked up again afterwards.
    const int id = SelectedId();
    m_model.SortBy(column);
    SelectId(id);
    Refresh();
}

long myVLListCtrl::SelectedRow() const
{
    return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void myVLListCtrl::SelectId(int id)
{
    const long row = m_model.FindRow(id);
    if (row == -1)
        return;
    // The old row is cleared first because SelectedRow returns the first selected row from the
    // top, which could otherwise still be the old one.
    const long selected = SelectedRow();
    if (selected != -1 && selected != row)
        SetItemState(selected, 0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    EnsureVisible(row);
}

int myVLListCtrl::SelectedId() const
{
    return SelectedStar().id;
}

const VStar& myVLListCtrl::SelectedStar() const
{
    return m_model.GetStar(SelectedRow());
}

wxString myVLListCtrl::OnGetItemText(long item, long column) const
{
    return m_model.GetText(item, static_cast<int>(column));
}

wxListItemAttr* myVLListCtrl::OnGetItemAttr(long item) const
{
    // Programme membership picks the font and row parity the stripe: a programme star in row 3
    // gets m_oddProgramme. The control keeps ownership of the returned attribute.
    if (m_programme.count(m_model.GetStar(item).id))
        return item % 2 ? &m_oddProgramme : &m_evenProgramme;
    return item % 2 ? &m_oddRow : &m_evenRow;
}
