// The observation record: magnitude texts and the lookups of its star and instruments.
#include "db/Observation.h"

#include "app/VConfig.h"
#include "db/VScopeDb.h"
#include "db/VStarDb.h"

#include <algorithm>

namespace
{
// The column holds one digit.
constexpr int MaxPrecision = 9;
}  // namespace

void Observation::SetMagnitudeText(const wxString& typed)
{
    fainter = false;
    uncertain = false;
    wxString text = typed;
    text.Trim(true).Trim(false);
    if (text.StartsWith("<"))
    {
        fainter = true;
        text = text.Mid(1).Trim(false);
    }
    else if (text.EndsWith(":"))
    {
        uncertain = true;
        text = text.Left(text.length() - 1).Trim(true);
    }
    magnitude = ParseNumber(text);
    // Old texts may carry a decimal comma; its digits are decimals too. A text
    // without decimals counts all its characters, as older releases did.
    const size_t separator = text.find_first_of(".,");
    const size_t decimals = separator == wxString::npos ? text.length() : text.length() - separator - 1;
    magnitudePrecision = static_cast<int>(std::min<size_t>(decimals, MaxPrecision));
}

wxString Observation::FormatMagnitude() const
{
    // The mark goes right before the digits: a report reads "<8.3", never "< 8.3".
    wxString text = FormatDecimal(magnitude, magnitudePrecision, magnitudePrecision + 3);
    text.Trim(false);
    return fainter ? "<" + text : text;
}

wxString ConvertVisualFlags(const wxString& letters)
{
    const wxString allowed = "BUWLDYKSZIV";
    wxString result;
    for (wxUniChar letter : letters)
    {
        if (letter == 'H')
            letter = 'U';
        else if (letter == 'M')
            letter = 'B';
        else if (letter == 'T')
            letter = 'K';
        if (allowed.Find(letter) != wxNOT_FOUND && result.Find(letter) == wxNOT_FOUND)
            result += letter;
    }
    return result;
}

VStar Observation::GetStar() const
{
    return VStarDb::Get().GetById(star);
}

VScope Observation::GetScope() const
{
    return VScopeDb::Get().GetById(scope);
}

VScope Observation::GetImager() const
{
    return VScopeDb::Get().GetById(imager);
}
