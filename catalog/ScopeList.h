// What the Instruments page does to the instrument table: adding, ticking and removing an observer's instruments.
#pragma once

#include "db/VScope.h"

#include <wx/string.h>

// An empty observer means the current one, as in the table classes.

// The naked eye "n/e", which every observer has and which cannot be changed.
bool IsNakedEye(const wxString& name);

enum class ScopeAddResult
{
    Added,
    Duplicate,  // the observer has an instrument of that name already
    Failed      // the table refused it
};
// Stores a new instrument of the observer, in use, unless its name is taken;
// on success the record has its id.
ScopeAddResult AddScope(VScope& scope, const wxString& observer = wxEmptyString);

// Sets the status of the instrument with that id to in use or not in use:
// the changed rows, or -1 (also when there is no such instrument).
int SetScopeInUse(int id, bool inUse);

enum class ScopeRemoval
{
    Refused,  // the naked eye
    Retire,   // observations use it: it is only taken out of use
    Delete    // nothing uses it: it may be deleted (after asking)
};
ScopeRemoval CheckRemoval(const VScope& scope, const wxString& observer = wxEmptyString);

// The message when the instrument table refused a change, translated.
wxString ScopeChangeRefusedMessage();
