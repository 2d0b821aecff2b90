// The positions of the catalogue's stars, from elements.txt of the data archive.
#pragma once

#include <wx/string.h>

// A star's J2000 (ICRS) position in degrees.
struct StarPosition
{
    double ra = 0;
    double dec = 0;
};

// The position of the star of that catalogue name; false when the shipped
// elements name no position for it (or the archive cannot be read). The list
// is read once per data archive.
bool FindStarPosition(const wxString& name, StarPosition& position);
