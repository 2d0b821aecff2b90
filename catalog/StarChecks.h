// The checks of the star dialog: the star's name, Harvard designation, AUID and GCVS type.
#pragma once

#include <wx/string.h>

// The four texts the observer types for a star.
struct StarFields
{
    wxString name;
    wxString harvard;  // Harvard designation
    wxString auid;     // AAVSO unique identifier
    wxString type;     // GCVS variability type, free text
};

// Blanks at both ends removed, every run of blanks made one, upper case.
wxString TidyStarName(const wxString& text);

// Brings a typed Harvard designation to the catalogue's form "1234+56" or
// "1234-56A": 123456 is 1234+56, 123456- is 1234-56, a trailing letter is
// kept in upper case. An empty text stays empty. False (and `harvard`
// untouched) when the text has no such form.
bool NormalizeHarvard(wxString& harvard);

// Brings a typed AUID to the form "123-ABC-456" (123abc456 gets its dashes).
// An empty text stays empty. False (and `auid` untouched) when the text has
// no such form.
bool NormalizeAuid(wxString& auid);

// True when every "+"-joined part of the type, read up to its first ":" and
// then its first "/", is one of the GCVS codes (EA+DSCT, EA/DM and SRB: are;
// XYZ is not). An empty type is compliant.
bool IsGcvsCompliant(const wxString& type);

// The result of CheckStarFields, in the order the fields are checked.
enum class StarCheck
{
    Ok,
    BadName,     // empty, too long, or holding a character a name may not have
    BadHarvard,
    BadAuid,
    NonGcvsType  // the formats are right, but the type is no GCVS type: ask
};

// Checks the fields in their order and stops at the first fault. On Ok and
// NonGcvsType the name, Harvard designation and AUID are in their stored
// form; on a fault the fields are left as typed, so the dialog can keep
// showing them.
StarCheck CheckStarFields(StarFields& fields);
