// The button row most dialogs end with, and how they end.
#pragma once

#include <wx/string.h>

class wxDialog;
class wxStdDialogButtonSizer;

// "OK" (the default button), "Cancel" and the help button (labelled "&Help"
// unless another label is given), laid out the platform's way.
wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxDialog* dialog, const wxString& helpLabel = wxString());
// The same row without the help button.
wxStdDialogButtonSizer* CreateOkCancelButtons(wxDialog* dialog);

// The one way a dialog ends: with `code` as its return code, as the toolkit's
// own OK and Cancel handlers end it (wxDialog::EndDialog): a modal dialog
// leaves its loop, a modeless one is hidden.
void FinishDialog(wxDialog* dialog, int code);
