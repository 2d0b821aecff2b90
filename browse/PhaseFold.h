// The phase view: a light curve folded on a star's period and epoch.
#pragma once

#include "browse/VPlotData.h"

#include <wx/string.h>

#include <vector>

// A star's light elements: the JD of a maximum (of the primary minimum for an
// eclipsing star) and the period in days.
struct LightElements
{
    double epoch = 0;
    double period = 0;

    bool IsValid() const { return period > 0; }
};

// The phase range shown; the default shows a quarter cycle on either side.
struct PhaseRange
{
    double from = -0.25;
    double to = 1.25;

    // From before to, at most ten cycles wide.
    bool IsValid() const { return from < to && to - from <= 10; }
};

// The phase of a moment, 0 <= phase < 1; phase 0 is the epoch.
double PhaseOf(double jd, const LightElements& elements);

// The points folded: each point once for every phase within the range that
// is its phase plus a whole number (so a range wider than a cycle repeats
// points at both ends). x becomes the phase; everything else is kept. Nothing
// for elements or a range that are not valid.
std::vector<VPlotData> FoldPoints(const std::vector<VPlotData>& points, const LightElements& elements,
                                  const PhaseRange& range);

// Whether a star of that GCVS type is eclipsing: its epoch is a minimum.
bool IsEclipsingType(const wxString& type);

// Where the phase view marks the minima of a star of that GCVS type: phase 0
// and its repeats within the range, in order; none for a star that is not
// eclipsing or a range that is not valid. A minimum in tonight's window falls
// on the same phase.
std::vector<double> MinimumPhases(const wxString& type, const PhaseRange& range);
