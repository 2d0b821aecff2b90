// The part of a light curve the plot shows, and how the observer moves it.
#include "browse/PlotView.h"

#include <algorithm>
#include <cmath>

namespace
{
// The most parts ZoomAxis lets NiceStep cut the new span into.
const int TicksPerAxis = 6;
}

double AxisValueAt(const LightCurveAxis& axis, double fraction)
{
    return axis.min + (axis.max - axis.min) * fraction;
}

// Zooming 10 to 20 by 0.5 around fraction 0.25 holds 12.5 in place: the new span is 5, so the axis
// runs from 11.25 to 16.25.
LightCurveAxis ZoomAxis(const LightCurveAxis& axis, double factor, double fraction, double smallest)
{
    const double span = axis.max - axis.min;
    // The sign is set aside so that `smallest` is compared with the size of the span, and a
    // descending axis stays descending.
    const double sign = span < 0 ? -1 : 1;
    const double newSpan = sign * std::max(std::fabs(span) * factor, smallest);
    const double fixed = AxisValueAt(axis, fraction);
    LightCurveAxis zoomed;
    zoomed.min = fixed - newSpan * fraction;
    zoomed.max = zoomed.min + newSpan;
    zoomed.step = NiceStep(std::fabs(newSpan), TicksPerAxis);
    return zoomed;
}

LightCurveAxis PanAxis(const LightCurveAxis& axis, double fraction)
{
    const double shift = (axis.max - axis.min) * fraction;
    // The span does not change, so the step still fits.
    return {axis.min + shift, axis.max + shift, axis.step};
}

std::vector<double> StepTicks(const LightCurveAxis& axis)
{
    std::vector<double> ticks;
    const double low = std::min(axis.min, axis.max), high = std::max(axis.min, axis.max);
    // An axis with far too many ticks gets none, which also bounds the loop below.
    if (!(axis.step > 0) || (high - low) / axis.step > 1000)
        return ticks;
    const double tolerance = axis.step * 1e-9;
    // Each tick is a product, not a running sum, so rounding errors do not pile up. The tolerances
    // keep an end that misses a whole multiple by a hair.
    for (double k = std::ceil(low / axis.step - 1e-9); k * axis.step <= high + tolerance; ++k)
        ticks.push_back(std::fabs(k) < 0.5 ? 0.0 : k * axis.step);  // no "-0.0"
    // The ticks were built from low to high; a descending axis needs them the other way round.
    if (axis.min > axis.max)
        std::reverse(ticks.begin(), ticks.end());
    return ticks;
}

double NiceStep(double span, int ticks)
{
    if (!(span > 0) || ticks < 1)
        return 1;
    // A span of 10 in 6 parts needs at least 1.67, so the step is 2; a span of 50 needs 8.33,
    // which 5 does not reach, so the step is 10.
    const double least = span / ticks;
    const double power = std::pow(10.0, std::floor(std::log10(least)));
    for (const double factor : {1.0, 2.0, 5.0})
    {
        // A hair of tolerance: 0.3 / 3 is 0.09999... in floating point.
        if (factor * power >= least * (1 - 1e-9))
            return factor * power;
    }
    return 10 * power;
}

int LabelDecimals(double step)
{
    if (!(step > 0) || step >= 1)
        return 0;
    // Step 0.05 gives 1.3, rounded up to 2 decimals. The small subtraction keeps 0.1 at 1 decimal
    // should its logarithm come out slightly high.
    return std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

bool ParsePictureSize(const wxString& text, int& width, int& height)
{
    const wxString lower = text.Lower();
    if (lower.Freq('x') != 1)
        return false;
    long w = 0, h = 0;
    if (!lower.BeforeFirst('x').Strip(wxString::both).ToLong(&w) ||
        !lower.AfterFirst('x').Strip(wxString::both).ToLong(&h))
        return false;
    if (w < 50 || h < 50 || w > 10000 || h > 10000)
        return false;
    // The results are written only after every check, so a refused text leaves the caller's size
    // untouched.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
