// The field rules of the report formats, each on its own.
#pragma once

#include <wx/string.h>

#include <string>

class Observation;

// AAVSO: the JD decimals of a visual estimate of a star of this GCVS type when
// the decimals follow the type (Miras 1, cataclysmic stars 3, novae 4, ...; 2
// for any other type).
int JdDecimalsForType(const wxString& gcvsType);
// AAVSO: whether a chart is the AAVSO's own: empty, six digits, or four
// leading characters that are an optionally signed run of digits followed by
// plain ASCII.
bool IsAavsoChart(const wxString& chart);
// AAVSO extended: the filter code of a band (Ic to I, r to TR, Z to SZ, ...).
const wxString& AavsoFilter(const wxString& band);

// VSNET: the star name without blanks, constellation first ("R CAR" to
// "CARR", "MU CEP" of 2140+58 to "CEPmu", "NSV 1234" to "NSV1234").
wxString VsnetName(const wxString& name, const wxString& harvard);
// VSNET: the UT date and fraction of the day, "20140105.875"; the fraction is
// rounded first and carries into the date.
std::string VsnetDate(double jd);
// VSNET: the magnitude with its point in column 3 ("  9.5", " 12.3", "< 9.5").
wxString VsnetMagnitude(const wxString& magnitude);
// DUREN eclipsing: the UT moment "YYYYMMDDhhmmss".
std::string DurenMoment(double jd);
