// Checks a report file against the published rules of its format before it is sent.
#pragma once

#include "report/ReportFormat.h"

#include <wx/string.h>

#include <string>
#include <vector>

// The kind of a report file, by its extension.
ReportFileKind ReportFileKindOf(const wxString& path);

// The problems of a report's content, in line order. AAVSO files: the #TYPE,
// #OBSCODE, #SOFTWARE, #DELIM, #DATE and #OBSTYPE headers before the first
// record; fields by count and order; a JD date within 1800 to 2100 and not
// ahead of `now` (a JD) by more than a day; magnitudes as numbers with an
// optional "<"; "na" where a value is absent; known comment codes, filter
// codes, transformation and magnitude type words; plain ASCII. VSNET and
// eclipsing files: every record's date, magnitude and code, plain ASCII.
std::vector<ReportProblem> CheckReportText(ReportFileKind kind, const std::string& content, double now);

// The problems of a file's name: the AAVSO takes files ending in ".txt",
// ".csv" or ".tsv" only.
std::vector<ReportProblem> CheckReportName(const wxString& name);

// The problems of the file at `path`, checked as the report file `name` (of
// the kind its extension says) against the present moment: its name, then
// its content. A file that cannot be read is one problem.
std::vector<ReportProblem> CheckReportFile(const wxString& path, const wxString& name);
std::vector<ReportProblem> CheckReportFile(const wxString& path);
