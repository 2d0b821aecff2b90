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

// One line of a checked file as the check shows it.
struct MarkedLine
{
    int number = 0;  // 1 for the first
    wxString text;   // without its line end
    bool faulty = false;
};
// The lines of a file's text (as ReadReportText gives it), those with a problem marked.
std::vector<MarkedLine> MarkFaultyLines(const wxString& text, const std::vector<ReportProblem>& problems);
// The bytes of a file; false when it cannot be read.
bool ReadReportBytes(const wxString& path, std::string& bytes);
// The text of a report file, its bytes read as Latin-1 (report files are
// ASCII, the eclipsing header Latin-1); empty when it cannot be read.
wxString ReadReportText(const wxString& path);

// The problems of a file's name: the AAVSO takes files ending in ".txt",
// ".csv" or ".tsv" only.
std::vector<ReportProblem> CheckReportName(const wxString& name);

// The problems of the file at `path`, checked as the report file `name` (of
// the kind its extension says) against the present moment: its name, then
// its content. A file that cannot be read is one problem.
std::vector<ReportProblem> CheckReportFile(const wxString& path, const wxString& name);
std::vector<ReportProblem> CheckReportFile(const wxString& path);
