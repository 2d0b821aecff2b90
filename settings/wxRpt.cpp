// The diagnostic report tessel.rpt.
#include "settings/wxRpt.h"

#include "app/Catalogues.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "settings/CompareVersions.h"
#include "settings/RequiredModules.h"

#include <wx/datetime.h>
#include <wx/dynlib.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/textfile.h>
#include <wx/utils.h>

#include <sys/utsname.h>

#include <ctime>

namespace
{
// ctime's form, which ends with a line end.
wxString CTime(time_t when)
{
    // std::ctime gives null for a time it cannot express. The fallback ends with a line end too,
    // because WriteSystemInfo and WriteFileInfo add none after this text.
    const char* text = std::ctime(&when);
    return text ? wxString(text) : wxString("unknown\n");
}

wxString Capitalised(const wxString& text)
{
    // Left(1) and Mid(1) of an empty text are both empty, so an empty title or text passes through
    // unchanged.
    return text.Left(1).Upper() + text.Mid(1);
}

// PRETTY_NAME of /etc/os-release, such as "Debian GNU/Linux 12 (bookworm)".
wxString Distribution()
{
    // Silences the toolkit's log messages until the function returns, since a missing or
    // unreadable file only means that no distribution is reported.
    wxLogNull quiet;
    wxTextFile file("/etc/os-release");
    if (!file.Exists() || !file.Open())
        return wxEmptyString;
    for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
    {
        wxString value;
        if (line.StartsWith("PRETTY_NAME=", &value))
        {
            value.Trim().Trim(false);
            // The length test comes first because it guards value[0] and keeps a lone quote from
            // counting as both ends. Quotes are removed only when the two ends match, so "Debian"
            // in double quotes becomes Debian, while an unquoted value stays as it is.
            if (value.length() >= 2 && (value[0] == '"' || value[0] == '\'') && value.Last() == value[0])
                value = value.Mid(1, value.length() - 2);
            return value;
        }
    }
    return wxEmptyString;
}

// What "uname -s -r -m" prints, from the system call itself: the toolkit's
// description would start that program, and the start record must be quick.
wxString OsDescription()
{
    utsname name;
    if (uname(&name) != 0)
        return wxGetOsDescription();
    return wxString::Format("%s %s %s", name.sysname, name.release, name.machine);
}

wxString KernelBuild()
{
    utsname name;
    // An empty result makes WriteSystemInfo leave out the kernel line.
    return uname(&name) == 0 ? wxString(name.version) : wxString();
}

wxString UserLanguage()
{
    // GetLanguageName gives an empty text when the system language is not recognised, hence the
    // fallback below.
    const wxString language = wxLocale::GetLanguageName(wxLocale::GetSystemLanguage());
    return language.empty() ? wxString("unknown") : language;
}

// The catalogue LanguageFile names, relative to the resource folder; empty
// when the setting names none.
wxString LanguageFileName()
{
    const CatalogueChoice choice = ResolveCatalogue(VConfig::Get().Read(cfg::LanguageFile));
    if (choice.domain.empty())
        return wxEmptyString;
    // With folder "de" and domain "tessel" this gives "locale/de/tessel.mo"; with an empty folder
    // it gives "locale/tessel.mo".
    wxString name = "locale/";
    if (!choice.folder.empty())
        name << choice.folder << "/";
    return name + choice.domain + ".mo";
}
}  // namespace

// The code is read once and then passed on, so that number and message belong to the same error.
// Call this directly after the operation that failed: a later system call can replace the code.
wxString SystemErrorText()
{
    const unsigned long code = wxSysErrorCode();
    return wxString::Format("(%lu) %s", code, wxSysErrorMsgStr(code));
}

void wxRpt::Write(const wxString& text)
{
    // The encoding is fixed, so translated texts and folder names come out the same whatever the
    // user's locale is.
    m_file.Write(text, wxConvUTF8);
}

bool wxRpt::Open(const wxString& path)
{
    // A report that is already open stays as it is, and even a given path is then ignored. Close
    // it first to start a new one.
    if (m_file.IsOpened())
        return true;
    // The report tells what failed; the toolkit's own complaint would only
    // add a second message.
    wxLogNull quiet;
    if (!path.empty())
    {
        // The path is remembered before the file is opened, so later entries still try this place
        // if opening fails now. Mode "w" empties an existing report, while the branch below
        // appends and gives up when no path was ever remembered.
        m_path = path;
        if (!m_file.Open(path, "w"))
            return false;
    }
    else if (m_path.empty() || !m_file.Open(m_path, "a"))
    {
        return false;
    }
    // The heading goes into an empty file only. That covers a new report and also one that was
    // deleted meanwhile and is created again by appending.
    if (m_file.Length() == 0)
        Write("Report File\n\n");
    return true;
}

bool wxRpt::Close()
{
    if (m_file.IsOpened())
        m_file.Close();
    return true;
}

bool wxRpt::WriteSystemInfo()
{
    if (!m_file.IsOpened())
        return false;
    // This line is left without a line end. The optional lines below begin with one instead, so
    // each can be missing without leaving a gap, and the language line ends the block.
    Write(OsDescription());
    const wxString distribution = Distribution();
    if (!distribution.empty())
        Write("\n\tdistribution = " + distribution);
    const wxString kernel = KernelBuild();
    if (!kernel.empty())
        Write("\n\tkernel build = " + kernel);
    Write(wxString::Format("\n\tlanguage = %s\n", UserLanguage()));
    // Sets tzname and daylight from the system's time zone, so it must run before they are read
    // below. A non-zero daylight says that the zone has summer time rules, not that summer time
    // applies now.
    tzset();
    Write(wxString::Format("\tcurrent time = %s\ttime zone = %s (%s)\n", CTime(time(nullptr)), tzname[0],
                           daylight ? tzname[1] : "dst not set"));
    return true;
}

bool wxRpt::WriteFileInfo(const wxString& path)
{
    if (!wxFileExists(path))
    {
        // The error is saved before anything is written, because writing could replace it. The
        // text below has no line end: the one-line entry that CheckModule or CheckFile logs next
        // continues the same line.
        m_fileError = SystemErrorText();
        Write("file don't exist");
        return false;
    }
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path, "rb"))
        {
            m_fileError = SystemErrorText();
            Write("file cannot be opened");
            return false;
        }
    }
    // The cast matches %lld whatever type the toolkit uses for file sizes. CTime supplies the line
    // end after the date.
    Write(wxString::Format("\tsize = %lld bytes\n\tfile date = %s", static_cast<long long>(file.Length()),
                           CTime(wxFileModificationTime(path))));
    return true;
}

bool wxRpt::CheckModule(const RptModule& module)
{
    // An empty version ends the check here with true: the module is noted as not accessible, but
    // no error is logged or shown.
    if (module.version.empty())
    {
        Write(wxString::Format("\n%s (%s): file not accessible\n", module.description, module.path));
        return true;
    }
    Write(wxString::Format("\n%s (%s) %s\n", module.description, module.path, module.version));

    // Only the name without its folder goes to Log, which puts it before the text of the message
    // shown.
    const wxString name = wxFileName(module.path).GetFullName();
    if (!WriteFileInfo(module.path))
    {
        // Without RPT_QUIET this also reaches the notifier, unlike the same failure in CheckFile,
        // which is only written.
        Log(RPT_ERROR | RPT_ONE_LINE, _("no file info available"), m_fileError, name);
        return false;
    }

    if (!module.entryName.empty())
    {
        wxLogNull quiet;
        wxDynamicLibrary library;
        // The loader gets the library name exactly as given, as wxDL_VERBATIM adds no extension.
        // wxDL_NOW resolves the symbols at once, so an unresolved one shows up here. A failed load
        // or a missing entry is only noted, and the version check still follows.
        if (!library.Load(module.libraryName, wxDL_NOW | wxDL_VERBATIM))
        {
            Write("cannot load modul\n");
        }
        else
        {
            if (!library.HasSymbol(module.entryName))
                Write(wxString::Format("modul entry %s not found\n", module.entryName));
            library.Unload();
        }
    }

    // An empty minimum version means that there is no demand on this module.
    if (!module.minimumVersion.empty() && CompareVersions(module.version, module.minimumVersion) < 0)
    {
        Log(RPT_ERROR | RPT_ONE_LINE, _("Bad modul version"),
            wxString::Format(_("modul version %s is previous than the necessary version %s"), module.version,
                             module.minimumVersion),
            name);
        return false;
    }
    return true;
}

bool wxRpt::CheckFile(int kind, const wxString& name, const wxString& description, const wxString& version)
{
    if (!m_file.IsOpened())
        return false;
    const wxString path = VConfig::Get().GetPath(kind, name);
    // The part carries its own trailing space, so the line reads "Tessel Language File (path)"
    // without a version and "Tessel database version 5 (path)" with version 5.
    const wxString versionPart = version.empty() ? wxString() : wxString::Format("version %s ", version);
    Write(wxString::Format("\n%s %s(%s)\n", description, versionPart, path));
    if (!WriteFileInfo(path))
    {
        Log(RPT_QUIET | RPT_ERROR | RPT_ONE_LINE, _("no file info available"), m_fileError, name);
        return false;
    }
    return true;
}

bool wxRpt::Log(int flags, const wxString& title, const wxString& text, const wxString& file, const wxString& line)
{
    const wxString location = (flags & RPT_LOCATION) && !file.empty()
                                  ? wxString::Format("(File:%s,Line:%s)", file, line)
                                  : wxString();
    // Only a report opened here is closed again below. Entries logged during RecordStart find it
    // open and must leave it open for the checks that follow.
    const bool openedHere = !m_file.IsOpened() && Open();
    if (m_file.IsOpened())
    {
        const wxString time = (flags & RPT_TIME) ? wxDateTime::Now().Format("%X") + "\t" : wxString();
        const char* kind = (flags & RPT_ERROR) ? "error" : "info";
        if (flags & RPT_ONE_LINE)
            Write(wxString::Format("\t%s %s %s: %s - %s\n", time, kind, location, title, text));
        else
            Write(wxString::Format("\n%s\n\t%s %s %s: %s\n", title, time, kind, location, text));
    }
    // Closing comes before the notifier, which may show a message box and so run an event loop.
    if (openedHere)
        Close();

    // The message is shown even when the report could not be opened. A text that follows a file
    // name is not capitalised, and the file name keeps its own case.
    if (!(flags & RPT_QUIET) && m_notifier)
        m_notifier(Capitalised(title), file.empty() ? Capitalised(text) : file + ": " + text);
    return true;
}

bool wxRpt::RecordStart(const wxVersionInfo& widgets)
{
    VConfig& config = VConfig::Get();
    const wxString folder = config.GetPath(PATH_LOCALDATA, wxEmptyString);
    // Opening a file does not create its folder, so the folder must exist first, missing parents
    // included. Mode 0700 keeps a new one to its owner.
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);

    // Giving the path starts the report afresh and sets where later calls of Log append.
    Open(config.GetPath(PATH_LOCALDATA, "tessel.rpt"));
    WriteSystemInfo();
    for (const RptModule& module : RequiredModules(widgets))
        CheckModule(module);
    // On a first start the database is made only after this record.
    if (DatabaseExists())
        CheckFile(PATH_DATABASE, GetDatabaseFileName(), "Tessel database", GetDbVersion());
    // A missing catalogue is passed over here, so it leaves no error entry in the report.
    const wxString language = LanguageFileName();
    if (!language.empty() && wxFileExists(config.GetPath(PATH_RESOURCES, language)))
        CheckFile(PATH_RESOURCES, language, "Tessel Language File", wxEmptyString);
    // From here on each Log call opens the report for appending and closes it again by itself.
    Close();

    const struct
    {
        const char* label;
        wxString folder;
    } folders[] = {
        {"Initial program folder", config.GetPath(PATH_PROGRAM, wxEmptyString)},
        {"Global application data folder", config.GetPath(PATH_SHARED, wxEmptyString)},
        {"Local application data folder", config.GetPath(PATH_LOCALDATA, wxEmptyString)},
        {"Local user data folder", config.GetPath(PATH_DATABASE, wxEmptyString)},
        {"Application resource folder", config.GetPath(PATH_RESOURCES, wxEmptyString)},
        {"Initial database folder", config.Read(cfg::DataPath)},
        {"Initial report folder", config.Read(cfg::ReportPath)},
        // The one above is empty while the default serves.
        {"Report folder", config.GetPath(PATH_REPORT, wxEmptyString)},
    };
    // These entries are information only, so they are kept quiet. Each puts the label on its own
    // line and the folder on the next, after "info".
    for (const auto& entry : folders)
        Log(RPT_QUIET, entry.label, entry.folder);
    return true;
}
