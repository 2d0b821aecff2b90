// The Restore command: a copy of the database put back.
#pragma once

class wxWindow;

// Lists the copies of tessel.db with their dates and, after a question, puts
// the chosen one back (the current database copied first); the main window
// then takes up the database again.
void RestoreDatabaseFromBackup(wxWindow* parent);
