// The part of a light curve the plot shows, and how the observer moves it:
// zooming around a point, panning, the tick step and label decimals that fit.
#pragma once

#include "browse/LightCurve.h"

#include <wx/string.h>

#include <vector>

// Both axes of what the plot shows (x: min on the left; y: min at the bottom,
// the faint end of a magnitude axis).
struct PlotView
{
    LightCurveAxis x;
    LightCurveAxis y;
};

// The value at `fraction` of the way from the axis's min end to its max end.
double AxisValueAt(const LightCurveAxis& axis, double fraction);

// The axis scaled by `factor` (0.5 halves its span) so that the value at
// `fraction` stays where it is; the span never shrinks below `smallest`.
// The step is chosen anew for the new span.
LightCurveAxis ZoomAxis(const LightCurveAxis& axis, double factor, double fraction, double smallest);

// The axis moved by `fraction` of its span towards its max end.
LightCurveAxis PanAxis(const LightCurveAxis& axis, double fraction);

// The multiples of `step` from one end of the axis to the other, ends
// included, in the order from min to max (max may be the smaller end).
std::vector<double> StepTicks(const LightCurveAxis& axis);

// 1, 2 or 5 times a power of ten: the least such step that cuts `span` into
// at most `ticks` parts.
double NiceStep(double span, int ticks);

// The decimals a label needs to tell ticks `step` apart (0 for whole steps).
int LabelDecimals(double step);

// A picture size as typed: "800 x 600" (blanks and the case of the x
// aside); false unless both are whole numbers from 50 to 10000.
bool ParsePictureSize(const wxString& text, int& width, int& height);

// The smallest spans a zoom goes to: a minute of time, a hundredth of a magnitude.
const double SmallestTimeSpan = 1.0 / 1440;
const double SmallestMagnitudeSpan = 0.01;
