// What the stored observations say about one instrument's reach.
#pragma once

#include <wx/string.h>

// The observer's observations made with a scope: their count and the
// smallest magnitude (tenths, cut) and largest one (tenths, rounded).
// False, and nothing set, when there is none or the database failed.
// An empty observer means the current one.
bool ScopeStatistics(int scope, const wxString& observer, int& count, int& minimum, int& maximum);
