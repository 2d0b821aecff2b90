// The button row most dialogs end with, and how they end.
#pragma once

class wxDialog;
class wxStdDialogButtonSizer;

// "OK" (the default button), "Cancel" and "&Help", laid out the platform's way.
wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxDialog* dialog);

// Ends the dialog with `code`, shown modally or not (as tests show it); the
// code stays readable either way.
void FinishDialog(wxDialog* dialog, int code);
