// Whether an estimate fits the star's catalogued range: a warning, never a refusal.
#pragma once

#include "db/StarElements.h"

#include <wx/string.h>

enum class RangeVerdict
{
    Fits,
    BrighterThanMaximum,  // more than 1 magnitude brighter; or a fainter-than brighter than the maximum
    FainterThanMinimum    // more than 1 magnitude fainter
};

struct RangeCheck
{
    RangeVerdict verdict = RangeVerdict::Fits;
    double catalogued = 0;  // the maximum or the faintest magnitude passed

    bool Fits() const { return verdict == RangeVerdict::Fits; }
};

// How much an estimate may lie outside the range before it is questioned:
// the GCVS ranges are in other bands and the eye errs by a few tenths.
inline constexpr double kRangeMargin = 1.0;

// An estimate (`fainter` for a fainter-than) against the elements. A side of
// the range given only as a limit (">13.8", "<14.0") or not at all is not judged.
RangeCheck CheckRange(double magnitude, bool fainter, const StarElements& elements);
// The same for a star by its catalogue name; a star without elements fits.
RangeCheck CheckRange(double magnitude, bool fainter, const wxString& starName);

// "R CAR 1.5 is brighter than its catalogued maximum 3.9. Store it?" for the
// magnitude as typed; empty when it fits.
wxString RangeQuestion(const wxString& starName, const wxString& magnitude, const RangeCheck& check);
// The same without the question, for the lists that mark such observations.
wxString RangeWarning(const wxString& starName, const wxString& magnitude, const RangeCheck& check);
