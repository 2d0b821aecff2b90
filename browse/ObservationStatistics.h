// Counts of an observation list: totals, inner sanctums, limits, stars and instruments.
#pragma once

#include "db/ObservationList.h"

#include <wx/arrstr.h>
#include <wx/string.h>

struct ObservationStatistics
{
    int total = 0;
    int innerSanctums = 0;  // magnitude 13.8 or fainter, a limit 14.0 or fainter
    int fainter = 0;        // fainter-than limits
    int stars = 0;          // distinct star names
    wxString instruments;   // "8\" refl., 10x50B", "n/e" when none

    // The five texts in the order of the statistics list.
    wxArrayString Texts() const;
};

// The statistics of the observations of one type (-1: every type), with the
// instruments written the Hungarian way when `hungarian`.
ObservationStatistics ComputeStatistics(const ObservationList& list, bool hungarian, int type = -1);

// The abbreviation of an instrument type in the statistics ("refl.", "SC",
// "RC"); empty for a type that has none.
wxString ScopeTypeAbbreviation(int type, bool hungarian);
