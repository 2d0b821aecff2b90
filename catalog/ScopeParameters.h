// What the telescope/imager dialog decides: the parameter text of an instrument, its checks and the filter letters.
#pragma once

#include "db/VScope.h"

#include <wx/string.h>

#include <vector>

// The filter letters of imagers in the order they are stored ("BVR", "rgb").
extern const char ImagerFilterLetters[];

// The contents of the instrument dialog.
struct ScopeInput
{
    int type = SCOPE_UNKNOWN;
    wxString name;
    wxString product;
    wxString first;    // telescopes: the value before the separator
    wxString second;   // and the one after it
    wxString filters;  // imagers: the ticked filter letters, in any order
};

// The first fault of an input, in the order of the dialog's boxes.
enum class ScopeInputCheck
{
    Ok,
    NoName,
    NoFirst,   // a telescope without its first value
    NoSecond,  // or its second one
    BadFirst,  // a telescope value out of its accepted range
    BadSecond
};
// NoName, NoFirst and NoSecond: the input is not complete.
inline bool IsIncomplete(ScopeInputCheck check)
{
    return check == ScopeInputCheck::NoName || check == ScopeInputCheck::NoFirst || check == ScopeInputCheck::NoSecond;
}

// The type codes of the dialog's type choice, in the choice's order.
const std::vector<int>& ScopeDialogTypes();
// The choice entry of a type code; 0 when the choice does not offer it.
int ScopeDialogTypeIndex(int type);

// "x" between magnification and aperture of binoculars, "/" between aperture
// and focal length of other telescopes.
wxString ParameterSeparator(int type);
// Splits a telescope parameter at its first separator. Without one both
// values are empty and the result is false.
bool SplitTelescopeParameter(int type, const wxString& parameter, wxString& first, wxString& second);
// The integer of the text's leading digits; 0 when it starts with none.
int LeadingInteger(const wxString& text);

// Filters a CCD camera has and a DSLR camera lacks: U, I, J, H, K and z.
bool IsCcdOnlyFilter(wxUniChar letter);
// The filters a DSLR camera shows ticked: when none of its colour filters
// (r, g, b, B, V, R) is ticked, r, g and b are added.
wxString DslrTicks(const wxString& ticked);
// The stored filter letters of the ticked ones, in ImagerFilterLetters order;
// "rgb" for a DSLR camera with none ticked.
wxString FilterLetters(int type, const wxString& ticked);

// The parameter text the input stores: filter letters for imagers, the two
// values joined by the separator for telescopes.
wxString ParameterOf(const ScopeInput& input);
// Whether the dialog may store the input: a name and, for telescopes, two
// values read from their leading digits: binoculars magnification 4-200 and
// aperture 25-250 mm, other telescopes aperture 40-10000 mm and focal length
// 100-100000 mm. Blanks around names and values do not count.
ScopeInputCheck CheckScopeInput(const ScopeInput& input);
// Writes name, product, type and parameter into the record; never the status.
void StoreScopeInput(const ScopeInput& input, VScope& scope);
// The dialog's contents for an existing instrument.
ScopeInput ScopeInputOf(const VScope& scope);
