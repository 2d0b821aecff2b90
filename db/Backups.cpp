// The copies of tessel.db made before large changes, and putting one back.
#include "db/Backups.h"

#include "db/Database.h"
#include "db/ReleaseUpgrade.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

// Makes, lists, discards and puts back copies of the database file, leaving the file work to
// DatabaseBackup. Functions that report a result return an empty text for success and otherwise
// the message to show. The one-argument BackUpDatabase makes a copy and prunes the old ones at
// once; the longer form leaves the caller to finish with KeepDatabaseBackup or
// DiscardDatabaseBackup. RestoreDatabaseBackup closes and reopens the shared connection, so
// nothing may hold on to the reference from GetDatabase across it.
wxString BackUpDatabase(const wxString& operation)
{
    wxString copyPath;
    const wxString stopped = BackUpDatabase(operation, copyPath);
    if (stopped.empty())
        KeepDatabaseBackup();
    return stopped;
}

wxString BackUpDatabase(const wxString& operation, wxString& copyPath, const wxString& reason)
{
    // Cleared first, so that each return without a copy leaves the path empty, which
    // DiscardDatabaseBackup accepts as nothing to do.
    copyPath.clear();
    try
    {
        wxSQLite3Database& db = GetDatabase();
        // A new, empty log has nothing to lose.
        if (db.ExecuteScalar("select exists (select 1 from observation) or exists (select 1 from star) or "
                             "exists (select 1 from instrument)") == 0)
            return wxEmptyString;
        DatabaseBackup backup(db, GetDatabaseFilePath());
        backup.SetReason(reason.empty() ? wxString::Format(_("before %s"), operation) : reason);
        if (!backup.MakeProvisional())
            return DatabaseBackup::StoppedMessage(operation, backup.Problem());
        copyPath = backup.LastCopy();
    }
    catch (const wxSQLite3Exception&)
    {
    }
    return wxEmptyString;
}

void KeepDatabaseBackup()
{
    // Pruning is given a connection that was never opened; the path alone tells it which copies
    // are meant.
    wxSQLite3Database none;
    DatabaseBackup(none, GetDatabaseFilePath()).Prune();
}

void DiscardDatabaseBackup(const wxString& copyPath)
{
    if (copyPath.empty())
        return;
    // A copy may have a second file holding its reason, and both go together; either may be
    // absent.
    for (const wxString& file : {copyPath, DatabaseBackup::ReasonFile(copyPath)})
        if (wxFileExists(file))
            wxRemoveFile(file);
}

void RemoveInterruptedWork()
{
    const wxString path = GetDatabaseFilePath();
    // Silences wxWidgets' log messages until the function returns, the pruning included, so a
    // leftover that cannot be removed does not disturb the start.
    wxLogNull quiet;
    // Existence is the only test, so this must not run while a move, restore or upgrade is at
    // work: its file would be taken for a leftover.
    for (const wxString& leftover : {path + ".moving", path + ".restoring", UpgradeCopyInProgress()})
        if (wxFileExists(leftover))
            wxRemoveFile(leftover);
    KeepDatabaseBackup();
}

std::vector<DatabaseBackup::Copy> ListDatabaseBackups()
{
    // Listing needs no open connection: a damaged database may be the reason to look.
    wxSQLite3Database none;
    return DatabaseBackup(none, GetDatabaseFilePath()).List();
}

namespace
{
// A database file that SQLite cannot read (overwritten, cut short, damaged).
bool DatabaseIsDamaged()
{
    const wxString path = GetDatabaseFilePath();
    // A missing file does not count as damaged; a restore then takes the ordinary way through
    // GetDatabase.
    return wxFileExists(path) && !DatabaseBackup::IsSound(path);
}
}  // namespace

// Goes one of two ways: a damaged file is replaced as a whole with the connection closed, a
// readable one is restored through the open connection. Both end in closing and reopening the
// database.
wxString RestoreDatabaseBackup(const wxString& copyPath)
{
    const wxString path = GetDatabaseFilePath();
    if (DatabaseIsDamaged())
    {
        // SQLite cannot read the database to copy it or write into it: the
        // file itself is set aside and replaced.
        CloseDatabase();
        wxSQLite3Database none;
        DatabaseBackup backup(none, path);
        if (!backup.ReplaceDamaged(copyPath))
            return backup.Problem();
    }
    else
    {
        try
        {
            DatabaseBackup backup(GetDatabase(), path);
            // This reason goes with the copy made of the present database, so the list later shows
            // which restore it preceded.
            backup.SetReason(wxString::Format(_("before putting back %s"), wxFileName(copyPath).GetFullName()));
            if (!backup.Restore(copyPath))
                return backup.Problem();
        }
        catch (const wxSQLite3Exception& e)
        {
            return e.GetMessage();
        }
    }
    // Opened again, so that a copy from before an upgrade is brought forward.
    CloseDatabase();
    // The copy is already in place here, so a message from this step means that the restored
    // database could not be opened, not that the old one is still there.
    try
    {
        GetDatabase();
    }
    catch (const wxSQLite3Exception& e)
    {
        return e.GetMessage();
    }
    return wxEmptyString;
}

wxString DescribeBackup(const DatabaseBackup::Copy& copy)
{
    // The parts stand in the order date and time, reason, then file name and size in brackets, as
    // in "before the import" between the time and the bracket; without a reason that part drops
    // out.
    wxString text = copy.made.FormatISODate() + " " + copy.made.FormatISOTime();
    if (!copy.reason.empty())
        text += "   " + copy.reason;
    return text + wxString::Format("   (%s, %s)", wxFileName(copy.path).GetFullName(),
                                   wxFileName::GetHumanReadableSize(copy.size));
}

wxString RestoreQuestion(const DatabaseBackup::Copy& copy)
{
    const wxString question = wxString::Format(_("Put back the copy of the database made on %s at %s?"),
                                               copy.made.FormatISODate(), copy.made.FormatISOTime());
    // The same test as in RestoreDatabaseBackup, so the question describes the way the restore
    // will take.
    if (DatabaseIsDamaged())
        return question + "\n\n" +
               _("The database as it is now cannot be read. It is kept beside the copy under the name "
                 "tessel.db.damaged- followed by the date and time.");
    return question + "\n\n" +
           _("Everything stored since then is taken out of the log. The database as it is now is copied first, so "
             "this can be undone by putting that copy back.");
}
