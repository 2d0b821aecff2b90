// Every setting the reports read or write: the "Report" page, the report
// dialog's remembered choices, and the observer's data in the headers.
#pragma once

#include "report/ReportFormat.h"

#include <wx/string.h>

// The flags and JD decimals of the "Report" settings page.
struct ReportSettings
{
    bool autoJd = false;          // JD decimals of visual estimates by the star's type
    int jdDecimals = 2;           // 1 to 4, when autoJd is off
    bool attachment = true;       // report files as mail attachments, else in the body
    bool reportHeader = false;    // observer information in the report files
    bool initialsByMail = false;  // a separate observer code per destination

    // Decimals outside 1 to 4 read as 2.
    void Load();
    void Save() const;
};

// The observer's personal data that the report headers show.
struct ObserverInfo
{
    wxString name;
    wxString address;
    wxString city;
    wxString zip;
    wxString country;
    wxString email;
};
ObserverInfo ReadObserverInfo(const wxString& observer);

// The observer code a report to the destination carries; the observer's own
// code when none is stored, or when the stored one is no valid observer code.
wxString ReadReportInitials(const wxString& observer, ReportDestination destination);

// The observer codes of the "Report" page: the observer's own, and one per
// destination (indexed by its global index; the slot after the last
// destination is kept as stored).
struct ReportInitials
{
    static constexpr int Count = DESTINATION_COUNT + 1;
    wxString own;
    wxString codes[Count];

    void Load(const wxString& observer);
    void Save(const wxString& observer) const;
    // The first destination whose code is no valid observer code (three
    // letters A-Z or digits: codes become parts of file names), DESTINATION_NONE when all are valid.
    int FirstInvalid() const;
};

// The device remembered for a destination, DEVICE_FILE when none.
ReportDevice ReadReportDevice(ReportDestination destination);
void WriteReportDevice(ReportDestination destination, ReportDevice device);
// The destination entry (0-based) remembered for a report type and duration, -1 when none.
int ReadReportDestination(ReportDuration duration, ReportFormat type);
void WriteReportDestination(ReportDuration duration, ReportFormat type, int entry);

// The number of the next special report; the one after it is stored at once.
int TakeSpecialReportNumber();

// The report folder with its trailing separator.
wxString ReportFolder();
