// What the telescope/imager dialog decides.
#include "catalog/ScopeParameters.h"

#include "db/VScopeDb.h"

#include <algorithm>
#include <climits>

// Converts between the contents of the instrument dialog and the single parameter text a record
// stores. ScopeInputOf fills the dialog from a record, CheckScopeInput judges the input, and
// StoreScopeInput writes it back through ParameterOf without checking, so the check has to come
// first. Imagers store filter letters in the order below, other types two values around a
// separator.
const char ImagerFilterLetters[] = "rgbUBVRIHJKz";

namespace
{
struct Range
{
    int low;
    int high;
    bool Holds(int value) const { return value >= low && value <= high; }
};

wxString Trimmed(const wxString& text)
{
    // Trim works in place, so it is given a copy.
    return wxString(text).Trim(true).Trim(false);
}

// The filter letters that occur in the text, each once, in the stored order.
wxString KnownFilters(const wxString& text)
{
    wxString letters;
    // Walking the stored order instead of the text sorts and filters in one pass: "RVBx" becomes
    // "BVR". Case counts, as b and B are different filters.
    for (wxUniChar letter : wxString(ImagerFilterLetters))
    {
        if (text.Find(letter) != wxNOT_FOUND)
            letters += letter;
    }
    return letters;
}
}  // namespace

const std::vector<int>& ScopeDialogTypes()
{
    static const std::vector<int> types = {SCOPE_BINOCULARS, SCOPE_REFRACTOR, SCOPE_REFLECTOR,
                                           SCOPE_SCT,        SCOPE_RC,        SCOPE_MAKSUTOV,
                                           SCOPE_CCD,        SCOPE_DSLR,      SCOPE_OTHER};
    return types;
}

int ScopeDialogTypeIndex(int type)
{
    const std::vector<int>& types = ScopeDialogTypes();
    for (size_t i = 0; i < types.size(); ++i)
    {
        if (types[i] == type)
            return static_cast<int>(i);
    }
    // Also the index of binoculars, so the result does not tell whether the type was found.
    return 0;
}

wxString ParameterSeparator(int type)
{
    return type == SCOPE_BINOCULARS ? "x" : "/";
}

bool SplitTelescopeParameter(int type, const wxString& parameter, wxString& first, wxString& second)
{
    const size_t at = parameter.find(ParameterSeparator(type));
    if (at == wxString::npos)
    {
        first.clear();
        second.clear();
        return false;
    }
    first = parameter.Left(at);
    // Skips one character, the length of both separators: "200/1000" splits at 3 into "200" and
    // "1000".
    second = parameter.Mid(at + 1);
    return true;
}

int LeadingInteger(const wxString& text)
{
    // Wider than int, so that INT_MAX * 10 + 9 still fits before it is cut back.
    long long value = 0;
    for (wxUniChar c : text)
    {
        // "200 mm" reads as 200; "-5" stops at once and gives 0, which lies below all accepted
        // ranges.
        if (c < '0' || c > '9')
            break;
        // Anything this long is far out of every accepted range anyway.
        value = std::min<long long>(value * 10 + (c - '0'), INT_MAX);
    }
    return static_cast<int>(value);
}

bool IsCcdOnlyFilter(wxUniChar letter)
{
    return wxString("UIJHKz").Find(letter) != wxNOT_FOUND;
}

wxString DslrTicks(const wxString& ticked)
{
    for (wxUniChar letter : wxString("rgbBVR"))
    {
        if (ticked.Find(letter) != wxNOT_FOUND)
            return ticked;
    }
    // Filters outside that set do not count as a choice: "UI" becomes "UIrgb".
    return ticked + "rgb";
}

wxString FilterLetters(int type, const wxString& ticked)
{
    const wxString letters = KnownFilters(ticked);
    // A CCD camera with nothing ticked keeps an empty text.
    return letters.empty() && type == SCOPE_DSLR ? wxString("rgb") : letters;
}

wxString ParameterOf(const ScopeInput& input)
{
    if (VScopeDb::IsImager(input.type))
        return FilterLetters(input.type, input.filters);
    // The values are stored as typed apart from outer blanks, so "200 mm" keeps its unit.
    return Trimmed(input.first) + ParameterSeparator(input.type) + Trimmed(input.second);
}

ScopeInputCheck CheckScopeInput(const ScopeInput& input)
{
    if (Trimmed(input.name).empty() || input.type <= SCOPE_UNKNOWN)
        return ScopeInputCheck::NoName;
    if (VScopeDb::IsImager(input.type))
        return ScopeInputCheck::Ok;
    const wxString first = Trimmed(input.first);
    const wxString second = Trimmed(input.second);
    // Tested before the ranges: an empty text would read as 0 and be reported as out of range
    // instead of missing.
    if (first.empty())
        return ScopeInputCheck::NoFirst;
    if (second.empty())
        return ScopeInputCheck::NoSecond;
    const bool binoculars = input.type == SCOPE_BINOCULARS;
    // The type picks the range, both ends included: 10 is accepted for binoculars but is BadFirst
    // for a telescope.
    if (!(binoculars ? Range{4, 200} : Range{40, 10000}).Holds(LeadingInteger(first)))
        return ScopeInputCheck::BadFirst;
    if (!(binoculars ? Range{25, 250} : Range{100, 100000}).Holds(LeadingInteger(second)))
        return ScopeInputCheck::BadSecond;
    return ScopeInputCheck::Ok;
}

void StoreScopeInput(const ScopeInput& input, VScope& scope)
{
    scope.name = Trimmed(input.name);
    scope.product = Trimmed(input.product);
    scope.type = input.type;
    scope.parameter = ParameterOf(input);
}

ScopeInput ScopeInputOf(const VScope& scope)
{
    ScopeInput input;
    input.type = scope.type;
    input.name = scope.name;
    input.product = scope.product;
    // KnownFilters, not FilterLetters, so a DSLR record without letters is shown as it is and not
    // as "rgb".
    if (VScopeDb::IsImager(scope.type))
        input.filters = KnownFilters(scope.parameter);
    else
        SplitTelescopeParameter(scope.type, scope.parameter, input.first, input.second);
    return input;
}
