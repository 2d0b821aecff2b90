// Applying the star lists of the data archive.
#include "db/StarLists.h"

#include "app/VConfig.h"
#include "db/Backups.h"
#include "db/Database.h"
#include "db/VStarDb.h"

#include <wx/datetime.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/intl.h>

#include <memory>

std::unique_ptr<wxFSFile> OpenList(const wxString& name)
{
    const wxString location = VConfig::Get().GetDataArchivePath(name);
    if (!wxFileSystem::HasHandlerForPath(location))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    if (file && !file->GetStream())
        file.reset();
    return file;
}

namespace
{
const char* const DateFormat = "%Y.%m.%d";

// Lists are dated by whole days, so a list applied on the day it was made
// counts as current. An entry without a date counts as an old one.
wxDateTime DayOf(const wxFSFile& list)
{
    const wxDateTime modified = list.GetModificationTime();
    return modified.IsValid() ? modified.GetDateOnly() : wxDateTime(1, wxDateTime::Jan, 1970);
}

// True when the day stored under `key` is not before the day of the list.
bool IsCurrent(const TextKey& key, const wxFSFile& list)
{
    const wxString text = VConfig::Get().Read(key);
    wxDateTime applied;
    wxString::const_iterator end;
    if (!applied.ParseFormat(text, DateFormat, &end) || end != text.end())
        return false;
    return !applied.GetDateOnly().IsEarlierThan(DayOf(list));
}

void RecordApplied(const TextKey& key, const wxFSFile& list)
{
    VConfig::Get().Write(key, DayOf(list).Format(DateFormat));
}
}  // namespace

int RefreshStarLists(BasePercentageReporter& progress, wxString* stoppedMessage)
{
    int applied = 0;
    bool aliasesDue = false;
    std::unique_ptr<wxFSFile> validation = OpenList("validation.txt");
    std::unique_ptr<wxFSFile> aliases = OpenList("aliases.txt");

    // The dates live in the settings, the stars in the database: a database
    // without stars (a new one in another folder) takes the lists again.
    const bool noStars = db::ScalarOr("select exists (select 1 from star)", {}, -1) == 0;
    const bool validationDue = validation && (noStars || !IsCurrent(cfg::ValidationFileDate, *validation));
    if (validationDue || (aliases && !IsCurrent(cfg::AliasFileDate, *aliases)))
    {
        const wxString stopped = BackUpDatabase(_("the update of the star catalogue"));
        if (!stopped.empty())
        {
            if (stoppedMessage)
                *stoppedMessage = stopped;
            return StarListsNotBackedUp;
        }
    }
    if (validationDue)
    {
        if (!VStarDb::Get().UpdateFromValidationList(*validation->GetStream(),
                                                     aliases ? aliases->GetStream() : nullptr, progress,
                                                     validation->GetLocation()))
            return -1;
        RecordApplied(cfg::ValidationFileDate, *validation);
        ++applied;
        // Renames and merges change what the aliases name: apply them again,
        // from a fresh stream since the update read the first one.
        aliasesDue = true;
        aliases = OpenList("aliases.txt");
    }
    else if (aliases && !IsCurrent(cfg::AliasFileDate, *aliases))
    {
        aliasesDue = true;
    }

    if (aliasesDue && aliases)
    {
        if (!VStarDb::Get().UpdateAliases(*aliases->GetStream(), progress, aliases->GetLocation()))
            return -1;
        RecordApplied(cfg::AliasFileDate, *aliases);
        ++applied;
    }
    return applied;
}

wxString StarListsNotStoredMessage()
{
    return wxString::Format(_("The star catalogue could not be stored in the database %s (the disk may be full, or "
                              "the file write-protected), so Tessel does not know the shipped stars now.\n\n"
                              "Tessel tries again at its next start."),
                            GetDatabaseFilePath());
}
