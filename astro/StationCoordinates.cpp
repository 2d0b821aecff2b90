// The observing station's longitude and latitude as the observer types them.
#include "astro/StationCoordinates.h"

#include <wx/intl.h>

namespace
{
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Digits, optionally followed by the separator and more digits; the value in
// `degrees`. Computed digit by digit so that no locale is involved.
bool ParseDegrees(const wxString& text, wxUniChar separator, double& degrees)
{
    degrees = 0;
    size_t at = 0;
    size_t whole = 0;
    for (; at < text.length() && IsDigit(text[at]); ++at, ++whole)
        degrees = degrees * 10 + (text[at].GetValue() - '0');
    if (whole == 0)
        return false;
    if (at == text.length())
        return true;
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
    return !text.empty() && (text[0] == 'E' || text[0] == 'W') &&
           ParseDegrees(text.Mid(1), decimalSeparator, degrees) && degrees <= 180;
}

bool IsValidLatitude(const wxString& text, wxUniChar decimalSeparator)
{
    const bool signed_ = !text.empty() && (text[0] == '+' || text[0] == '-');
    double degrees = 0;
    return ParseDegrees(signed_ ? text.Mid(1) : text, decimalSeparator, degrees) && degrees <= 90;
}

StationFault CheckStation(const wxString& longitude, const wxString& latitude, wxUniChar decimalSeparator)
{
    if (!IsValidLongitude(longitude, decimalSeparator))
        return StationFault::Longitude;
    if (!IsValidLatitude(latitude, decimalSeparator))
        return StationFault::Latitude;
    return StationFault::None;
}

wxUniChar LocaleDecimalSeparator()
{
    const wxString separator = wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER);
    return separator.empty() ? wxUniChar('.') : separator[0];
}
