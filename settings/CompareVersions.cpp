// Version texts of programs and libraries, compared as numbers.
#include "settings/CompareVersions.h"

#include <wx/arrstr.h>
#include <wx/regex.h>

#include <vector>

namespace
{
// The numbers of the first dotted number in the text; a part too long for
// an unsigned long counts as 0.
std::vector<unsigned long> Numbers(const wxString& text)
{
    std::vector<unsigned long> numbers;
    for (const wxString& part : wxSplit(ExtractVersion(text), '.', '\0'))
    {
        unsigned long value = 0;
        part.ToULong(&value);
        numbers.push_back(value);
    }
    return numbers;
}
}  // namespace

int CompareVersions(const wxString& a, const wxString& b)
{
    const std::vector<unsigned long> left = Numbers(a);
    const std::vector<unsigned long> right = Numbers(b);
    for (size_t i = 0; i < left.size() || i < right.size(); ++i)
    {
        const unsigned long l = i < left.size() ? left[i] : 0;
        const unsigned long r = i < right.size() ? right[i] : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

wxString ExtractVersion(const wxString& text)
{
    // A number glued to a word ("wxSQLite3", "libsqlite3") is no version.
    static const wxRegEx dotted("(^|[^[:alnum:]])([0-9]+(\\.[0-9]+)*)", wxRE_EXTENDED);
    wxString version;
    if (dotted.Matches(text))
        version = dotted.GetMatch(text, 2);
    return version;
}
