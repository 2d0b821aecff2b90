// The "Instruments" page of the Observer properties notebook.
#include "catalog/ui/VScopeListPropPage.h"

#include "app/CurrentObserver.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/ListDialog.h"
#include "catalog/ScopeList.h"
#include "catalog/ui/VScopeDlg.h"
#include "db/VScopeDb.h"

#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/msgdlg.h>
#include <wx/renderer.h>
#include <wx/sizer.h>

namespace
{
// Shows an observer's instruments as a list of tick, name and type, and writes each command to the
// store at once, so that saving the page keeps nothing but column widths. Each row carries its
// instrument's identifier as item data, and the handlers reach the record through it. An added,
// changed or deleted row follows the store's consent; a tick has already changed on screen and is
// put back when refused. Rows are written through FillRow, which relies on the type names fetched
// in Load. Ticking from code raises the same events as the user's ticks, and m_ticking separates
// the two.
const char* const ColumnPrefix = "ScopeList";

// The values follow the order of the headings given in Load, where the first heading is empty
// because it stands over the tick boxes.
enum Column
{
    COLUMN_TICK = 0,
    COLUMN_NAME = 1,
    COLUMN_TYPE = 2
};

}  // namespace

// Builds the controls but neither columns nor rows: until Load has run, the list is empty and the
// buttons do not yet follow the selection.
VScopeListPropPage::VScopeListPropPage(wxWindow* parent, const wxString& observer)
    : myPropPage(parent, "mn_obsprop2.html"), m_observer(observer)
{
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, FromDIP(wxSize(-1, 200)),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES | wxBORDER_SIMPLE);
    m_list->EnableCheckBoxes();

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_ADD, _("&Add")), 0, wxRIGHT, Margin());
    buttons->Add(new wxButton(this, ID_REMOVE, _("&Remove")), 0, wxRIGHT, Margin());
    buttons->Add(new wxButton(this, ID_MODIFY, _("&Modify")), 0);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, Margin());
    top->Add(buttons, 0, wxALL, Margin());
    SetSizer(top);

    // Both events share one handler, which tells them apart by the event type.
    m_list->Bind(wxEVT_LIST_ITEM_CHECKED, &VScopeListPropPage::OnTick, this);
    m_list->Bind(wxEVT_LIST_ITEM_UNCHECKED, &VScopeListPropPage::OnTick, this);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
    m_list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    // Double click or Enter on a row acts as the Modify button. The event made here just fills the
    // parameter: OnModify takes its row from the selection.
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
        wxCommandEvent modify(wxEVT_BUTTON, ID_MODIFY);
        OnModify(modify);
    });
    Bind(wxEVT_BUTTON, &VScopeListPropPage::OnAdd, this, ID_ADD);
    Bind(wxEVT_BUTTON, &VScopeListPropPage::OnModify, this, ID_MODIFY);
    Bind(wxEVT_BUTTON, &VScopeListPropPage::OnRemove, this, ID_REMOVE);
}

wxString VScopeListPropPage::GetTitle() const
{
    return _("Instruments");
}

void VScopeListPropPage::Load()
{
    // ClearAll drops the columns along with the rows, so a second Load does not double either. The
    // columns have to be back before the first row is filled.
    m_list->ClearAll();
    // The tick column as wide as the theme's tick box; names and type names
    // such as "Schmidt-Cassegrain" whole.
    const int tickWidth = wxRendererNative::Get().GetCheckBoxSize(m_list).x + 8;
    RestoreColumns(m_list, _("|Name|Type|"), ColumnPrefix, {tickWidth, 120, 130});
    // Must come before the rows, since FillRow looks up each type in this array.
    m_typeNames = VScopeDb::TypeNames();
    for (const VScope& scope : VScopeDb::Get().List(ScopeFilter::All, m_observer))
        AppendRow(scope);
    UpdateButtons();
}

bool VScopeListPropPage::Save()
{
    SaveColumns(m_list, ColumnPrefix);
    return true;
}

void VScopeListPropPage::AppendRow(const VScope& scope)
{
    // The item count is the index just past the last row: with three rows (0 to 2) the new one
    // becomes row 3. InsertItem returns the index, which FillRow then fills.
    FillRow(m_list->InsertItem(m_list->GetItemCount(), wxEmptyString), scope);
}

// Writes the whole row from `scope`, so it serves a new row and a modified one alike. It changes
// the list alone, not the store.
void VScopeListPropPage::FillRow(long row, const VScope& scope)
{
    m_list->SetItem(row, COLUMN_TICK, wxEmptyString);
    m_list->SetItem(row, COLUMN_NAME, scope.name);
    // The type is a stored number and is checked before it is used as an index. With five type
    // names, 0 to 4 show their own name, while -1 or 5 shows the name at SCOPE_UNKNOWN, which must
    // therefore be a valid index itself.
    const bool named = scope.type >= 0 && scope.type < static_cast<int>(m_typeNames.size());
    m_list->SetItem(row, COLUMN_TYPE, named ? m_typeNames[scope.type] : m_typeNames[SCOPE_UNKNOWN]);
    // The handlers find the record by this identifier, so it has to be that of the stored
    // instrument.
    m_list->SetItemData(row, scope.id);
    m_list->SetItemBackgroundColour(row, RowColour(row));
    // The naked eye shows as ticked whatever its stored status says.
    TickRow(row, IsNakedEye(scope.name) || scope.status == SCOPE_IN_USE);
}

// CheckItem raises the checked or unchecked event while it runs. The flag makes OnTick ignore it;
// otherwise filling the list would write each row's status back to the store.
void VScopeListPropPage::TickRow(long row, bool ticked)
{
    m_ticking = true;
    m_list->CheckItem(row, ticked);
    m_ticking = false;
}

// Row colours depend on the row index (see FillRow), so the rows from `from` onwards need new ones
// once a deletion has moved them up.
void VScopeListPropPage::PaintRows(long from)
{
    RecolourRows(m_list, from);
}

long VScopeListPropPage::SelectedRow() const
{
    // Starting at -1 searches from the first row. The result is -1 when nothing is selected, and
    // the list allows one selected row at most.
    return m_list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
}

void VScopeListPropPage::UpdateButtons()
{
    const bool selected = SelectedRow() != -1;
    FindWindow(ID_MODIFY)->Enable(selected);
    FindWindow(ID_REMOVE)->Enable(selected);
}

// The box has already changed when the event arrives, so a refused change is undone by ticking it
// back through TickRow, which does not come round to the store again.
void VScopeListPropPage::OnTick(wxListEvent& event)
{
    if (m_ticking)
        return;
    const long row = event.GetIndex();
    const bool ticked = event.GetEventType() == wxEVT_LIST_ITEM_CHECKED;
    // The naked eye is always in use: its tick cannot be taken away. It is
    // the first row unless it was added after other instruments.
    if (IsNakedEye(m_list->GetItemText(row, COLUMN_NAME)))
    {
        if (!ticked)
            TickRow(row, true);
        return;
    }
    // By identifier rather than by name: after Modify two instruments may
    // share a name, and the tick belongs to this row's one.
    if (SetScopeInUse(static_cast<int>(m_list->GetItemData(row)), ticked) < 0)
    {
        TickRow(row, !ticked);
        TellRefused();
    }
}

void VScopeListPropPage::TellRefused()
{
    wxMessageBox(ScopeChangeRefusedMessage(), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
}

void VScopeListPropPage::OnAdd(wxCommandEvent&)
{
    VScope scope;
    scope.observer = ObserverOrCurrent(m_observer);
    VScopeDlg dialog(this, scope, false);
    if (dialog.ShowModal() != wxID_OK)
        return;
    switch (AddScope(scope, m_observer))
    {
    case ScopeAddResult::Added:
        // The row keeps scope.id as its key, so `scope` must carry the stored identifier by now.
        AppendRow(scope);
        break;
    case ScopeAddResult::Duplicate:
        wxMessageBox(_("This telescope/imager is already exist."), _("Add new telescope/imager"),
                     wxOK | wxICON_EXCLAMATION, this);
        break;
    case ScopeAddResult::Failed:
        TellRefused();
        break;
    }
}

void VScopeListPropPage::OnModify(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row == -1)
        return;
    if (IsNakedEye(m_list->GetItemText(row, COLUMN_NAME)))
    {
        wxMessageBox(_("n/e (naked eyes) cannot be modified."), _("Modify telescope"), wxOK | wxICON_EXCLAMATION,
                     this);
        return;
    }
    // Read from the store because the row holds just a few of the fields, and Update below is
    // given the whole record. An id of -1 means there is no such record any more.
    VScope scope = VScopeDb::Get().GetById(static_cast<int>(m_list->GetItemData(row)));
    if (scope.id == -1)
        return;
    VScopeDlg dialog(this, scope, true);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The row shows what the table holds: a refused change leaves it as it was.
    if (VScopeDb::Get().Update(scope) < 0)
    {
        TellRefused();
        return;
    }
    FillRow(row, scope);
}

void VScopeListPropPage::OnRemove(wxCommandEvent&)
{
    const long row = SelectedRow();
    if (row == -1)
        return;
    VScope scope = VScopeDb::Get().GetById(static_cast<int>(m_list->GetItemData(row)));
    // The removal check and the question below thus go by the name that the user sees in the row.
    scope.name = m_list->GetItemText(row, COLUMN_NAME);
    switch (CheckRemoval(scope, m_observer))
    {
    case ScopeRemoval::Refused:
        wxMessageBox(_("n/e (naked eyes) cannot be deleted."), _("Delete telescope"), wxOK | wxICON_EXCLAMATION,
                     this);
        break;
    case ScopeRemoval::Retire:
        wxMessageBox(_("This instrument cannot be deleted, because there are observation made by it.\nOnly InUse "
                       "flag will be disabled."),
                     GetTitle(), wxOK | wxICON_WARNING, this);
        // An instrument already out of use needs no write: the message was all there was to say.
        if (scope.status != SCOPE_IN_USE)
            break;
        if (SetScopeInUse(scope.id, false) > 0)
            TickRow(row, false);
        else
            TellRefused();
        break;
    case ScopeRemoval::Delete:
        if (wxMessageBox(wxString::Format(_("Do you really want to delete telescope/imager %s?"), scope.name),
                         _("Delete scope"), wxYES_NO | wxICON_QUESTION, this) != wxYES)
            return;
        // The store comes first, so a refusal leaves the row in place.
        if (VScopeDb::Get().Delete(scope) < 0)
        {
            TellRefused();
            return;
        }
        // Removing row 2 makes the old row 3 the new row 2, so colours are renewed from `row` on.
        // The selected row has gone, hence the fresh look at the buttons.
        m_list->DeleteItem(row);
        PaintRows(row);
        UpdateButtons();
        break;
    }
}
