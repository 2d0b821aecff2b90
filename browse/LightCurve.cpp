// How the browser turns observations into light-curve points and chooses the axes.
#include "browse/LightCurve.h"

#include <algorithm>
#include <cmath>
#include <map>

// Gives every observation a plot point and finds axes that hold them all. A point's symbol class
// and its mark are chosen separately, from different tables, so a band can have a mark of its own
// and still fall in the class for other bands. BandMark skips the first two characters here as the
// visual marks, so they must stay in front.
const char* const LightCurveMarks = "v<rgbUBVRIJHKz";

namespace
{

// None of these names begins with a letter that is among the marks, so without this table they
// would all get the visual mark.
const std::map<wxString, char>& BandsWithOtherMarks()
{
    static const std::map<wxString, char> marks{
        {"CV", 'V'}, {"CR", 'R'}, {"TG", 'g'}, {"TB", 'b'}, {"TR", 'r'}, {"Z", 'z'},
    };
    return marks;
}

// Widens [low, high] equally on both sides to at least `span`.
void Widen(double& low, double& high, double span)
{
    // For example, 9.5 to 10.5 with a span of 4 lacks 3 and becomes 8 to 12. A range already wide
    // enough is left alone.
    const double missing = span - (high - low);
    if (missing > 0)
    {
        low -= missing / 2;
        high += missing / 2;
    }
}
}  // namespace

int BandSymbolClass(const wxString& band)
{
    static const std::map<wxString, int> classes{
        {"U", SYMBOL_U},  {"B", SYMBOL_B},  {"b", SYMBOL_B},  {"V", SYMBOL_V},  {"g", SYMBOL_V},
        {"CV", SYMBOL_V}, {"z", SYMBOL_V},  {"R", SYMBOL_R},  {"Rc", SYMBOL_R}, {"r", SYMBOL_R},
        {"CR", SYMBOL_R}, {"I", SYMBOL_IR}, {"Ic", SYMBOL_IR}, {"J", SYMBOL_IR}, {"H", SYMBOL_IR},
        {"K", SYMBOL_IR},
    };
    // The whole name must match, upper and lower case apart. "TG" is not listed, so it is
    // SYMBOL_OTHER although its mark is 'g'.
    const auto found = classes.find(band);
    return found == classes.end() ? SYMBOL_OTHER : found->second;
}

char BandMark(const wxString& band)
{
    const auto other = BandsWithOtherMarks().find(band);
    if (other != BandsWithOtherMarks().end())
        return other->second;
    // The bands' own marks are the options' marks after the two visual ones.
    if (!band.empty() && wxString(LightCurveMarks + 2).Find(band[0]) != wxNOT_FOUND)
        return static_cast<char>(band[0].GetValue());
    return 'v';
}

VPlotData LightCurvePoint(const Observation& o)
{
    VPlotData point(o.jd, o.magnitude, SYMBOL_OTHER, 'v');
    if (o.type == OBS_VISUAL)
        point.mark = o.fainter ? '<' : 'v';
    else
        point.mark = BandMark(o.colour);
    // The limit is tested before the band, so a CCD limit keeps its band's mark but takes the
    // fainter-than class.
    if (o.fainter)
        point.symbolClass = SYMBOL_FAINTER;
    else if (o.type == OBS_CCD)
        point.symbolClass = BandSymbolClass(o.colour);
    point.error = o.magnitudeError > 0 ? o.magnitudeError : 0;
    point.uncertain = o.uncertain;
    return point;
}

double JdTickStep(double days)
{
    const int d = static_cast<int>(days);
    const int power = d > 0 ? static_cast<int>(std::log10(static_cast<double>(d))) : 0;
    const double e = power == 0 ? 1 : std::pow(10.0, power);
    // The leading digit of the span, rounded, picks the factor: 100 days give digit 1 and a step
    // of 20, and 350 days give 4 and a step of 75. At 990 it rounds to 10, past the table, and the
    // step is 200. Spans under one day use 0.1.
    const int f = static_cast<int>(d / e + 0.5);
    static const double factors[] = {0.1, 0.2, 0.25, 0.5, 0.75, 1, 1, 1.5, 1.5, 1.5};
    return e * (f < 10 ? factors[std::max(f, 0)] : 2);
}

LightCurveAxes ChooseLightCurveAxes(const ObservationList& observations)
{
    LightCurveAxes axes;
    // With no observations the default axes are returned, whose ends are both 0.
    if (observations.empty())
        return axes;
    double firstJd = observations[0].jd, lastJd = firstJd;
    double brightest = observations[0].magnitude, faintest = brightest;
    for (const Observation& o : observations)
    {
        firstJd = std::min(firstJd, o.jd);
        lastJd = std::max(lastJd, o.jd);
        brightest = std::min(brightest, o.magnitude);
        faintest = std::max(faintest, o.magnitude);
    }
    // A single observation of magnitude 10 gives 9.5 to 10.5, widened to 8 to 12 with a step of 1.
    // Its JD axis reaches 50 days to each side with a step of 20.
    double bright = brightest - 0.5, faint = faintest + 0.5;
    Widen(bright, faint, 4);
    axes.magnitude = {faint, bright, faint - bright > 6 ? 2.0 : 1.0};
    double early = firstJd - 25, late = lastJd + 25;
    Widen(early, late, 100);
    axes.jd = {early, late, JdTickStep(late - early)};
    return axes;
}
