// Writes the observations of a list into the report files of a format.
#pragma once

#include "report/ReportCheck.h"
#include "report/ReportRecord.h"

#include <wx/string.h>

#include <functional>
#include <vector>

class ObservationList;

// The files of one report: the main file, and for AAVSO the second
// (extended) file; each empty when not used.
struct ReportFiles
{
    wxString main;
    wxString second;
};

// The files of a report whose base name (folder, code and period) is `base`.
ReportFiles ReportFilesFor(int format, const wxString& base);

struct ReportRequestText
{
    wxString code;          // the report's observer code
    wxString mainHeader;    // header text of the main file
    wxString secondHeader;  // header text of the second file (AAVSO)
    bool withHeader = false;  // Features/ReportHeader
};

enum class ReportWriteStatus
{
    Written,
    Empty,         // "You have no observations for this interval."
    CannotCreate,  // "Report file cannot be created."
    BadText,       // an observation has a text with no ASCII spelling
    Stopped        // the problems the check found were not approved
};

// The problems the check found in one file of a report.
struct ReportFileProblems
{
    wxString path;
    std::vector<ReportProblem> problems;
};
// Shown the problems of the files about to be saved; true to save them anyway.
using ApproveProblems = std::function<bool(const std::vector<ReportFileProblems>&)>;

struct ReportWriteResult
{
    ReportWriteStatus status = ReportWriteStatus::Empty;
    int count = 0;     // observations of the list (0 unless written)
    wxString problem;  // for BadText: the observation and the field
    wxString failedPath;  // for CannotCreate
};

// Writes the list into the report files, every line ended with CR LF. The
// files are made complete under temporary names first and then take the
// place of any earlier report of the same names, so a failure leaves the
// earlier files as they were. AAVSO: CCD observations go to the second file,
// the others to the main file; a file that got no observation is removed.
// With `approve`, the files are checked (report/ReportCheck.h) before they
// take their place, and problems are shown to it; when it declines, nothing
// changes.
ReportWriteResult WriteReport(const ObservationList& list, const ReportFiles& files, int format,
                              const ReportRequestText& text, ReportRecordRenderer& renderer,
                              const ApproveProblems& approve = {});

// The #OBSTYPE of the extended file: "DSLR" when every CCD observation was
// made with a DSLR camera (and there is one), else "CCD".
wxString ExtendedObservationType(const ObservationList& list, ReportRecordRenderer& renderer);
