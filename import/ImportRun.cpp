// One import of files of one or more observers.
#include "import/ImportRun.h"

#include "app/ObserverCode.h"
#include "db/Backups.h"
#include "import/ImportConfig.h"
#include "import/ImportFormats.h"
#include "import/ImportReport.h"
#include "import/ImportScope.h"

#include <wx/filename.h>
#include <wx/intl.h>

namespace
{
// Errors shown per file in the closing message.
const size_t SingleFileErrors = 10;
const size_t FolderFileErrors = 5;
}  // namespace

// The cancel question is taken from m_questions, as the parameter has been moved from by then.
// This relies on m_questions being declared before m_fileImport.
ImportRun::ImportRun(BasePercentageReporter& progress, ImportQuestions questions, bool skipDuplicates,
                     TextEncoding encoding)
    : m_questions(std::move(questions)), m_fileImport(progress, m_questions.cancelled),
      m_skipDuplicates(skipDuplicates), m_encoding(encoding)
{
}

// Copies the database, imports each observer in turn, then keeps or removes the copy. An unknown
// format returns before the copy is made. Results add up over several calls, and a cancelled run
// imports nothing more.
void ImportRun::Import(int format, const wxString& path, const std::vector<wxString>& codes)
{
    const ImportFormatSpec* spec = FindImportFormat(format);
    if (!spec)
        return;
    m_errorsPerFile = spec->folder ? FolderFileErrors : SingleFileErrors;
    if (!BackedUp(wxString::Format(_("before importing %s"), wxFileName(path).GetFullName())))
        return;
    for (const wxString& code : codes)
    {
        if (m_cancelled)
            break;
        ImportObserver(format, spec->folder ? ObserverFiles(format, path, code) : std::vector<wxString>{path}, code);
    }
    SettleBackup();
}

void ImportRun::ImportObserver(int format, const std::vector<wxString>& paths, const wxString& code)
{
    if (!IsValidObserverCode(code) || paths.empty())
        return;
    const bool isNew = !IsRegisteredObserver(code);
    // A question that was not set counts as a no; calling an empty std::function would throw.
    if (isNew && !(m_questions.registerObserver && m_questions.registerObserver(code)))
    {
        m_declined.push_back(code);
        return;
    }
    VScope scope = FindImportScope(code);
    // An id of -1 marks the blank scope FindImportScope returns when there is none. The question
    // fills it in place, and StoreImportScope must then give it an id before the files are read.
    if (scope.id == -1)
    {
        if (!(m_questions.newScope && m_questions.newScope(scope)))
        {
            FailAll(paths, wxString::Format(_("No scope was set up for observer %s."), code));
            return;
        }
        const int stored = StoreImportScope(scope, code);
        if (stored < 0)
        {
            FailAll(paths, _("The new scope could not be stored."));
            return;
        }
        // The naked eye, which the import never takes by itself, is found again by its name.
        m_changed = m_changed || stored > 0;
    }
    bool anyImported = false;
    for (const wxString& path : paths)
    {
        std::unique_ptr<ObservationParser> parser = MakeParser(format, path);
        // StartRecord copies the id of this scope into every record, so it has to be set before
        // Run.
        parser->scopeRecord = scope;
        ImportedFile file = m_fileImport.Run(path, *parser, code, m_skipDuplicates, m_encoding);
        AppendImportLog(ImportLogLine(wxDateTime::Now(), ImportFormatName(format), code, file));
        anyImported = anyImported || file.outcome == ImportedFile::Imported;
        m_changed = m_changed || (file.outcome == ImportedFile::Imported && file.stored > 0);
        // Read before the file is moved into m_files. Import checks the flag too, so cancelling
        // one file also ends the observers after it.
        m_cancelled = file.outcome == ImportedFile::Cancelled;
        m_files.push_back(std::move(file));
        if (m_cancelled)
            break;
    }
    // A new observer is registered only once a file came through as Imported; if all of them
    // failed or were cancelled, the code stays unregistered.
    if (isNew && anyImported)
    {
        RegisterImportedObserver(code);
        m_registered.push_back(code);
    }
}

// Gives each path its own entry, so that the closing message names them all. These files get no
// line in the import log.
void ImportRun::FailAll(const std::vector<wxString>& paths, const wxString& problem)
{
    for (const wxString& path : paths)
    {
        ImportedFile file;
        file.path = path;
        file.outcome = ImportedFile::Failed;
        file.problem = problem;
        m_files.push_back(file);
    }
}

bool ImportRun::BackedUp(const wxString& reason)
{
    // After a failed copy m_stopped stays set, so a later Import gives up at once instead of
    // trying again.
    if (!m_backedUp && m_stopped.empty())
    {
        m_stopped = BackUpDatabase(_("the import"), m_backupPath, reason);
        m_backedUp = m_stopped.empty();
    }
    return m_backedUp;
}

// m_changed is not reset between calls: once something was stored, the copy made before it is kept
// and m_backedUp stays true, so later imports of this run make no second copy.
void ImportRun::SettleBackup()
{
    // New stars and observers are stored only with observations of theirs.
    if (m_changed || !GetNewStars().empty() || !m_registered.empty())
        KeepDatabaseBackup();
    else
    {
        DiscardDatabaseBackup(m_backupPath);
        m_backedUp = false;  // a later import of this run copies afresh
    }
    m_backupPath.clear();
}

ImportClosing ImportRun::Closing() const
{
    if (!m_stopped.empty())
        return {m_stopped, wxString()};
    return MakeImportClosing(m_files, GetNewStars(), m_errorsPerFile, m_declined);
}
