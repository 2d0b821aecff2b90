// How the browser turns observations into light-curve points and chooses the axes.
#pragma once

#include "browse/VPlotData.h"
#include "db/ObservationList.h"

#include <wx/string.h>

// Symbol classes of the light curve, one per colour.
enum LightCurveSymbol
{
    SYMBOL_OTHER = 0,
    SYMBOL_U = 1,
    SYMBOL_B = 2,
    SYMBOL_V = 3,
    SYMBOL_R = 4,
    SYMBOL_IR = 5,
    SYMBOL_FAINTER = 6,
    SYMBOL_OVERLAY = 7,  // the points of an overlaid file, whatever their band
    SYMBOL_COUNT = 8
};

// Every mark the light-curve options offer, in the order they are stored:
// 'v' visual estimates, '<' their fainter-than limits, then the bands.
extern const char* const LightCurveMarks;

// The symbol class of a band (the colours of U, B, V, R and the infrared).
int BandSymbolClass(const wxString& band);

// The mark of a band, one of the options page's marks: a band's own letter
// when the page has it ("V", "Rc" and "r" give 'V', 'R', 'r'); the unfiltered
// bands reduced to V and R ("CV", "CR") the marks of those; the tricolour
// bands ("TG", "TB", "TR") the marks of g, b and r; "Z" the mark of z; any
// other band the visual mark 'v'.
char BandMark(const wxString& band);

// The point of an observation: JD, magnitude, symbol class (fainter-than
// limits their own), mark ('v' or '<' for visual estimates), magnitude
// error and the uncertain flag.
VPlotData LightCurvePoint(const Observation& observation);

// One axis of the light curve: the value at its min end, at its max end and
// the step between ticks.
struct LightCurveAxis
{
    double min = 0;
    double max = 0;
    double step = 1;
};

struct LightCurveAxes
{
    LightCurveAxis jd;         // earliest on the left
    LightCurveAxis magnitude;  // min is the faint end, at the bottom
};

// The axes that show every observation of the list: at least 100 days and 4
// magnitudes, with room around the points.
LightCurveAxes ChooseLightCurveAxes(const ObservationList& observations);

// The tick step of a JD axis spanning `days`.
double JdTickStep(double days);
