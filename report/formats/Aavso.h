// The AAVSO visual and extended formats: field rules of their records.
#pragma once

#include <wx/string.h>

#include <string>

class Observation;

// The JD decimals of a visual estimate of a star of this GCVS type when the
// decimals follow the type (Miras 1, cataclysmic stars 3, novae 4, ...; 2 for
// any other type).
int JdDecimalsForType(const wxString& gcvsType);
// Whether a chart is the AAVSO's own: empty, six digits, or four leading
// characters that are an optionally signed run of digits followed by plain ASCII.
bool IsAavsoChart(const wxString& chart);
// The magnitude ("<" for fainter-than) with its decimals, at least one: the
// AAVSO reads "9" as no magnitude.
std::string AavsoMagnitude(const Observation& o);
// Extended: the measured error with the decimals it needs, at most three
// ("0.015", "0.05", "0.1"); "na" when there is none.
std::string AavsoMagnitudeError(double error);
// Extended: the filter code of a band (Ic to I, r to TR, Z to SZ, ...).
const wxString& AavsoFilter(const wxString& band);
