// Every setting the reports read or write: the "Report" page, the report
// dialog's remembered choices, and the observer's data in the headers.
#pragma once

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

// The observer code to use for destination number `number` (1 to 5: the
// destination's global index + 1); the observer's own code when none is
// stored, or when the stored one is no valid observer code.
wxString ReadReportInitials(const wxString& observer, int number);
void WriteReportInitials(const wxString& observer, int number, const wxString& code);

// The observer codes of the "Report" page: the observer's own at index 0 and
// those of the destination numbers 1 to 5 at indices 1 to 5.
struct ReportInitials
{
    static constexpr int Count = 6;
    wxString codes[Count];

    void Load(const wxString& observer);
    // Writes the codes of the numbers 1 to 5.
    void Save(const wxString& observer) const;
    // The first number (1 to 5) whose code is no valid observer code (three
    // letters A-Z or digits: codes become parts of file names), 0 when all are valid.
    int FirstInvalid() const;
};

// The device index remembered for a destination (global index), 0 when none.
int ReadReportDevice(int globalIndex);
void WriteReportDevice(int globalIndex, int device);
// The destination entry + 1 remembered for a report type and duration, 0 when none.
int ReadReportDestination(int duration, int type);
void WriteReportDestination(int duration, int type, int entryPlusOne);

// The number of the next special report; the one after it is stored at once.
int TakeSpecialReportNumber();

// The report folder with its trailing separator.
wxString ReportFolder();
