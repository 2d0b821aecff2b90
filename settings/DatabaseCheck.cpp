// The database checked at start-up.
#include "settings/DatabaseCheck.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

DatabaseCheck CheckDatabase()
{
    DatabaseCheck check;
    check.path = GetDatabaseFilePath();
    if (!wxFileExists(check.path))
    {
        // The default folder is made on first use; a folder the observer chose is not.
        if (!VConfig::Get().Read(cfg::DataPath).empty() && !wxDirExists(wxPathOnly(check.path)))
            check.state = DatabaseState::FolderMissing;
        return check;
    }
    try
    {
        GetDatabase();
        if (IsDatabaseReadOnly())
            check.state = DatabaseState::ReadOnly;
    }
    catch (const DatabaseBackupFailed& e)
    {
        check.state = DatabaseState::NotBackedUp;
        check.error = e.GetMessage();
    }
    catch (const wxSQLite3Exception& e)
    {
        check.state = DatabaseState::Unreadable;
        check.error = e.GetMessage();
    }
    return check;
}

wxString DatabaseCheckMessage(const DatabaseCheck& check)
{
    switch (check.state)
    {
    case DatabaseState::Usable:
        break;
    case DatabaseState::ReadOnly:
        return wxString::Format(_("The database %s is read-only.\n\nYou can look at its observations, but Tessel "
                                  "cannot store anything in it: new observations and other changes will be "
                                  "refused. To work with it, copy it to a folder you may write to and choose that "
                                  "folder in Program properties, Folder options."),
                                check.path);
    case DatabaseState::FolderMissing:
        return wxString::Format(_("The database folder %s does not exist, so Tessel has no database now: "
                                  "observations can be neither shown nor stored.\n\nChoose the database folder in "
                                  "Program properties, Folder options (or reconnect the drive and start Tessel "
                                  "again)."),
                                wxPathOnly(check.path));
    case DatabaseState::NotBackedUp:
        return check.error;
    case DatabaseState::Unreadable:
        return wxString::Format(_("The file %s is not a database Tessel can open (%s). Tessel has left it as it "
                                  "is.\n\nPut back one of its copies with Tools, Restore (the file is kept beside "
                                  "it), choose another database folder in Program properties, Folder options, or "
                                  "move the file away and start Tessel again to begin a new, empty log."),
                                check.path, check.error);
    }
    return wxEmptyString;
}

wxString DatabaseCheckCaption()
{
    return _("Checking the database");
}
