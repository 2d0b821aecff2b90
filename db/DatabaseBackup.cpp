// Copies of tessel.db kept beside it, made with SQLite's online backup.
#include "db/DatabaseBackup.h"

#include "db/Schema.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>

namespace
{
// Each mark follows the database's full file name, so a copy sits beside its database and can be
// found again by name alone: "tessel.db" + ".backup-" + "20261215-213000". MomentOf reads back
// what MakeCopy writes, so the stamp format and the length checked there must change together.
const char* const CopyMark = ".backup-";
const char* const StampFormat = "%Y%m%d-%H%M%S";
const char* const DamagedMark = ".damaged-";

// The moment in a copy's name and its number within that second (1 for
// none), or an invalid moment when the name is not one of a copy.
wxDateTime MomentOf(const wxString& name, const wxString& databaseName, long& number)
{
    const size_t stampLength = 15;  // YYYYMMDD-HHMMSS
    number = 1;
    if (!name.StartsWith(databaseName + CopyMark))
        return wxDateTime();
    const wxString rest = name.Mid(databaseName.length() + wxStrlen(CopyMark));
    const wxString stamp = rest.Left(stampLength);
    const wxString suffix = rest.Mid(stampLength);
    // The suffix must be exactly what MakeCopy would write. "-2" passes; "-1" is below 2, "-02"
    // does not print back as itself, and "-journal" is no number. A reason file's ".why" has no
    // leading dash, so it is not taken for a copy either.
    if (!suffix.empty() && (!suffix.StartsWith("-") || !suffix.Mid(1).ToLong(&number) || number < 2 ||
                            suffix.Mid(1) != wxString::Format("%ld", number)))
        return wxDateTime();
    for (size_t i = 0; i < stamp.length(); ++i)
    {
        if (i == 8 ? stamp[i] != '-' : !wxIsdigit(stamp[i]))
            return wxDateTime();
    }
    wxDateTime made;
    wxString::const_iterator end;
    // A stamp that is too short passes the loop above and is caught by its length here. Fifteen
    // well-placed digits that form no date, such as month 13, fail in the parse.
    if (stamp.length() != stampLength || !made.ParseFormat(stamp, StampFormat, &end) || end != stamp.end())
        return wxDateTime();
    return made;
}

}  // namespace

DatabaseBackup::DatabaseBackup(wxSQLite3Database& db, const wxString& databasePath,
                               std::function<wxDateTime()> now)
    : m_db(db), m_databasePath(databasePath), m_now(std::move(now))
{
    // Calling an empty std::function would throw, so the clock is filled in once here and m_now
    // can be called unchecked.
    if (!m_now)
        m_now = [] { return wxDateTime::Now(); };
}

bool DatabaseBackup::Make()
{
    if (!MakeCopy())
        return false;
    // Pruning waits until the new copy exists, so a failed copy costs none of the older ones.
    RemoveOldCopies();
    return true;
}

bool DatabaseBackup::MakeCopy()
{
    const wxString base = m_databasePath + CopyMark + m_now().Format(StampFormat);
    wxString target = base;
    // A name already in use, even by a folder, is passed over so that no earlier copy is written
    // over. The second copy within one second gets "-2", the third "-3".
    for (int number = 2; wxFileExists(target) || wxDirExists(target); ++number)
        target = wxString::Format("%s-%d", base, number);
    try
    {
        m_db.Backup(target);
        m_lastCopy = target;
        if (!m_reason.empty())
        {
            wxLogNull quiet;  // a copy without its reason is still a copy
            wxFFile why(ReasonFile(target), "w");
            why.Write(m_reason, wxConvUTF8);
        }
        m_problem.clear();
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        // A partial file under a valid copy name would be listed by Files(), so it is removed at
        // once. m_lastCopy still names the previous successful copy.
        if (wxFileExists(target))
            wxRemoveFile(target);
        m_problem = wxString::Format(_("The database %s could not be copied to %s (%s)."), m_databasePath, target,
                                     e.GetMessage());
        return false;
    }
}

std::vector<DatabaseBackup::Copy> DatabaseBackup::List() const
{
    std::vector<Copy> sound;
    for (const Copy& copy : Files())
        if (IsSound(copy.path))
            sound.push_back(copy);
    for (const Copy& copy : UpgradeCopies())
    {
        // Finds the first listed copy older than this one and inserts before it, which keeps the
        // list newest first. With copies of 20 and 10 May, an upgrade copy of 15 May lands between
        // them.
        const auto later = [&](const Copy& other) { return copy.made.IsLaterThan(other.made); };
        if (IsSound(copy.path))
            sound.insert(std::find_if(sound.begin(), sound.end(), later), copy);
    }
    return sound;
}

std::vector<wxString> DatabaseBackup::FilesMarked(const wxString& mark) const
{
    std::vector<wxString> paths;
    const wxFileName database(m_databasePath);
    wxDir folder(database.GetPath());
    wxString name;
    if (folder.IsOpened() && folder.GetFirst(&name, database.GetFullName() + mark + "*", wxDIR_FILES))
    {
        do
            paths.push_back(wxFileName(database.GetPath(), name).GetFullPath());
        while (folder.GetNext(&name));
    }
    // A folder is read in no promised order; sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::vector<DatabaseBackup::Copy> DatabaseBackup::UpgradeCopies() const
{
    std::vector<Copy> copies;
    for (const wxString& path : FilesMarked(UpgradeCopyMark))
    {
        const wxFileName file(path);
        const wxString release = file.GetFullName().AfterLast('-');
        // "3.0.0", never the name of a copy still being written ("3.0.0.part").
        if (release.empty() || release.find_first_not_of("0123456789.") != wxString::npos)
            continue;
        const wxULongLong size = file.GetSize();
        // The name holds a release and no moment, so the file's modification time stands in for
        // when the copy was made.
        copies.push_back({path, file.GetModificationTime(),
                          wxString::Format(_("before the upgrade to release %s"), release),
                          size == wxInvalidSize ? 0 : size});
    }
    return copies;
}

std::vector<wxString> DatabaseBackup::CompanionFiles() const
{
    std::vector<wxString> paths;
    // Uses Files() rather than List(), so damaged copies are included too, and no file has to be
    // opened as a database.
    for (const Copy& copy : Files())
    {
        paths.push_back(copy.path);
        if (wxFileExists(ReasonFile(copy.path)))
            paths.push_back(ReasonFile(copy.path));
    }
    for (const char* mark : {UpgradeCopyMark, DamagedMark})
        for (const wxString& path : FilesMarked(mark))
            paths.push_back(path);
    return paths;
}

std::vector<DatabaseBackup::Copy> DatabaseBackup::Files() const
{
    struct Found
    {
        DatabaseBackup::Copy copy;
        long number;
    };
    std::vector<Found> found;
    const wxFileName database(m_databasePath);
    wxDir folder(database.GetPath());
    wxString name;
    if (folder.IsOpened() && folder.GetFirst(&name, database.GetFullName() + CopyMark + "*", wxDIR_FILES))
    {
        do
        {
            long number = 1;
            const wxDateTime made = MomentOf(name, database.GetFullName(), number);
            if (made.IsValid())
            {
                const wxString path = wxFileName(database.GetPath(), name).GetFullPath();
                wxString reason;
                wxFFile why;
                if (wxFileExists(ReasonFile(path)) && why.Open(ReasonFile(path)))
                    why.ReadAll(&reason, wxConvUTF8);
                const wxULongLong size = wxFileName::GetSize(path);
                found.push_back({{path, made, reason.Trim(), size == wxInvalidSize ? 0 : size}, number});
            }
        } while (folder.GetNext(&name));
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        // Within one second the higher number is the newer copy. Comparing numbers rather than
        // names puts "-10" ahead of "-2".
        if (a.copy.made != b.copy.made)
            return a.copy.made.IsLaterThan(b.copy.made);
        return a.number > b.number;
    });
    std::vector<DatabaseBackup::Copy> copies;
    for (const Found& f : found)
        copies.push_back(f.copy);
    return copies;
}

void DatabaseBackup::RemoveOldCopies()
{
    size_t kept = 0;
    for (const Copy& copy : Files())
    {
        // An unsound copy is deleted without using up a place. Of seven copies, newest first, with
        // the second cut short, numbers 1, 3, 4, 5 and 6 stay while 2 and 7 go. Upgrade copies
        // bear another mark, so Files() does not bring them here.
        if (IsSound(copy.path) && kept < KeptCopies)
            ++kept;
        else
        {
            // A journal beside a copy is left by a copy cut short.
            for (const wxString& file : {copy.path, copy.path + "-journal", ReasonFile(copy.path)})
                if (wxFileExists(file))
                    wxRemoveFile(file);
        }
    }
}

bool DatabaseBackup::IsSound(const wxString& path)
{
    try
    {
        wxSQLite3Database copy;
        // Opening read-only keeps the check from creating a missing file or changing the copy; a
        // missing file raises an exception and counts as unsound.
        copy.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
        wxSQLite3ResultSet check = copy.ExecuteQuery("PRAGMA quick_check");
        return check.NextRow() && check.GetString(0) == "ok" && TablesExist(copy);
    }
    catch (const wxSQLite3Exception&)
    {
        return false;
    }
}

// Returns true when the copy is refused, with m_problem set, so callers stop on true.
bool DatabaseBackup::RefuseUnsound(const wxString& copyPath)
{
    if (IsSound(copyPath))
        return false;
    m_problem =
        wxString::Format(_("The copy %s is damaged or is no Tessel database, so it was not put back."), copyPath);
    return true;
}

// Calls MakeCopy rather than Make because pruning first could delete the chosen file. With five
// copies kept and the oldest chosen, the copy made now is the sixth, and Make would remove the
// very one to be put back.
bool DatabaseBackup::Restore(const wxString& copyPath)
{
    if (RefuseUnsound(copyPath))
        return false;
    // The database as it is now is kept first, and the old copies are removed
    // only after the chosen one is back.
    if (!MakeCopy())
        return false;
    try
    {
        m_db.Restore(copyPath);
    }
    catch (const wxSQLite3Exception& e)
    {
        m_problem = wxString::Format(_("The copy %s could not be put back (%s)."), copyPath, e.GetMessage());
        return false;
    }
    RemoveOldCopies();
    return true;
}

// Works on files alone and leaves m_db untouched, so no connection should hold the database open
// meanwhile. The copy is checked before anything is moved.
bool DatabaseBackup::ReplaceDamaged(const wxString& copyPath)
{
    if (RefuseUnsound(copyPath))
        return false;
    wxLogNull quiet;  // the message below says what went wrong
    // The journal goes with the damaged file: left behind, SQLite would play
    // it back into the copy.
    const wxString kept = m_databasePath + DamagedMark + m_now().Format(StampFormat);
    std::vector<wxString> moved;
    // Undoes just the renames that succeeded. If the database was moved but its "-journal" could
    // not be, the database gets its own name back.
    const auto moveBack = [&] {
        for (const wxString& suffix : moved)
            wxRenameFile(kept + suffix, m_databasePath + suffix);
    };
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
    {
        const wxString from = m_databasePath + suffix;
        if (!wxFileExists(from))
            continue;
        // The false forbids overwriting, so a damaged file set aside earlier in the same second
        // makes this fail instead of being lost.
        if (!wxRenameFile(from, kept + suffix, false))
        {
            moveBack();
            m_problem = wxString::Format(_("The damaged database %s could not be moved aside to %s."), from,
                                         kept + suffix);
            return false;
        }
        moved.emplace_back(suffix);
    }
    const wxString incoming = m_databasePath + ".restoring";
    // The copy is written under a temporary name and then renamed, so an interruption during the
    // copying leaves no half-written file under the database's name.
    if (!wxCopyFile(copyPath, incoming, true) || !wxRenameFile(incoming, m_databasePath))
    {
        wxRemoveFile(incoming);
        moveBack();
        m_problem = wxString::Format(_("The copy %s could not be written to %s."), copyPath, m_databasePath);
        return false;
    }
    m_lastCopy = kept;
    m_problem.clear();
    return true;
}

wxString DatabaseBackup::StoppedMessage(const wxString& operation, const wxString& problem)
{
    // The text promises that nothing was changed, so it fits only where the operation has not yet
    // written anything. `operation` lands in mid-sentence after "before".
    return wxString::Format(_("Tessel copies the database before %s, and the copy failed:\n\n%s\n\nSo Tessel did "
                              "not go on, and nothing was changed. Free some space on the disk, or make the "
                              "database folder writable, and try again."),
                            operation, problem);
}
