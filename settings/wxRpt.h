// The diagnostic report tessel.rpt: start-up checks and configuration changes.
#pragma once

#include "app/Singleton.h"

#include <wx/ffile.h>
#include <wx/string.h>
#include <wx/versioninfo.h>

#include <functional>

struct RptModule;

// Flags of wxRpt::Log, added together.
enum RptFlags
{
    RPT_LOCATION = 1,  // add "(File:...,Line:...)" when a file is given
    RPT_QUIET = 2,     // write the entry only, show nothing
    RPT_ERROR = 4,     // an "error" entry instead of an "info" entry
    RPT_ONE_LINE = 8,  // one line instead of the title on a line of its own
    RPT_TIME = 16      // begin the entry with the local time
};

// The report is written at every start and appended to while the program
// runs; it is never held open while the event loop runs. Nothing reads it
// back: it is for the user to send when asking for help. Every operation
// returns false when it could not do its work; no caller depends on it.
class wxRpt : public Singleton<wxRpt>
{
    friend class Singleton<wxRpt>;

public:
    // Shows an entry that is not quiet: caption and text. The windows of the
    // program install a message box here; without one, entries are only written.
    using Notifier = std::function<void(const wxString& caption, const wxString& text)>;
    void SetNotifier(Notifier notifier) { m_notifier = std::move(notifier); }

    // The first start-up operation: a fresh report of the system, the program
    // and its libraries, the database, the language file and the folders.
    // `widgets` is the toolkit's wxGetLibraryVersionInfo().
    bool RecordStart(const wxVersionInfo& widgets);

    // With a path: remembers it and starts a new report there. Without one:
    // appends to the remembered report. True at once when a report is open.
    bool Open(const wxString& path = wxEmptyString);
    bool Close();
    bool IsOpen() const { return m_file.IsOpened(); }
    const wxString& GetReportPath() const { return m_path; }

    // The system, the user's language, the time and the time zone.
    bool WriteSystemInfo();
    // The size and date of the file, or why they are not available.
    bool WriteFileInfo(const wxString& path);
    // Describes a program or library and checks its version and entry point.
    bool CheckModule(const RptModule& module);
    // Describes a data file: `name` in the folder of path kind `kind`.
    bool CheckFile(int kind, const wxString& name, const wxString& description, const wxString& version);

    // Writes one entry and, unless RPT_QUIET, shows it. The text is written
    // as it is (a folder named "%s" stays "%s"); SystemErrorText() gives the
    // last system error for texts that want it.
    bool Log(int flags, const wxString& title, const wxString& text, const wxString& file = wxEmptyString,
             const wxString& line = wxEmptyString);

private:
    wxRpt() = default;

    void Write(const wxString& text);

    wxFFile m_file;
    wxString m_path;
    // The system error of the last failed WriteFileInfo.
    wxString m_fileError;
    Notifier m_notifier;
};

// "(code) message" of the last system error.
wxString SystemErrorText();
