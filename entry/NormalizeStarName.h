// Turning a typed variable-star name into the catalogue's spelling, and the
// characters a stored name may hold.
#pragma once

#include <wx/string.h>

// The width of the star table's name column.
inline constexpr size_t StarNameMaxLength = 64;

// The catalogue's spelling of a typed name: trimmed and upper case, with the
// designation and the constellation apart ("rcar" is "R CAR"), Greek letters
// abbreviated ("alpha ori" is "ALF ORI"), survey prefixes apart from their
// numbers ("asasj1234" is "ASAS J1234"), novae written "N CYG 1975#2" and
// supernovae "SN 2011FE". Anything else comes back trimmed and upper case.
wxString NormalizeStarName(const wxString& text);

// True when `name` may be stored as a star's name: not empty, at most
// StarNameMaxLength characters, no control characters and no "|" (filter
// strings and star lists separate their items with it, so such a name could
// never be selected again).
bool IsStorableStarName(const wxString& name);
