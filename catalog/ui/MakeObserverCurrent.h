// Changing the current observer from the observer dialogs.
#pragma once

#include <wx/string.h>

// Through the main window's SetObserver, which also renames its title and
// warns about bad instruments; before the main window exists, the same change
// without a title to update.
void MakeObserverCurrent(const wxString& code, bool force = false);
