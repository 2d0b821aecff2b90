// The report formats: one row of the format table each, whose body (record
// renderer, field rules, line checker) lives in report/formats/.
#pragma once

#include "browse/ReportOpening.h"

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class Observation;
class ReportRecordRenderer;

// Report formats; also the index of the dialog's report type choice and of
// the format table.
enum ReportFormat
{
    REPORT_AAVSO = 0,  // AAVSO visual and extended, two files
    REPORT_VSNET = 1,
    REPORT_ECLIPSING = 2,  // the eclipsing-variable format of KAPA/DUREN
    REPORT_FORMAT_COUNT
};

// Devices.
enum ReportDevice
{
    DEVICE_NONE = -1,
    DEVICE_FILE = 0,
    DEVICE_MAIL = 1
};

// Global indices of the destinations.
enum ReportDestination
{
    DESTINATION_NONE = -1,
    DESTINATION_KAPA = 0,
    DESTINATION_AAVSO = 1,
    DESTINATION_VSNET_OBS = 2,
    DESTINATION_VSNET_ADM = 3,
    DESTINATION_COUNT
};

// The destinations a device offers, in the order of the destination choice.
struct DestinationList
{
    int count;
    ReportDestination entries[2];
};

// The destinations of a duration by device; a device without any is not offered.
struct DeviceDestinations
{
    DestinationList file;
    DestinationList mail;
};

// How a format's files begin.
enum class HeaderStyle
{
    // AAVSO: the "#" header lines of the format, with the observer's
    // information in the file form of the header; the mail body is the mail form.
    AavsoLines,
    // The mail form of the header, ended by a line of 80 dashes; it is the mail body too.
    MailText
};

// The kinds of report files, told apart by their extension.
enum class ReportFileKind
{
    AavsoVisual,
    AavsoExtended,
    Vsnet,
    Eclipsing,
    Unknown
};

// One problem of a report file: the line (1 for the first; 0 for the file as
// a whole) and what is wrong with it.
struct ReportProblem
{
    int line = 0;
    wxString text;
};

// One file of a format.
struct ReportFileSpec
{
    const char* extension;  // ".visual.txt"
    ReportFileKind kind;
    int observationType;  // the observation type whose statistics its header shows (HeaderStyle::AavsoLines)
};

// Gathers the problems a check finds, with their line numbers.
class ReportProblems
{
public:
    void Add(int line, const wxString& text) { m_list.push_back({line, text}); }
    size_t Count() const { return m_list.size(); }
    std::vector<ReportProblem> Take() { return std::move(m_list); }

private:
    std::vector<ReportProblem> m_list;
};

// Checks the lines of one file of a format, past the mail header.
class ReportLineChecker
{
public:
    virtual ~ReportLineChecker() = default;
    // A line that is not empty; true when it is a record (not a header line).
    virtual bool Line(int number, const std::string& line) = 0;
    // After the last line.
    virtual void End() {}
};

// The checker of files whose every line is a record, each checked on its own
// by `check`.
template <void (*check)(int number, const std::string& line, ReportProblems& problems)>
std::unique_ptr<ReportLineChecker> RecordChecker(ReportFileKind, double, ReportProblems& problems)
{
    class Checker : public ReportLineChecker
    {
    public:
        explicit Checker(ReportProblems& problems) : m_problems(problems) {}
        bool Line(int number, const std::string& line) override
        {
            check(number, line, m_problems);
            return true;
        }

    private:
        ReportProblems& m_problems;
    };
    return std::make_unique<Checker>(problems);
}

// The record of an observation (no line end) into `line`; false, with
// `problem` naming the field and character, when a text has no ASCII spelling.
using RecordRenderer = bool (*)(ReportRecordRenderer& renderer, const wxString& code, const Observation& o,
                                std::string& line, wxString& problem);
// The checker of one file kind of the format; `now` is a JD.
using LineCheckerMaker = std::unique_ptr<ReportLineChecker> (*)(ReportFileKind kind, double now,
                                                                ReportProblems& problems);

constexpr int MaxReportFiles = 2;

struct ReportFormatSpec
{
    const char* name;                      // "AAVSO", translatable
    const char* typeItem;                  // the entry of the dialog's type choice, translatable
    ReportFileSpec files[MaxReportFiles];  // the main file first; an unused one has no extension
    // The file of an observation (an index into `files`); null: the main file.
    int (*fileOf)(const Observation& o);
    bool offersNight;                      // else: month and special reports
    DeviceDestinations monthDestinations;  // month and special reports
    DeviceDestinations nightDestinations;
    const char* starCondition;  // of monthly and nightly reports
    // The stars of the other programme, whose observations another format
    // reports (null: none); a monthly or nightly report counts them.
    const char* otherProgramme;
    int sortKey;  // of monthly and nightly reports (db/ObservationList.h)
    int specialSortKey;
    HeaderStyle headerStyle;
    bool latin1Header;  // the header keeps its letters in Latin-1; else every line is ASCII
    RecordRenderer render;
    LineCheckerMaker checker;
};

// The row of a format (REPORT_AAVSO for a code outside the table).
const ReportFormatSpec& FormatSpec(int format);
// The row and file of a file kind; null for ReportFileKind::Unknown.
const ReportFormatSpec* FormatOfKind(ReportFileKind kind);

// The extension of the format's main file (".visual.txt", ".vsn", ".fed").
wxString ReportExtension(int format);
// "AAVSO", "VSNET" or "DUREN eclipsing", translated.
wxString ReportFormatName(int format);

// The program's version as reports name it: "3.0.0 beta [Linux]".
wxString ReportVersionText();
