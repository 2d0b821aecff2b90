// The start-up operations of the settings: the diagnostic report, the data
// archive, the folder check and the database check.
#pragma once

class wxWindow;

// The first start-up operation: writes a fresh tessel.rpt; a failed check of
// the program or a library is also shown in a message box, now and for the
// rest of the run.
void RecordStart();

// Right after the report: when the shared data folder holds no data archive
// (a copy installed without its data, or a wrong TESSEL_RESOURCES), says so
// and writes it into tessel.rpt, instead of starting silently empty.
void CheckDataArchiveAtStart(wxWindow* parent);

// The second start-up operation: when Directories/DataPath or
// Directories/Report names a folder that does not exist, warns and shows the
// folder step (ShowFolderStep). Start-up goes on whatever the user does there.
void CheckFoldersAtStart(wxWindow* parent);

// Right after the folder check: when tessel.db cannot be opened, or is
// read-only, or its folder is missing, says so (an unreadable file is also
// written into tessel.rpt). Nothing is created or changed; the program stays
// usable for choosing another database folder.
void CheckDatabaseAtStart(wxWindow* parent);
