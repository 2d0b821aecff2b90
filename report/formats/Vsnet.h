// The VSNET format: field rules of its records.
#pragma once

#include <wx/string.h>

#include <string>

// The star name without blanks, constellation first ("R CAR" to "CARR",
// "MU CEP" of 2140+58 to "CEPmu", "NSV 1234" to "NSV1234").
wxString VsnetName(const wxString& name, const wxString& harvard);
// The UT date and fraction of the day, "20140105.875"; the fraction is
// rounded first and carries into the date.
std::string VsnetDate(double jd);
// The magnitude with its point in column 3 ("  9.5", " 12.3", "< 9.5").
wxString VsnetMagnitude(const wxString& magnitude);
