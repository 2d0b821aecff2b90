// One instrument of an observer: a telescope, binoculars or an imager (CCD or DSLR camera).
#pragma once

#include <wx/string.h>

// Instrument type codes: the index into VScopeDb::TypeNames().
enum ScopeType
{
    SCOPE_UNKNOWN = 0,  // also the naked eye
    SCOPE_BINOCULARS = 1,
    SCOPE_REFRACTOR = 2,
    SCOPE_REFLECTOR = 3,
    SCOPE_SCT = 5,
    SCOPE_MAKSUTOV = 6,
    SCOPE_CCD = 7,
    SCOPE_OTHER = 8,
    SCOPE_DSLR = 10,
    SCOPE_RC = 11
};

// Status codes: only instruments in use take part in the scope suggestion.
enum ScopeStatus
{
    SCOPE_NOT_IN_USE = 0,
    SCOPE_IN_USE = 1
};

// A row of the instrument table; id -1 stands for a missing row.
// The parameter of a telescope is "aperture/focal length" in millimetres
// (200/1000), of binoculars "magnification x aperture" (10x50); an imager's
// parameter holds its filter letters.
class VScope
{
public:
    virtual ~VScope() = default;

    // The name under which the naked eye, and a missing scope, are shown.
    static const char* NakedEyeName() { return "n/e"; }
    // The naked-eye instrument of an observer: "n/e", type 0, in use, "1x8".
    static VScope NakedEye(const wxString& observer);

    int id = -1;
    wxString observer;
    wxString name;
    int type = SCOPE_UNKNOWN;
    int status = SCOPE_NOT_IN_USE;
    wxString parameter;
    wxString product;
};
