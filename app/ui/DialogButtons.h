// The button row most dialogs end with.
#pragma once

class wxDialog;
class wxStdDialogButtonSizer;

// "OK" (the default button), "Cancel" and "&Help", laid out the platform's way.
wxStdDialogButtonSizer* CreateOkCancelHelpButtons(wxDialog* dialog);
