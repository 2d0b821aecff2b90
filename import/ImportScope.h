// The scope the imported observations of an observer get.
#pragma once

#include "db/VScope.h"

// The observer's scope of the last used name when it is a telescope, else the
// first telescope in use (not the naked eye, not a camera); id -1 when the
// observer has none.
VScope FindImportScope(const wxString& observer);
// Stores a scope made for the import for the observer, in use, so that the
// next import finds it; a scope of the observer with that name already is
// taken instead of a second one. The rows stored: 1, or 0 when one of that
// name was taken (the record has its id either way); -1 on failure.
int StoreImportScope(VScope& scope, const wxString& observer);
