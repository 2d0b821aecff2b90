// The browser's list as CSV (RFC 4180, UTF-8, one header row), and the text
// that describes an observation under the pointer.
#pragma once

#include "db/ObservationList.h"

#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

class InstrumentNames;

// A field as RFC 4180 writes it: quoted when it holds a comma, a quote, a
// line break or blanks at either end, with quotes doubled.
std::string CsvField(std::string_view utf8);

// The magnitude with its marks: "<" before a fainter-than limit, ":" after an
// uncertain estimate ("<12.3", "9.8:").
wxString MagnitudeWithMarks(const Observation& o);

// The header and one line per row (every row when `rows` is empty), lines
// ending in CR LF: full JD, star, magnitude with its marks, band ("Vis." for a
// visual estimate), instrument, comparison and check stars, chart, remarks
// codes and remarks.
std::string ObservationCsv(const ObservationList& list, const std::vector<size_t>& rows,
                           InstrumentNames& instruments);

// What the plot's tooltip tells of an observation: its date and time (as the
// list shows it) and JD, star, magnitude with its marks and band, instrument,
// comparison stars and remarks, one to a line (empty parts left out).
wxString DescribeObservation(const Observation& o, InstrumentNames& instruments, bool utDates);
