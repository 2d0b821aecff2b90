// The "Observer properties" notebook: observer, station and instrument pages.
#pragma once

#include <wx/string.h>

class wxProperties;
class wxWindow;

// The pages of the notebook, in their order: Observer, Station, Instruments.
void AddObserverPages(wxProperties& dialog, bool adding);

// Shows the notebook for the current observer; true when it ended with OK.
// `adding`: the observer is new and not yet stored, so its code is fixed.
// False at once when there is no current observer.
bool ShowObserverProperties(wxWindow* parent, bool adding);

// Adds a new observer: makes `code` current for the time of the notebook
// (with the naked eye as its first instrument), shows the notebook and,
// on OK, appends the code to Users. On Cancel nothing of the new observer is
// kept. The observer that was current before is current again afterwards.
// True when the observer was added.
bool AddObserverWithProperties(wxWindow* parent, const wxString& code);
