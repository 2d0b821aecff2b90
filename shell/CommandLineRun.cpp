// The imports and reports of the command line.
#include "shell/CommandLineRun.h"

#include "app/BasePercentageReporter.h"
#include "app/Catalogues.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/StarLists.h"
#include "db/VScopeDb.h"
#include "import/ImportFormats.h"
#include "import/ImportRun.h"
#include "import/ImportScope.h"
#include "report/ReportChoices.h"
#include "report/ReportFormat.h"
#include "report/ReportMaker.h"
#include "report/ReportSettings.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/wxsqlite3.h>

namespace
{
// Ferox 3 begins with "#Ferox Version 3..." and puts "|" between the fields;
// the fixed columns of the releases before begin with a designation.
int FeroxFormat(const wxString& file)
{
    wxTextFile text(file);
    if (!text.Open() || text.GetLineCount() == 0)
        return IMPORT_FEROX3;
    const wxString first = text.GetFirstLine();
    return first.StartsWith("#") || first.Contains("|") ? IMPORT_FEROX3 : IMPORT_FEROX12;
}

// The dialog's import format of a command-line name; -1 when unknown.
int ImportFormatOf(const wxString& name, const wxString& file)
{
    if (name == "aavso" || name == "aavso-old")
        return IMPORT_FILE;
    if (name == "ribal")
        return IMPORT_RIBAL;
    return name == "ferox" ? FeroxFormat(file) : -1;
}

// The observer of one file: --observer, else what the file or its name says.
wxString ObserverOf(const CommandLine& line, int format, const wxString& path)
{
    if (!line.observer.empty())
        return line.observer.Upper();
    if (format == IMPORT_FILE)
        return ObserverCodeOfFile(path);
    const wxString name = wxFileName(path).GetFullName().Left(3).Upper();
    return IsValidObserverCode(name) ? name : wxString();
}

// The catalogue brought up to the shipped lists, as the start of the program
// does; false when the database cannot be used.
bool PrepareDatabase(wxString& text)
{
    try
    {
        GetDatabase();
    }
    catch (const wxSQLite3Exception& e)
    {
        text = wxString::Format(_("The database %s cannot be opened: %s"), GetDatabaseFileName(), e.GetMessage());
        return false;
    }
    BasePercentageReporter quiet;
    wxString stopped;
    // Its lines go to upgrade.log, as at the start of the program, not to the terminal.
    wxLogNull silent;
    if (RefreshStarLists(quiet, &stopped) < 0)
    {
        text = stopped.empty() ? StarListsNotStoredMessage() : stopped;
        return false;
    }
    return true;
}

// The instrument the import gives the observer's observations: the one
// named, else the one the import dialog would take, else the naked eye. It
// is lent to the import as the observer's last used one; the setting is put
// back afterwards.
class LentInstrument
{
public:
    LentInstrument(const wxString& code, const wxString& name) : m_key(cfg::UserLastScope(code))
    {
        m_previous = VConfig::Get().Read(m_key);
        wxString chosen = name;
        if (chosen.empty() && FindImportScope(code).id == -1)
            chosen = VScope::NakedEyeName();
        if (!chosen.empty() && VScopeDb::Get().FindByName(chosen, false, code).id != -1)
        {
            VConfig::Get().Write(m_key, chosen);
            m_lent = true;
        }
        m_missing = !name.empty() && !m_lent;
    }
    ~LentInstrument()
    {
        if (m_lent)
            VConfig::Get().Write(m_key, m_previous);
    }
    bool Missing() const { return m_missing; }

private:
    TextKey m_key;
    wxString m_previous;
    bool m_lent = false;
    bool m_missing = false;
};

int RunImport(const CommandLine& line, wxString& text)
{
    const int format = ImportFormatOf(line.format, line.files[0]);
    for (const wxString& file : line.files)
        if (!wxFileExists(file))
        {
            text = wxString::Format(_("The file %s is not found."), file);
            return COMMAND_FAILED;
        }
    if (!PrepareDatabase(text))
        return COMMAND_FAILED;

    BasePercentageReporter quiet;
    ImportQuestions questions;
    // Without a question: a new observer is registered, and one without any
    // instrument gets the naked eye, as the dialog's answers would give.
    questions.registerObserver = [](const wxString&) { return true; };
    questions.newScope = [](VScope& scope) {
        scope = VScope::NakedEye(scope.observer);
        return true;
    };
    questions.cancelled = [] { return false; };
    ImportRun run(quiet, questions);
    for (const wxString& path : line.files)
    {
        const wxString file = wxFileName(path).GetAbsolutePath();
        const wxString code = ObserverOf(line, format, file);
        if (!IsValidObserverCode(code))
        {
            text = wxString::Format(_("'%s' cannot be imported: no valid observer code was found in it."),
                                    wxFileName(file).GetFullName());
            return COMMAND_FAILED;
        }
        const LentInstrument instrument(code, line.instrument);
        if (instrument.Missing())
        {
            text = wxString::Format(_("The observer %s has no instrument '%s'."), code, line.instrument);
            return COMMAND_FAILED;
        }
        if (format == IMPORT_FILE)
            run.ImportSingleFile(file, code);
        else
            run.ImportFolder(format, wxPathOnly(file), {code});
    }
    text = run.ClosingMessage();
    if (run.WasStopped())
        return COMMAND_FAILED;
    for (const ImportedFile& file : run.GetFiles())
        if (file.outcome != ImportedFile::Imported)
            return COMMAND_FAILED;
    return COMMAND_DONE;
}

// YYYY-MM or YYYY-MM-DD into `date`; false when it is no such date.
bool ParseDay(const wxString& value, bool withDay, wxDateTime& date)
{
    wxString::const_iterator end;
    const wxString full = withDay ? value : value + "-01";
    return full.length() == 10 && date.ParseFormat(full, "%Y-%m-%d", &end) && end == full.end();
}

int RunReport(const CommandLine& line, wxString& text)
{
    ReportRequest request;
    request.type = line.format == "aavso" ? REPORT_AAVSO : line.format == "vsnet" ? REPORT_VSNET : REPORT_ECLIPSING;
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
    request.month.year = request.nightYear = date.GetYear();
    request.month.month = request.nightMonth = date.GetMonth() + 1;
    request.nightDay = date.GetDay();
    request.device = DEVICE_FILE;
    const wxString destinations = DestinationItems(request.type, request.duration, DEVICE_FILE);
    if (!destinations.empty())
    {
        const int stored = ReadReportDestination(request.duration, request.type);
        request.destination = DestinationIndex(request.type, request.duration, DEVICE_FILE, stored > 0 ? stored - 1 : 0);
    }
    request.observer = line.observer.empty() ? VConfig::Get().Read(cfg::LastUser) : line.observer.Upper();
    if (request.observer.empty())
    {
        text = _("No observer is chosen yet: name one with --observer.");
        return COMMAND_FAILED;
    }
    const wxString folder = line.output.empty() ? ReportFolder() : wxFileName::DirName(line.output).GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        text = wxString::Format(_("The report folder %s cannot be made."), folder);
        return COMMAND_FAILED;
    }
    if (!PrepareDatabase(text))
        return COMMAND_FAILED;

    ReportSettings settings;
    settings.Load();
    wxString problems;
    // The check's findings are listed; the report is saved, as "Save anyway" would.
    const ReportOutcome outcome =
        MakeReport(request, settings, folder, [&problems](const std::vector<ReportFileProblems>& found) {
            for (const ReportFileProblems& file : found)
                for (const ReportProblem& problem : file.problems)
                    problems += wxString::Format("%s:%d: %s\n", wxFileName(file.path).GetFullName(), problem.line,
                                                 problem.text);
            return true;
        });
    switch (outcome.status)
    {
    case ReportOutcome::Made:
        break;
    case ReportOutcome::NoObservations:
        text = _("No reportable observations in this date range");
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
    const wxArrayString labels = wxSplit(_("Observations total|Inner sanctums|Observed stars|Instruments"), '|');
    wxArrayString values = outcome.statistics.Texts();
    values.RemoveAt(2);  // a report lists no count of fainter-than observations
    for (size_t i = 0; i < labels.size() && i < values.size(); ++i)
        text += labels[i] + ": " + values[i] + "\n";
    for (const wxString& file : outcome.files)
        text += file + "\n";
    text += problems;
    return COMMAND_DONE;
}
}  // namespace

int ImportFormatForFile(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName().Lower();
    if (name.EndsWith("cumulative.txt"))
        return FeroxFormat(path);
    if (name.EndsWith(".raw"))
        return IMPORT_RIBAL;
    return IMPORT_FILE;
}

CommandLineSession::CommandLineSession()
{
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    m_locale = std::make_unique<wxLocale>();
    {
        wxLogNull quiet;
        m_locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    }
    UseCatalogues(VConfig::Get().Read(cfg::LanguageFile));
}

CommandLineSession::~CommandLineSession()
{
    CloseDatabase();
}

int RunCommandLine(const CommandLine& line, wxString& text)
{
    if (line.action == CommandLine::Import)
        return RunImport(line, text);
    if (line.action == CommandLine::Report)
        return RunReport(line, text);
    return COMMAND_WRONG;
}
