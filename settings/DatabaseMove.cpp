// Moving Tessel's own files from one database folder to another.
#include "settings/DatabaseMove.h"

#include "app/WriteFailure.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "settings/FolderPaths.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <vector>

namespace
{
// SQLite's companions of a database file.
const char* const JournalSuffixes[] = {"-journal", "-wal", "-shm"};
}  // namespace

MoveResult CopyInPlace(const wxString& source, const wxString& destination, MovePrompts& prompts)
{
    if (!wxFileExists(source))
        return MoveResult::NoSource;
    if (wxFileExists(destination) && !prompts.AskOverwrite(wxFileName(destination).GetFullName()))
        return MoveResult::Declined;

    // We tell the user ourselves; the toolkit's messages would come twice.
    wxLogNull quiet;
    const wxString temporary = destination + ".moving";
    if (!wxCopyFile(source, temporary, true) || !wxRenameFile(temporary, destination, true))
    {
        wxRemoveFile(temporary);
        prompts.Tell(WithWriteFailureCause(wxString::Format(_("The file %s cannot be copied."), source), destination));
        return MoveResult::Failed;
    }
    return MoveResult::Moved;
}

MoveResult MoveFile(const wxString& source, const wxString& destination, MovePrompts& prompts)
{
    const MoveResult moved = CopyInPlace(source, destination, prompts);
    if (moved == MoveResult::Moved)
    {
        wxLogNull quiet;
        wxRemoveFile(source);
    }
    return moved;
}

bool MoveDatabaseFiles(const wxString& from, const wxString& to, MovePrompts& prompts,
                       const std::function<void()>& switched)
{
    if (SameFolder(from, to))
        return true;
    const wxString source = NormalizeFolder(from);
    const wxString destination = NormalizeFolder(to);
    const wxString database = GetDatabaseFileName();
    const wxString opened = OpenedDatabasePath();
    if (!opened.empty() && wxFileName(opened).GetFullName() == database && SameFolder(wxPathOnly(opened), source) &&
        !wxFileExists(opened))
    {
        if (!wxFileExists(destination + database))
        {
            prompts.Tell(wxString::Format(_("The database is no longer in %s, where this Tessel opened it: another "
                                            "Tessel has moved it, or it was removed. Nothing was moved."),
                                          source));
            return false;
        }
        prompts.Tell(wxString::Format(_("The database is in %s already: another Tessel has moved it there. This "
                                        "Tessel uses it there from now on."),
                                      destination));
        if (switched)
            switched();
        return true;
    }

    const MoveResult moved = CopyInPlace(source + database, destination + database, prompts);
    if (moved == MoveResult::Declined || moved == MoveResult::Failed)
        return false;
    std::vector<wxString> copied;
    if (moved == MoveResult::Moved)
    {
        copied.push_back(database);
        for (const char* suffix : JournalSuffixes)
        {
            // A journal in the new folder belonged to the database just
            // replaced; applied to the moved one it would damage it.
            const wxString journal = destination + database + suffix;
            if (wxFileExists(journal))
            {
                wxLogNull quiet;
                wxRemoveFile(journal);
            }
            if (CopyInPlace(source + database + suffix, journal, prompts) == MoveResult::Moved)
                copied.push_back(database + suffix);
        }
    }
    if (CopyInPlace(source + "upgrade.log", destination + "upgrade.log", prompts) == MoveResult::Moved)
        copied.push_back("upgrade.log");
    // The copies of the database follow it, so that Restore finds them.
    wxSQLite3Database none;
    for (const wxString& path : DatabaseBackup(none, source + database).CompanionFiles())
    {
        const wxString name = wxFileName(path).GetFullName();
        if (CopyInPlace(path, destination + name, prompts) == MoveResult::Moved)
            copied.push_back(name);
    }
    if (switched)
        switched();
    wxLogNull quiet;
    for (const wxString& name : copied)
        wxRemoveFile(source + name);
    return true;
}
