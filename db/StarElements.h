// The shipped elements of the catalogue's stars (elements.txt of the data
// archive): J2000 position, GCVS range, photometric band, epoch and period.
#pragma once

#include "astro/StarPosition.h"

#include <wx/string.h>

#include <string_view>
#include <vector>


// One line of the elements. A value the GCVS does not give is absent: no
// position, a magnitude of NaN, an epoch or period of 0.
struct StarElements
{
    wxString name;        // catalogue name, "BET PER"
    bool hasPosition = false;
    StarPosition position;
    double maximum;       // brightest catalogued magnitude
    bool maximumIsLimit = false;  // ">13.8": brighter than the value
    double minimum;       // faintest catalogued magnitude (NaN for an amplitude)
    bool minimumIsLimit = false;  // "<14.0": fainter than the value
    double amplitude;     // "(0.80)": the range given as an amplitude
    wxString band;        // GCVS photometric system: "V", "p", "B" ...
    double epoch = 0;     // JD of a maximum (minimum for eclipsing stars)
    double period = 0;    // days

    StarElements();
    // The faintest magnitude the star reaches: the minimum, or the maximum
    // plus the amplitude; NaN when neither is given.
    double Faintest() const;
    // Whether a period and an epoch fold the light curve.
    bool HasLightElements() const { return epoch > 0 && period > 0; }
    // The magnitudes of maximum and Faintest(); false without both.
    bool Range(double& bright, double& faint) const;
};

// Reads one line "name|RA|Dec|max|min|band|epoch|period|source"; false for a
// comment or a line of another shape.
bool ParseStarElements(std::string_view line, StarElements& elements);

// Every star of the shipped elements, in the list's order; read once per
// data archive (tests point the program at archives of their own).
const std::vector<StarElements>& AllStarElements();
// The elements of the star of that catalogue name, nullptr when none.
const StarElements* FindStarElements(const wxString& name);
// The position of the star of that catalogue name; false when the shipped
// elements name no position for it (or the archive cannot be read).
bool FindStarPosition(const wxString& name, StarPosition& position);
