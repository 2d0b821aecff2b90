// Whether the database of the database folder can be used, checked at start-up.
#pragma once

#include <wx/string.h>

enum class DatabaseState
{
    Usable,         // opened, or not there yet (the first use creates it)
    ReadOnly,       // opened, but every change will be refused
    FolderMissing,  // the database folder does not exist: there is no database
    Unreadable,     // tessel.db is there but is no database Tessel can open
    NotBackedUp     // tessel.db needs an upgrade, and the copy made before it failed: left as it was
};

struct DatabaseCheck
{
    DatabaseState state = DatabaseState::Usable;
    wxString path;   // the database file
    wxString error;  // what the database engine said, for Unreadable; the whole message for NotBackedUp
};

// Opens tessel.db when it exists; never creates, changes or removes it.
DatabaseCheck CheckDatabase();

// The message for the observer, translated; empty for Usable.
wxString DatabaseCheckMessage(const DatabaseCheck& check);
// Its caption.
wxString DatabaseCheckCaption();
