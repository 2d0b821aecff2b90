// The reports of the command line: the Report dialog's run for a month or a night, to files.
#include "shell/CommandLineRun.h"

#include "app/VConfig.h"
#include "report/LeftOutStars.h"
#include "report/ReportChoices.h"
#include "report/ReportFormat.h"
#include "report/ReportMaker.h"
#include "report/ReportSettings.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
// YYYY-MM or YYYY-MM-DD into `date`; false when it is no such date.
bool ParseDay(const wxString& value, bool withDay, wxDateTime& date)
{
    wxString::const_iterator end;
    // A month is completed to its first day, so both forms share one pattern: "2024-03" becomes
    // "2024-03-01".
    const wxString full = withDay ? value : value + "-01";
    // The length refuses shortened forms such as "2024-3", which becomes "2024-3-01" with 9
    // characters, and a whole date given as a month, which becomes 13 long. The end test refuses
    // anything left over after the date.
    return full.length() == 10 && date.ParseFormat(full, "%Y-%m-%d", &end) && end == full.end();
}

}  // namespace

// The request is checked completely before the database is prepared, so a mistake on the command
// line ends the run early. COMMAND_WRONG stands for a request that cannot be meant as given,
// COMMAND_FAILED for one that could not be carried out.
int RunReportLine(const CommandLine& line, wxString& text)
{
    ReportRequest request;
    // The last branch needs no test of its own, because Checked has let through only the three
    // known formats.
    request.type = line.format == "aavso" ? REPORT_AAVSO : line.format == "vsnet" ? REPORT_VSNET : REPORT_ECLIPSING;
    // Checked guarantees exactly one of month and night, so an empty night means a month.
    request.duration = line.night.empty() ? DURATION_MONTH : DURATION_NIGHT;
    // The dialog offers the eclipsing-binary report by the month only.
    if (request.type == REPORT_ECLIPSING && request.duration == DURATION_NIGHT)
    {
        text = _("An eclipsing-binary report is made for a month.");
        return COMMAND_WRONG;
    }
    wxDateTime date;
    if (!ParseDay(line.night.empty() ? line.month : line.night, !line.night.empty(), date))
    {
        text = wxString::Format(_("'%s' is no date: give the month as YYYY-MM and the night as YYYY-MM-DD."),
                                line.night.empty() ? line.month : line.night);
        return COMMAND_WRONG;
    }
    // The month and the night fields are both filled from the one date; `duration` says which was
    // asked for.
    request.month.year = request.nightYear = date.GetYear();
    // wxDateTime counts months from 0, so January needs the added 1. For a month report the day
    // below is 1, from the completed date.
    request.month.month = request.nightMonth = date.GetMonth() + 1;
    request.nightDay = date.GetDay();
    request.device = DEVICE_FILE;
    const wxString destinations = DestinationItems(request.type, request.duration, DEVICE_FILE);
    if (!destinations.empty())
    {
        // The stored choice counts from 1 and the index from 0: a stored 3 becomes 2, while 0 or
        // less falls back to the first destination.
        const int stored = ReadReportDestination(request.duration, request.type);
        request.destination = DestinationIndex(request.type, request.duration, DEVICE_FILE, stored > 0 ? stored - 1 : 0);
    }
    // A code typed on the command line is put in capitals; the remembered one is used as stored.
    request.observer = line.observer.empty() ? VConfig::Get().Read(cfg::LastUser) : line.observer.Upper();
    if (request.observer.empty())
    {
        text = _("No observer is chosen yet: name one with --observer.");
        return COMMAND_FAILED;
    }
    // DirName takes the whole text as a folder even without a final slash; otherwise the last part
    // would count as a file name. The separator is kept at the end, so "out" becomes "out/".
    const wxString folder = line.output.empty() ? ReportFolder() : wxFileName::DirName(line.output).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    // Mkdir runs only when the folder is missing, and it makes missing parents too.
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        text = wxString::Format(_("The report folder %s cannot be made."), folder);
        return COMMAND_FAILED;
    }
    if (!PrepareCommandLineDatabase(text))
        return COMMAND_FAILED;

    ReportSettings settings;
    settings.Load();
    wxString problems;
    // The check's findings are listed; the report is saved, as "Save anyway" would.
    const ReportOutcome outcome =
        MakeReport(request, settings, folder, [&problems](const std::vector<ReportFileProblems>& found) {
            // Each finding becomes a line with the file's name, the line number and the text,
            // gathered here because the result text is put together only after the report is made.
            for (const ReportFileProblems& file : found)
                for (const ReportProblem& problem : file.problems)
                    problems += wxString::Format("%s:%d: %s\n", wxFileName(file.path).GetFullName(), problem.line,
                                                 problem.text);
            return true;
        });
    // Said after the outcome, as the dialog says it.
    const wxString leftOut = LeftOutMessage(ObservationsOfImportedStars(request));
    switch (outcome.status)
    {
    case ReportOutcome::Made:
        break;
    case ReportOutcome::NoObservations:
        // The note on left-out observations is added here too, as it can explain why the report
        // has nothing to list.
        text = _("No reportable observations in this date range");
        if (!leftOut.empty())
            text += "\n\n" + leftOut;
        return COMMAND_FAILED;
    case ReportOutcome::CannotCreate:
        text = _("Report file cannot be created.") + "\n\n" + outcome.problem;
        return COMMAND_FAILED;
    default:
        text = wxString::Format(_("The report cannot be written: an observation has a text that report files "
                                  "cannot hold.\n\n%s\n\nCorrect the observation and make the report again."),
                                outcome.problem);
        return COMMAND_FAILED;
    }
    text = wxString::Format(_("%s report %s created."), outcome.name, outcome.period) + "\n";
    // A translation must keep the three bars, since the pieces are matched to the values by
    // position.
    const wxArrayString labels = wxSplit(_("Observations total|Inner sanctums|Observed stars|Instruments"), '|');
    wxArrayString values = outcome.statistics.Texts();
    // Removing this value brings the rest into step with the labels; otherwise the instruments
    // line would show the wrong number.
    values.RemoveAt(2);  // a report lists no count of fainter-than observations
    // Stops at the shorter list, so a translation with too few pieces loses lines but never reads
    // past the end.
    for (size_t i = 0; i < labels.size() && i < values.size(); ++i)
        text += labels[i] + ": " + values[i] + "\n";
    for (const wxString& file : outcome.files)
        text += file + "\n";
    // Findings do not change the exit status: the files are written, and each finding already ends
    // its own line.
    text += problems;
    if (!leftOut.empty())
        text += "\n" + leftOut + "\n";
    return COMMAND_DONE;
}
