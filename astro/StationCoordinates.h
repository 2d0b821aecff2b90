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

// Reads a station longitude as degrees east: "E19.0" is 19 east, "W5.5" is
// 5.5 west (-5.5); a plain signed number is taken as it is, with '.' or ','
// as the decimal separator. False when the text is no longitude.
bool ParseLongitude(const wxString& text, double& degreesEast);
// A latitude, signed degrees north, with '.' or ','.
bool ParseLatitude(const wxString& text, double& degreesNorth);

struct Station;
// The observer's station as the settings keep it (the program's defaults
// when unset); false when a coordinate does not read.
bool ReadStation(const wxString& observer, Station& station);
