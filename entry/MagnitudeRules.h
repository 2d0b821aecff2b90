// What a typed magnitude and magnitude error may look like, and their normalised texts.
#pragma once

#include "db/Observation.h"

#include <wx/string.h>

// Checks a typed magnitude and, when it is valid, replaces it by its normalised
// text: "115" -> "11.5", "95" -> " 9.5" (one blank before a single integer digit),
// "(11.5" -> "<11.5", "11.5 :" -> "11.5:". With allowMarks a fainter-than mark
// ("<", ">", "(" or ")" at either end) and, for a visual estimate only, an
// uncertainty ":" at the end are read; without them the text is a bare number.
// Visual estimates take one decimal, or two ending in 5; CCD/DSLR measurements up
// to three. Returns false and leaves the text as it is when it is invalid.
bool NormalizeMagnitude(wxString& text, bool allowMarks, ObservationType type);

// Checks a typed magnitude error for the (normalised) magnitude and, when it is
// valid, replaces it by its normalised text. Digits without a point carry the
// magnitude's decimals: with 11.523, "15" -> "0.015". Valid errors are above 0
// and at most 1. Returns false and leaves the text as it is when it is invalid.
bool CheckMagnitudeError(wxString& error, const wxString& magnitude);

// A stored magnitude error as the observer may type it again: with its own
// decimals, at least three ("0.030"), never rounded to the magnitude's precision.
wxString FormatMagnitudeError(double error);

// The magnitude field read loosely, in tenths, for proposing a telescope while
// the observer is still typing: "11.5", "11.52" and "115" give 115, "<9.5:"
// gives 95. 0 when it holds no usable number.
int MagnitudeTenths(const wxString& text);
