// The copies of tessel.db made before large changes, and putting one back.
#pragma once

#include "db/DatabaseBackup.h"

#include <vector>

// Copies tessel.db beside it before `operation` (a translated phrase: "the
// import"). An empty text when the copy was made, or when the database holds
// nothing yet or cannot be opened (the operation then fails on its own);
// otherwise the message to show, and the operation must not go on.
wxString BackUpDatabase(const wxString& operation);
// BackUpDatabase for an operation that may change nothing: `copyPath` gets
// the copy made (empty when none was needed), and the old copies stay until
// KeepDatabaseBackup; DiscardDatabaseBackup removes a copy that was not needed.
// `reason` is kept beside the copy (DatabaseBackup::Copy::reason).
wxString BackUpDatabase(const wxString& operation, wxString& copyPath, const wxString& reason = wxString());
void KeepDatabaseBackup();
void DiscardDatabaseBackup(const wxString& copyPath);
// At start-up: removes what interrupted work left in the database folder
// (a tessel.db.moving or .restoring of a move or restore cut short, the
// copy before a release upgrade cut short,
// journal of a copy cut short, and such copies), never the database or a
// sound copy.
void RemoveInterruptedWork();
// The copies of tessel.db, newest first.
std::vector<DatabaseBackup::Copy> ListDatabaseBackups();
// Puts the copy back, the current database copied first, and opens the
// database again (an older copy is brought up to the current tables). An
// empty text on success, else the message to show.
wxString RestoreDatabaseBackup(const wxString& copyPath);

// A copy as the Restore list shows it: when it was made, why, and its file
// name and size.
wxString DescribeBackup(const DatabaseBackup::Copy& copy);
// The question asked before `copy` is put back.
wxString RestoreQuestion(const DatabaseBackup::Copy& copy);
