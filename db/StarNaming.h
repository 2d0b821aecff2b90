// The naming rules of variable stars: constellations, Greek letters, designations.
#pragma once

#include <wx/string.h>

// The 88 constellation abbreviations as one text of three-letter groups.
extern const wxChar* const ConstellationAbbreviations;
// The 24 Greek letter abbreviations ("ALF" ... "OME"; "PI" has two letters).
extern const wxChar* const GreekLetterAbbreviations[24];
// Names accepted as they are although no rule below covers them.
extern const wxChar* const SpecialStarNames[10];

// True when `text` begins with `prefix`, as wxString::StartsWith says, without
// making a wxString of the prefix.
bool BeginsWith(const wxString& text, const wxChar* prefix);

// True when `abbreviation` (any case) is one of the 88 three-letter groups.
bool IsConstellation(const wxString& abbreviation);

// True when the name (any case) is a variable-star designation: "NSV" and a
// number; or a designation, a blank and a constellation, where the designation
// is R..Z, a letter pair AA..ZZ with the second not before the first, V335 and
// beyond, or begins with a Greek letter; or one of the special names.
bool IsVariableDesignation(const wxString& name);
