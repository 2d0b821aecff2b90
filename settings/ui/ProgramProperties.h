// The notebooks of the program's settings: "Program properties", the start-up folder step, the entry options.
#pragma once

class wxWindow;

// The "Program properties" notebook of the main frame; `first` is the page
// brought to the front. True when it was closed with OK.
bool ShowProgramProperties(wxWindow* parent, int first = 0);

// "Program Options" with the folder page alone, before any database is in
// use: a changed database folder is stored, nothing is moved. Used by the
// folder check at start-up and by the first run (when Directories/DataPath
// is empty). Returns the notebook's result, wxID_OK or wxID_CANCEL.
int ShowFolderStep(wxWindow* parent);

// "Program options" with the new-observation settings alone, opened from the
// observation entry dialog. True when it was closed with OK: the entry
// dialog then reads the settings again.
bool ShowNewObservationOptions(wxWindow* parent);
