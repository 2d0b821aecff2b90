// The imports of the command line: the Import dialog's run, without its questions.
#include "shell/CommandLineRun.h"

#include "app/BasePercentageReporter.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "db/VScopeDb.h"
#include "import/ImportFormats.h"
#include "import/ImportRun.h"
#include "import/ImportScope.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/textfile.h>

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
    return FindImportFormat(format)->observerCode(path);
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

}  // namespace

int RunImportLine(const CommandLine& line, wxString& text)
{
    const int format = ImportFormatOf(line.format, line.files[0]);
    for (const wxString& file : line.files)
        if (!wxFileExists(file))
        {
            text = wxString::Format(_("The file %s is not found."), file);
            return COMMAND_FAILED;
        }
    if (!PrepareCommandLineDatabase(text))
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
        run.Import(format, FindImportFormat(format)->folder ? wxPathOnly(file) : file, {code});
    }
    text = run.ClosingMessage();
    if (run.WasStopped())
        return COMMAND_FAILED;
    for (const ImportedFile& file : run.GetFiles())
        if (file.outcome != ImportedFile::Imported)
            return COMMAND_FAILED;
    return COMMAND_DONE;
}

int ImportFormatForFile(const wxString& path)
{
    const wxString name = wxFileName(path).GetFullName().Lower();
    if (name.EndsWith("cumulative.txt"))
        return FeroxFormat(path);
    if (name.EndsWith(".raw"))
        return IMPORT_RIBAL;
    return IMPORT_FILE;
}

