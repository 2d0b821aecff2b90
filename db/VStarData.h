// One remembered fact about a star: its chart, or the comparison and check stars last used.
#pragma once

#include "db/VStar.h"

#include <wx/string.h>

// Kinds of star data (the `type` column). The subtype is empty except for
// the magnitudes of kinds 6 and 7, where it is the band, and the programme
// mark, where it is the observer's code.
enum StarDataType
{
    STARDATA_CHART = 0,         // chart identifier
    STARDATA_VISUAL_COMP = 2,   // comparison stars of the last visual estimate
    STARDATA_VISUAL_CHECK = 3,  // check star of the last visual estimate
    STARDATA_CAMERA_COMP = 4,   // comparison star of the last camera observation
    STARDATA_CAMERA_CHECK = 5,  // check star of the last camera observation
    STARDATA_COMP_MAG = 6,      // comparison star magnitude, per band
    STARDATA_CHECK_MAG = 7,     // check star magnitude, per band
    STARDATA_PROGRAMME = 8      // "1": the star is on the observer's programme
};

// A row of the stardata table, addressed by (star, type, subtype).
class VStarData
{
public:
    VStarData() = default;
    VStarData(int star, int type, const wxString& subtype = wxEmptyString, const wxString& value = wxEmptyString)
        : star(star), type(type), subtype(subtype), value(value)
    {
    }
    virtual ~VStarData() = default;

    // The star of `star`, read from the catalogue on the first call and kept.
    const VStar& GetStar() const;

    int star = -1;
    int type = STARDATA_CHART;
    wxString subtype;
    wxString value;

private:
    mutable VStar m_star;
    mutable int m_starRead = -1;  // the star identifier m_star was read for
};
