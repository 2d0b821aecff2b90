// Observer codes: the three-character initials an observer is known by.
#include "app/ObserverCode.h"

namespace
{
const size_t CodeLength = 3;

bool IsCodeCharacter(wxUniChar c)
{
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
}  // namespace

bool IsValidObserverCode(const wxString& code)
{
    if (code.length() != CodeLength)
        return false;
    for (const wxUniChar c : code)
        if (!IsCodeCharacter(c))
            return false;
    return true;
}

wxString NormalizeObserverCode(const wxString& text)
{
    wxString trimmed = text;
    trimmed.Trim(true).Trim(false);
    // Only ASCII letters fold: the locale's upper-casing would turn other
    // letters (the dotless i, for one) into codes nobody typed.
    wxString code;
    for (const wxUniChar c : trimmed)
        code += (c >= 'a' && c <= 'z') ? wxUniChar(c.GetValue() - 'a' + 'A') : c;
    return IsValidObserverCode(code) ? code : wxString();
}
