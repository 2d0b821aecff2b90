// One import: the files of one or more observers, with the questions it has to ask.
#pragma once

#include "import/FileImport.h"
#include "import/ImportReport.h"
#include "import/ImportedFile.h"

#include <functional>
#include <vector>

class BasePercentageReporter;
class VScope;

// What the import asks the observer, answered by the dialog (or a test).
struct ImportQuestions
{
    // The observer is not registered: import and register them?
    std::function<bool(const wxString& code)> registerObserver;
    // The observer has no scope: fill in a new one (true) or give up (false).
    std::function<bool(VScope& scope)> newScope;
    // Asked now and then: stop the import?
    std::function<bool()> cancelled;
};

class ImportRun
{
public:
    ImportRun(BasePercentageReporter& progress, ImportQuestions questions, bool skipDuplicates = true,
              TextEncoding encoding = ENCODING_AUTO);

    // A file of a single-file format (`path` the file, `codes` its one
    // observer), or the files of each observer in a folder of a folder format.
    void Import(int format, const wxString& path, const std::vector<wxString>& codes);

    bool WasCancelled() const { return m_cancelled; }
    // True when the copy of the database made before the first file failed:
    // nothing was imported, and the closing message says why.
    bool WasStopped() const { return !m_stopped.empty(); }
    const std::vector<ImportedFile>& GetFiles() const { return m_files; }
    // The observers registered by this import.
    const std::vector<wxString>& GetRegistered() const { return m_registered; }
    // The observers not imported because registering them was declined.
    const std::vector<wxString>& GetDeclined() const { return m_declined; }
    const wxArrayString& GetNewStars() const { return m_fileImport.GetNewStars(); }
    // The message shown at the end; a stopped import has only its summary.
    ImportClosing Closing() const;
    wxString ClosingMessage() const { return Closing().Text(); }

private:
    // Copies the database once, before anything is stored, saying why; false
    // when that failed.
    bool BackedUp(const wxString& reason);
    // Keeps the copy when the import changed the database, else removes it.
    void SettleBackup();
    void ImportObserver(int format, const std::vector<wxString>& paths, const wxString& code);
    // Every file of the list failed for the same reason.
    void FailAll(const std::vector<wxString>& paths, const wxString& problem);

    ImportQuestions m_questions;
    FileImport m_fileImport;
    bool m_skipDuplicates;
    TextEncoding m_encoding;
    bool m_cancelled = false;
    bool m_backedUp = false;
    wxString m_backupPath;
    bool m_changed = false;  // something was stored: observations, stars, a scope, an observer
    wxString m_stopped;
    size_t m_errorsPerFile = 5;
    std::vector<ImportedFile> m_files;
    std::vector<wxString> m_registered;
    std::vector<wxString> m_declined;
};
