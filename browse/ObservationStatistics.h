// Counts of an observation list: totals, inner sanctums, stars and instruments.
#pragma once

#include <wx/string.h>

class ObservationList;

// The five texts of the statistics, in the order the lists show them.
struct ObservationStatistics
{
    wxString total;        // observations of the requested type
    wxString inner;        // inner sanctums: 13.8 and fainter (14.0 for fainter-than limits)
    wxString fainter;      // fainter-than observations
    wxString stars;        // distinct stars
    wxString instruments;  // "8\" refl., 10x50B", or "n/e" when none

    // The five texts in order.
    wxString operator[](int i) const;
    static constexpr int Count = 5;
};

// The statistics of the observations of `type` (-1 for all) in the list;
// instrument texts in Hungarian when `hungarian`. Instruments are looked up
// among the current observer's.
ObservationStatistics ComputeStatistics(const ObservationList& list, bool hungarian, int type = -1);

// The instrument text of one telescope (and camera): "8\" refl.", "20T",
// "10x50B", "8\" refl. + ST-8"; empty when the parameter has no size.
wxString InstrumentText(int scopeType, const wxString& parameter, bool hungarian);
