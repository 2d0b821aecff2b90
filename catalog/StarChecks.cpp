// The checks of the star dialog.
#include "catalog/StarChecks.h"

#include "db/GcvsTypes.h"
#include "entry/NormalizeStarName.h"

namespace
{
// Turns what the observer typed for a star into its stored form, or tells which field is at fault.
// CheckStarFields runs the name, designation and AUID checks on copies and writes the three back
// together once they have passed; the type is judged last and is never rewritten. The normalizers
// trim and upper-case before they test, because the character tests accept ASCII capitals and
// digits only.
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

bool IsLetter(wxUniChar c)
{
    return c >= 'A' && c <= 'Z';
}

bool AllOf(const wxString& text, bool (*test)(wxUniChar))
{
    // An empty text skips the loop and must still fail, or a lone sign would pass as a whole
    // number.
    for (wxUniChar c : text)
    {
        if (!test(c))
            return false;
    }
    return !text.empty();
}

// Digits, a leading sign tolerated.
bool IsWholeNumber(const wxString& text)
{
    const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
    return AllOf(signed_ ? text.Mid(1) : text, IsDigit);
}

wxString TrimmedUpper(const wxString& text)
{
    wxString result = text;
    return result.Trim(true).Trim(false).Upper();
}
}  // namespace

wxString TidyStarName(const wxString& text)
{
    wxString name = text;
    name.Trim(true).Trim(false);
    // One pass turns four blanks into two, so the passes repeat until nothing is replaced.
    while (name.Replace("  ", " ") > 0)
    {
    }
    return name.Upper();
}

bool NormalizeHarvard(wxString& harvard)
{
    wxString text = TrimmedUpper(harvard);
    if (text.empty())
    {
        harvard = text;
        return true;
    }
    size_t n = text.length();
    if (n < 6 || n > 8)
        return false;
    wxString letter;
    if (IsLetter(text.Last()))
    {
        letter = text.Last();
        text.RemoveLast();
        --n;
    }
    // Without its letter the text must have 6 or 7 characters: 12345A leaves 5, and 1234+567 has 8
    // but no letter.
    if (n == 5 || n == 8)
        return false;
    if (n == 6)
        text.insert(4, "+");
    // Six digits and a minus typed after them: 123456- is 1234-56.
    if (text.EndsWith("-"))
        text = text.Left(4) + "-" + text.Mid(4, 2);
    if (text.length() != 7 || !AllOf(text.Left(4), IsDigit) || (text[4] != '+' && text[4] != '-') ||
        !AllOf(text.Mid(5), IsDigit))
        return false;
    harvard = text + letter;
    return true;
}

bool NormalizeAuid(wxString& auid)
{
    wxString text = TrimmedUpper(auid);
    if (text.length() == 9)
        text = text.Left(3) + "-" + text.Mid(3, 3) + "-" + text.Mid(6);
    if (!text.empty() &&
        (text.length() != 11 || text[3] != '-' || text[7] != '-' || !IsWholeNumber(text.Left(3)) ||
         !AllOf(text.Mid(4, 3), IsLetter) || !IsWholeNumber(text.Mid(8))))
        return false;
    auid = text;
    return true;
}

bool IsGcvsCompliant(const wxString& type)
{
    if (type.empty())
        return true;
    // The added "+" has the loop look up what follows a typed trailing "+" as well: "EA+" becomes
    // "EA++" and gives the parts "EA" and "", where the bare text would end after "EA".
    wxString rest = type + "+";
    while (!rest.empty())
    {
        const wxString part = rest.BeforeFirst('+').BeforeFirst(':').BeforeFirst('/');
        rest = rest.AfterFirst('+');
        bool known = false;
        for (const GcvsType& gcvs : GcvsTypes)
            known = known || part == gcvs.code;
        if (!known)
            return false;
    }
    return true;
}

StarCheck CheckStarFields(StarFields& fields)
{
    const wxString name = TidyStarName(fields.name);
    if (!IsStorableStarName(name))
        return StarCheck::BadName;
    wxString harvard = fields.harvard;
    if (!NormalizeHarvard(harvard))
        return StarCheck::BadHarvard;
    wxString auid = fields.auid;
    if (!NormalizeAuid(auid))
        return StarCheck::BadAuid;
    fields.name = name;
    fields.harvard = harvard;
    fields.auid = auid;
    return IsGcvsCompliant(fields.type) ? StarCheck::Ok : StarCheck::NonGcvsType;
}
