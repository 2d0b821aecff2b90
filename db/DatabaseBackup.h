// Copies of tessel.db kept beside it, made with SQLite's online backup.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>
#include <vector>

// Thrown when the database is not opened because the copy before its
// upgrade failed: the message says so and the file is left as it was.
class DatabaseBackupFailed : public wxSQLite3Exception
{
public:
    explicit DatabaseBackupFailed(const wxString& message) : wxSQLite3Exception(WXSQLITE_ERROR, message) {}
};

// Each copy sits in the database's folder, named after the file and the
// moment it was made ("tessel.db.backup-20261215-213000"; "-2", "-3" after
// it when one second holds more). The newest KeptCopies sound copies stay;
// copies cut short are removed with the old ones.
class DatabaseBackup
{
public:
    struct Copy
    {
        wxString path;
        wxDateTime made;
        wxString reason;  // why it was made ("before importing ABCNOV26.visual.txt"), empty when unknown
        wxULongLong size = 0;  // bytes
    };
    // The file beside a copy that says why it was made (one line, UTF-8).
    static wxString ReasonFile(const wxString& copyPath) { return copyPath + ".why"; }
    static constexpr size_t KeptCopies = 5;

    // `db` is the open connection to the file at `databasePath`; `now`
    // gives the moment of a copy (the clock when empty).
    DatabaseBackup(wxSQLite3Database& db, const wxString& databasePath, std::function<wxDateTime()> now = {});

    // Copies the database beside it, then removes the oldest copies beyond
    // KeptCopies. False when the copy failed: no part of it is left, and
    // Problem() says why.
    bool Make();
    // Make without removing old copies: for an operation that may turn out
    // not to need the copy. Prune() later when it did.
    bool MakeProvisional() { return MakeCopy(); }
    // Why the next copy is made, written beside it.
    void SetReason(const wxString& reason) { m_reason = reason; }
    // Removes the oldest copies beyond KeptCopies, and copies cut short.
    void Prune() { RemoveOldCopies(); }
    // The copies of the database that open as sound databases, newest first:
    // a copy cut short (a crash while it was written) is never offered. The
    // copy made before a release upgrade (UpgradeCopyMark) is among them; it
    // is kept whatever the number of the others.
    std::vector<Copy> List() const;
    // Every file that belongs to the copies and to damaged databases set
    // aside (reasons, copies before a release upgrade, "<name>.damaged-"
    // files with their journals): what moves with the database.
    std::vector<wxString> CompanionFiles() const;
    // Marks the copy before the upgrade to a release: "tessel.db.before-3.0.0".
    static constexpr const char* UpgradeCopyMark = ".before-";
    // Every file named as a copy of the database, sound or not, newest first.
    std::vector<Copy> Files() const;
    // Puts `copyPath` back into the open database, after copying the current
    // one beside it; a copy that is damaged or no Tessel database is refused.
    // False with Problem() when nothing was put back (the database is then
    // as it was).
    bool Restore(const wxString& copyPath);
    // For a database file that SQLite cannot read (no connection needed):
    // the damaged file and its journal are kept beside it under
    // "<name>.damaged-<moment>" and a file copy of `copyPath` takes its
    // place; LastCopy() names the damaged file. False with Problem() when
    // nothing was changed.
    bool ReplaceDamaged(const wxString& copyPath);
    // True when the file opens as a sound database with Tessel's tables.
    static bool IsSound(const wxString& path);

    const wxString& Problem() const { return m_problem; }
    // What the observer is told when the copy before `operation` (a
    // translated phrase: "the import") failed with `problem`.
    static wxString StoppedMessage(const wxString& operation, const wxString& problem);
    // The path of the last copy made (of the damaged file, after ReplaceDamaged).
    const wxString& LastCopy() const { return m_lastCopy; }

private:
    bool MakeCopy();
    bool RefuseUnsound(const wxString& copyPath);
    // The files of the database's folder whose names begin with the database's and `mark`.
    std::vector<wxString> FilesMarked(const wxString& mark) const;
    std::vector<Copy> UpgradeCopies() const;
    void RemoveOldCopies();

    wxSQLite3Database& m_db;
    wxString m_databasePath;
    std::function<wxDateTime()> m_now;
    wxString m_problem;
    wxString m_lastCopy;
    wxString m_reason;
};
