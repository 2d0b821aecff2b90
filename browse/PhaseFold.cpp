// The phase view: a light curve folded on a star's period and epoch.
#include "browse/PhaseFold.h"

#include <cmath>

// Rounding down rather than towards zero keeps moments before the epoch in range: with epoch 100
// and period 10, JD 95 is -0.5 cycles, less -1, so phase 0.5. The period is not checked here;
// FoldPoints does that before calling.
double PhaseOf(double jd, const LightElements& elements)
{
    const double cycles = (jd - elements.epoch) / elements.period;
    const double phase = cycles - std::floor(cycles);
    // A tiny negative cycle count can round to exactly 1 after the subtraction; that is phase 0.
    return phase >= 1 ? 0 : phase;
}

std::vector<VPlotData> FoldPoints(const std::vector<VPlotData>& points, const LightElements& elements,
                                  const PhaseRange& range)
{
    std::vector<VPlotData> folded;
    if (!elements.IsValid() || !range.IsValid())
        return folded;
    // With the default range the shifts start at -1: phase 0.8 lands at -0.2 and 0.8, and 1.8 ends
    // the loop.
    const double first = std::floor(range.from);
    folded.reserve(points.size() * static_cast<size_t>(std::ceil(range.to - range.from) + 1));
    for (const VPlotData& point : points)
    {
        const double phase = PhaseOf(point.x, elements);
        for (double shift = first; phase + shift <= range.to; ++shift)
        {
            if (phase + shift < range.from)
                continue;
            VPlotData copy = point;
            copy.x = phase + shift;
            folded.push_back(copy);
        }
    }
    return folded;
}

bool IsEclipsingType(const wxString& type)
{
    return type.StartsWith("E");
}

std::vector<double> MinimumPhases(const wxString& type, const PhaseRange& range)
{
    std::vector<double> phases;
    if (!IsEclipsingType(type) || !range.IsValid())
        return phases;
    for (double phase = std::ceil(range.from); phase <= range.to; ++phase)
        phases.push_back(phase);
    return phases;
}
