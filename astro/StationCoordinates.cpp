// The observing station's longitude and latitude as the observer types them.
#include "astro/StationCoordinates.h"

#include "app/ConfigKeys.h"
#include "app/VConfig.h"
#include "astro/Sky.h"
#include "astro/wxAstroTime.h"

#include <wx/intl.h>

#include <cmath>

namespace
{
// Handles station coordinates by two separate routes. Typed text goes through CheckStation and the
// IsValid functions, which accept one strict notation with the given separator and report only
// whether it fits. Stored text goes through ReadStation and the Parse functions, which are more
// lenient about blanks, letter case and the separator, and deliver signed degrees.
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Digits, optionally followed by the separator and more digits; the value in
// `degrees`. Computed digit by digit so that no locale is involved.
bool ParseDegrees(const wxString& text, wxUniChar separator, double& degrees)
{
    // There is no limit on the digits here; a huge number simply grows until the caller's range
    // check refuses it.
    degrees = 0;
    size_t at = 0;
    size_t whole = 0;
    for (; at < text.length() && IsDigit(text[at]); ++at, ++whole)
        degrees = degrees * 10 + (text[at].GetValue() - '0');
    // A digit must come before the separator, so ".5" is refused.
    if (whole == 0)
        return false;
    if (at == text.length())
        return true;
    // The increment steps over the separator, and a text that ends there, such as "19.", is
    // refused.
    if (text[at] != separator || ++at == text.length())
        return false;
    double scale = 0.1;
    for (; at < text.length(); ++at, scale /= 10)
    {
        if (!IsDigit(text[at]))
            return false;
        degrees += scale * (text[at].GetValue() - '0');
    }
    return true;
}
}  // namespace

bool IsValidLongitude(const wxString& text, wxUniChar decimalSeparator)
{
    double degrees = 0;
    // ParseDegrees takes no sign, so "E-5" fails: the letter alone gives the direction.
    return !text.empty() && (text[0] == 'E' || text[0] == 'W') &&
           ParseDegrees(text.Mid(1), decimalSeparator, degrees) && degrees <= 180;
}

bool IsValidLatitude(const wxString& text, wxUniChar decimalSeparator)
{
    // The sign may be left out; only one is removed, so "+-5" fails.
    const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
    double degrees = 0;
    return ParseDegrees(signed_ ? text.Mid(1) : text, decimalSeparator, degrees) && degrees <= 90;
}

StationFault CheckStation(const wxString& longitude, const wxString& latitude, wxUniChar decimalSeparator)
{
    if (!IsValidLongitude(longitude, decimalSeparator))
        return StationFault::Longitude;
    // When both fields are wrong, the longitude is the one reported.
    if (!IsValidLatitude(latitude, decimalSeparator))
        return StationFault::Latitude;
    return StationFault::None;
}

wxUniChar LocaleDecimalSeparator()
{
    const wxString separator = wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER);
    return separator.empty() ? wxUniChar('.') : separator[0];
}

bool ParseLongitude(const wxString& text, double& degreesEast)
{
    wxString number = text;
    number.Trim(true).Trim(false);
    if (number.empty())
        return false;
    // The letter becomes a sign that the number parser understands: "W5,5" turns into "-5.5".
    const wxUniChar first = number[0];
    if (first == 'E' || first == 'e')
        number[0] = '+';
    else if (first == 'W' || first == 'w')
        number[0] = '-';
    // The settings store longitudes in the locale's notation.
    number.Replace(",", ".", false);
    double value = 0;
    // The finite test is needed beside the range test, because a NaN is not greater than 180 and
    // would pass. The output is written only on success.
    if (!number.ToCDouble(&value) || !std::isfinite(value) || std::fabs(value) > 180)
        return false;
    degreesEast = value;
    return true;
}

bool ParseLatitude(const wxString& text, double& degreesNorth)
{
    wxString number = text;
    number.Trim(true).Trim(false);
    number.Replace(",", ".", false);
    double value = 0;
    if (number.empty() || !number.ToCDouble(&value) || !std::isfinite(value) || std::fabs(value) > 90)
        return false;
    degreesNorth = value;
    return true;
}

bool ReadStation(const wxString& observer, Station& station)
{
    VConfig& config = VConfig::Get();
    wxString longitude = config.Read(cfg::UserLongitude(observer));
    wxString latitude = config.Read(cfg::UserLatitude(observer));
    // Defaults replace only empty settings; a stored text that does not read makes the result
    // false.
    if (longitude.empty())
        longitude = DefaultLongitude(wxAstroTime().GetOffset());
    if (latitude.empty())
        latitude = DefaultLatitude();
    // The longitude is already stored when the latitude fails, so use the station only after true.
    // Its height is not set here.
    return ParseLongitude(longitude, station.longitude) && ParseLatitude(latitude, station.latitude);
}
