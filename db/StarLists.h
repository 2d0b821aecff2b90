// Brings the star catalogue up to the lists shipped in the data archive.
#pragma once

#include <wx/string.h>

#include <memory>

class BasePercentageReporter;
class wxFSFile;

// The entry `name` of the data archive tessel.data, nullptr when it cannot be read.
std::unique_ptr<wxFSFile> OpenList(const wxString& name);

// Applies validation.txt and aliases.txt of tessel.data when they are newer
// (by whole days) than the lists applied last (Directories/ValidationFileDate
// and Directories/AliasFileDate). A new validation list brings the alias list
// with it. The date of a list is recorded only when its update was applied,
// so a failed update is tried again next time. Returns the number of lists
// applied (0 when both were current or missing), or -1 when a list was due
// but the database would not store it (nothing of it is kept; after a failed
// validation list the aliases are not tried). Before a list is applied the
// database is copied beside it; when that copy fails nothing is applied, the
// result is StarListsNotBackedUp and `stoppedMessage` gets the message.
const int StarListsNotBackedUp = -2;
int RefreshStarLists(BasePercentageReporter& progress, wxString* stoppedMessage = nullptr);

// The message when the star lists could not be stored, translated.
wxString StarListsNotStoredMessage();
