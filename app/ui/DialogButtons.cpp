// The button row most dialogs end with, and how they end.
#include "app/ui/DialogButtons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxDialog* dialog)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(dialog, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(dialog, wxID_CANCEL, _("Cancel")));
    buttons->AddButton(new wxButton(dialog, wxID_HELP, _("&Help")));
    buttons->Realize();
    return buttons;
}

void FinishDialog(wxDialog* dialog, int code)
{
    dialog->SetReturnCode(code);
    if (dialog->IsModal())
        dialog->EndModal(code);
    else
        dialog->Hide();
}
