// The notebooks of the program's settings: "Program properties" and the start-up folder step.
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
