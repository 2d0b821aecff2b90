// The button row most dialogs end with, and how they end.
#include "app/ui/DialogButtons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace
{
// Builds the closing button row of a dialog and ends the dialog with a code. Both public creators
// share this one function, which makes the buttons as children of the dialog; the caller still has
// to place the returned sizer in its layout.
wxStdDialogButtonSizer* CreateButtonRow(wxDialog* dialog, bool help, const wxString& helpLabel)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(dialog, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(dialog, wxID_CANCEL, _("Cancel")));
    if (help)
        buttons->AddButton(new wxButton(dialog, wxID_HELP, helpLabel.empty() ? _("&Help") : helpLabel));
    buttons->Realize();
    return buttons;
}
}  // namespace

wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxDialog* dialog, const wxString& helpLabel)
{
    return CreateButtonRow(dialog, true, helpLabel);
}

wxStdDialogButtonSizer* CreateOkCancelButtons(wxDialog* dialog)
{
    return CreateButtonRow(dialog, false, wxString());
}

void FinishDialog(wxDialog* dialog, int code)
{
    dialog->SetReturnCode(code);
    // EndModal is valid only while a modal loop runs. Hiding does not destroy a modeless dialog,
    // so its owner still has to.
    if (dialog->IsModal())
        dialog->EndModal(code);
    else
        dialog->Hide();
}
