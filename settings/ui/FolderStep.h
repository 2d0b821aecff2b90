// "Program Options" with the folder page alone: the start-up folder step.
#pragma once

class wxWindow;

// Before any database is in use: a changed database folder is stored,
// nothing is moved. Used by the folder check at start-up and by the first
// run (when Directories/DataPath is empty). Returns the notebook's result,
// wxID_OK or wxID_CANCEL.
int ShowFolderStep(wxWindow* parent);
