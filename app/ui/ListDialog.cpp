// What the list dialogs share.
#include "app/ui/ListDialog.h"

#include "app/ui/NightMode.h"
#include "app/ui/TesselDialog.h"

#include <wx/listctrl.h>
#include <wx/sizer.h>

namespace
{
// The button's command, as a click on it would send it.
void Press(wxWindow* dialog, int id)
{
    // Without a control of this id the event goes to the dialog itself and still carries the id,
    // so a handler bound there by id can answer.
    wxWindow* button = dialog->FindWindow(id);
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    (button ? button : dialog)->ProcessWindowEvent(click);
}
}  // namespace

wxColour RowColour(long row)
{
    // Row 0 is white, row 1 tinted, row 2 white again.
    static const wxColour odd(235, 237, 254);
    return ForNightMode(row % 2 ? odd : *wxWHITE);
}

void RecolourRows(wxListCtrl* list, long from)
{
    // Inserting or deleting row 3 shifts the parity of the rows from 3 on, so those before it keep
    // their colours.
    for (long row = from; row < list->GetItemCount(); ++row)
        list->SetItemBackgroundColour(row, RowColour(row));
}

void BindListCommands(wxListCtrl* list, int modifyId, int deleteId)
{
    // Looked up once, here, so the list must already stand in its dialog.
    wxWindow* dialog = wxGetTopLevelParent(list);
    list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [dialog, modifyId](wxListEvent&) { Press(dialog, modifyId); });
    list->Bind(wxEVT_LIST_KEY_DOWN, [dialog, deleteId](wxListEvent& event) {
        if (event.GetKeyCode() == WXK_DELETE)
            Press(dialog, deleteId);
        else
            event.Skip();
    });
    // Skip lets the dialog's own initialisation run as well.
    dialog->Bind(wxEVT_INIT_DIALOG, [list](wxInitDialogEvent& event) {
        list->SetFocus();
        event.Skip();
    });
}

void PlaceListAndButtons(wxDialog* dialog, wxSizer* content, wxListCtrl* list, wxSizer* buttons)
{
    const int margin = dialog->FromDIP(TesselDialog::MarginDip);
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    body->Add(list, 1, wxEXPAND | wxRIGHT, margin);
    body->Add(buttons, 0, wxEXPAND);
    content->Add(body, 1, wxEXPAND | wxALL, margin);
    // The fitted size has to be set before CentreOnParent, which centres by it.
    content->SetSizeHints(dialog);
    dialog->SetEscapeId(wxID_CLOSE);
    dialog->CentreOnParent();
}
