// The fields of the observation entry as typed, their checks, and the record
// they make.
#pragma once

#include "db/Observation.h"

#include <wx/string.h>

// The fields a failed check sends the focus to.
enum class EntryField
{
    None,
    Time,
    StarName,
    Band,
    Magnitude,
    MagnitudeError,
    Instrument,
    CompMagnitude,
    CheckMagnitude,
    CheckStar
};

// What the observer typed for one observation. The checks normalise the
// texts in place.
struct ObservationForm
{
    ObservationType type = OBS_VISUAL;
    int timeMode = 0;  // TimeMode
    double jd = 0;     // UT
    wxString starName;
    wxString magnitude;
    wxString comments;
    wxString chart;
    wxString instrument;  // the entry of the instrument list, empty for none
    // Visual estimate: the magnitudes of the two comparison stars and the remarks codes.
    wxString firstComparison;
    wxString secondComparison;
    wxString visualFlags;
    // Camera measurement.
    wxString band;
    wxString magnitudeError;
    wxString comparisonStar;
    wxString comparisonMagnitude;
    wxString checkStar;
    wxString checkMagnitude;
};

// The outcome of CheckObservationForm.
struct FormCheck
{
    wxString errors;  // one line per problem, in the order of the fields
    EntryField focus = EntryField::None;  // the field of the first problem
    bool starKnown = false;  // the star is in the catalogue (or has the alias)
    wxString harvard;        // the known star's designations
    wxString auid;

    bool IsValid() const { return errors.empty(); }
};

// Checks every field and collects the problems into one text: a time in the
// future (after `now`), no star, no band, the magnitude, its error, no
// instrument, the comparison and check stars of a measurement. Normalises the
// texts: the star to its catalogue name, the magnitudes, and the comparison
// star "ensemble" to "ENSEMBLE" without a magnitude.
FormCheck CheckObservationForm(ObservationForm& form, double now);

// The record of a checked form, for the current observer. The star, scope and
// camera are looked up now, so a star stored in between is found.
Observation BuildObservation(const ObservationForm& form);

// The chart and comparison stars of an observation become its star's defaults
// for the next one. Without `withChart` (charts not in use, so the chart field
// was never offered) the star's stored chart is left alone.
void RememberStarData(const Observation& observation, bool withChart);
