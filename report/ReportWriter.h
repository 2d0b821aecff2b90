// Writes the observations of a list into the report files of a format.
#pragma once

#include "browse/ObservationStatistics.h"
#include "report/ReportCheck.h"
#include "report/ReportFormat.h"
#include "report/ReportRecord.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class ObservationList;

// The files of one report, in the order of the format's files; each empty when not used.
struct ReportFiles
{
    wxString paths[MaxReportFiles];
};

// The files of a report whose base name (folder, code and period) is `base`.
ReportFiles ReportFilesFor(int format, const wxString& base);

struct ReportRequestText
{
    wxString code;                     // the report's observer code
    wxString headers[MaxReportFiles];  // the header text of each file
    bool withHeader = false;           // Features/ReportHeader
};

// What writing or making a report came to.
struct ReportOutcome
{
    enum Status
    {
        Made,
        NoObservations,  // "No reportable observations in this date range"
        CannotCreate,
        BadText,  // an observation has a text with no ASCII spelling
        Stopped   // the check's problems were not approved; nothing was saved
    };
    Status status = NoObservations;
    int count = 0;     // observations of the list (0 unless made)
    wxString problem;  // BadText: the observation and its field; CannotCreate: the file
    // What making a report adds:
    wxString code;    // the observer code the report carries
    wxString name;    // "AAVSO monthly"
    wxString period;  // "2014/01"
    std::vector<wxString> files;  // the report files that exist, main first
    ObservationStatistics statistics;  // in the user interface's language
    wxString mailBody;
    // Observations of the period left out because their stars belong to the
    // other programme (monthly and nightly reports).
    int otherProgramme = 0;
};

// The problems the check found in one file of a report.
struct ReportFileProblems
{
    wxString path;
    std::vector<ReportProblem> problems;
    wxString text;  // the file's text as it would be saved (ReadReportText)
};
// Shown the problems of the files about to be saved; true to save them anyway.
using ApproveProblems = std::function<bool(const std::vector<ReportFileProblems>&)>;

// Writes the list into the report files, every line ended with CR LF. The
// files are made complete under temporary names first and then take the
// place of any earlier report of the same names, so a failure leaves the
// earlier files as they were. Each observation goes to the file its format
// says (AAVSO: CCD observations to the extended file); a file that got no
// observation is removed.
// With `approve`, the files are checked (report/ReportCheck.h) before they
// take their place, and problems are shown to it; when it declines, nothing
// changes. The outcome's status, count and problem are set.
ReportOutcome WriteReport(const ObservationList& list, const ReportFiles& files, int format,
                          const ReportRequestText& text, ReportRecordRenderer& renderer,
                          const ApproveProblems& approve = {});

// The #OBSTYPE of the extended file: "DSLR" when every CCD observation was
// made with a DSLR camera (and there is one), else "CCD".
wxString ExtendedObservationType(const ObservationList& list, ReportRecordRenderer& renderer);
