// The observing station's longitude and latitude as the observer types them.
#pragma once

#include <wx/string.h>

// Longitude: the letter E or W (upper case) and the degrees, 0 to 180, such
// as "E19.1" or "W0". Latitude: signed degrees, -90 to 90, such as "+47.5".
// Degrees are plain decimal numbers whose decimal separator is the given one
// (the locale's: the values are stored as typed); exponents, blanks, hex
// forms and trailing text are refused.
bool IsValidLongitude(const wxString& text, wxUniChar decimalSeparator);
bool IsValidLatitude(const wxString& text, wxUniChar decimalSeparator);

// Which field of a station is wrong first.
enum class StationFault
{
    None,
    Longitude,
    Latitude
};

StationFault CheckStation(const wxString& longitude, const wxString& latitude, wxUniChar decimalSeparator);

// The decimal separator of the current locale's numbers.
wxUniChar LocaleDecimalSeparator();
