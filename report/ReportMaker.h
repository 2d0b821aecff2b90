// Making a report from the dialog's choices: selecting, naming, writing, and the mail that carries it.
#pragma once

#include "browse/BrowserInterval.h"
#include "browse/ObservationStatistics.h"
#include "report/ReportChoices.h"
#include "report/ReportMail.h"
#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

#include <vector>

// The choices of the report dialog.
struct ReportRequest
{
    ReportFormat type = REPORT_AAVSO;
    ReportDuration duration = DURATION_MONTH;
    ReportDevice device = DEVICE_FILE;
    ReportDestination destination = DESTINATION_NONE;
    ReportMonth month;                   // DURATION_MONTH
    int nightYear = 0;                   // DURATION_NIGHT: the evening date
    int nightMonth = 0;
    int nightDay = 0;
    BrowserInterval special;             // DURATION_SPECIAL: the filter's interval and star condition
    wxString observer;                   // empty: the current observer
};

// The observer code a report to the destination carries: the observer's own,
// or with per-destination initials on, the one stored for the destination.
wxString ReportCode(const wxString& observer, ReportDestination destination, const ReportSettings& settings);

// The interval [from, to) the request selects.
void ReportInterval(const ReportRequest& request, double& from, double& to);

// Selects the observations, names the files (a special report takes the next
// special report number), writes them into `folder` and prepares the mail
// body.
// `approve` sees the problems the check finds before the files are saved.
ReportOutcome MakeReport(const ReportRequest& request, const ReportSettings& settings, const wxString& folder,
                         const ApproveProblems& approve = {});

// What the report says of the observations it left out for the other
// programme ("3 observations of eclipsing-programme stars go to the eclipsing
// report"); empty when there are none.
wxString OtherProgrammeNote(const ReportOutcome& outcome);

// The mail of a made report: to the destination's address, the subject from
// the body's first line; the files attached, or with attachments off put
// into the body. Files that would make the mail longer than the mail
// program can take (MaxMailtoBytes) are attached instead, and
// `attachedForLength` (when given) says so.
MailMessage ComposeReportMail(const ReportOutcome& outcome, ReportDestination destination,
                              const ReportSettings& settings, bool* attachedForLength = nullptr);
