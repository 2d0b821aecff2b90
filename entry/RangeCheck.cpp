// Whether an estimate fits the star's catalogued range.
#include "entry/RangeCheck.h"

#include <wx/intl.h>

#include <cmath>

// Judges an estimate against the star's catalogued range and words the result for the observer.
// The overload taking a name finds the elements and passes them to the one that compares;
// RangeWarning turns the verdict into text, and RangeQuestion builds on that text. Magnitudes run
// backwards: a smaller number is brighter.
RangeCheck CheckRange(double magnitude, bool fainter, const StarElements& elements)
{
    RangeCheck check;
    const bool maximumKnown = !std::isnan(elements.maximum) && !elements.maximumIsLimit;
    // A star not seen at a magnitude it never reaches is no news: a
    // fainter-than is questioned only when it is brighter than the maximum.
    const double margin = fainter ? 0 : kRangeMargin;
    // With a maximum of 4.0, an estimate of 1.5 is below 3.0 and questioned, while 3.0 itself
    // passes; a fainter-than of 3.5 is questioned too, its margin being 0.
    if (maximumKnown && magnitude < elements.maximum - margin)
        return {RangeVerdict::BrighterThanMaximum, elements.maximum};
    const double faintest = elements.Faintest();
    if (!fainter && !std::isnan(faintest) && !elements.minimumIsLimit && magnitude > faintest + kRangeMargin)
        return {RangeVerdict::FainterThanMinimum, faintest};
    return check;
}

RangeCheck CheckRange(double magnitude, bool fainter, const wxString& starName)
{
    const StarElements* elements = FindStarElements(starName);
    // Without elements there is nothing to judge by, and the default result fits.
    return elements ? CheckRange(magnitude, fainter, *elements) : RangeCheck();
}

wxString RangeWarning(const wxString& starName, const wxString& magnitude, const RangeCheck& check)
{
    const wxString catalogued = wxString::FromCDouble(check.catalogued);
    switch (check.verdict)
    {
        case RangeVerdict::BrighterThanMaximum:
            return wxString::Format(_("%s %s is brighter than its catalogued maximum %s."), starName, magnitude,
                                    catalogued);
        case RangeVerdict::FainterThanMinimum:
            return wxString::Format(_("%s %s is fainter than its catalogued minimum %s."), starName, magnitude,
                                    catalogued);
        case RangeVerdict::Fits:
            break;
    }
    return wxString();
}

wxString RangeQuestion(const wxString& starName, const wxString& magnitude, const RangeCheck& check)
{
    const wxString warning = RangeWarning(starName, magnitude, check);
    // A fitting estimate must stay without text, so the question is added only to a warning.
    return warning.empty() ? warning : warning + " " + _("Store it?");
}
