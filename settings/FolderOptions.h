// The settings of the folder options page, decided and stored without windows.
#pragma once

#include "app/StoredSettings.h"
#include "settings/DatabaseMove.h"

#include <wx/string.h>

// What saving asks and tells; the folder page answers with message boxes.
class FolderPrompts : public MovePrompts
{
public:
    // The database folder changed: move the database into it?
    virtual bool AskMoveDatabase() = 0;
    // The database could not be moved, so `folder` stays the database folder.
    virtual void TellDatabaseStays(const wxString& folder) = 0;
    // At start-up the database folder `folder` does not exist: make it and
    // begin a new, empty log there?
    virtual bool AskCreateDatabaseFolder(const wxString& folder) = 0;
};

enum class FolderSaveResult
{
    Saved,
    ReportFolderInvalid,    // it cannot be made; nothing was stored
    DatabaseFolderInvalid,  // it cannot be made; nothing was stored
    DatabaseFolderDeclined, // it does not exist and the user would not have it made; nothing was stored
    DatabaseStayed          // all but the database folder was stored
};

// The folder options page's settings.
struct FolderOptions : StoredSettings<FolderOptions>
{
    wxString reportFolder;
    wxString databaseFolder;
    bool useTooltips = false;
    bool useCharts = false;

    // The folders in use (each ending with a separator) and the two features.
    void Load();
    // Makes missing folders, then stores the options. At start-up (`noMove`)
    // a database folder that does not exist, while another one was configured
    // (an unplugged drive, a renamed folder), is made only when the user
    // agrees: a new, empty log must not silently take the place of the
    // missing one. When the database folder changed (compared as folders, not
    // as texts) the database connection is closed, and unless `noMove` (at
    // start-up, before any database is in use) the user is asked whether to
    // move the database files along. The folders come back as stored:
    // normalised, and after DatabaseStayed the database folder is
    // `loadedDatabaseFolder` again. The diagnostic report gets a
    // "Configuration changed" entry for each folder set.
    FolderSaveResult Save(const wxString& loadedDatabaseFolder, bool noMove, FolderPrompts& prompts);
};

// True when Directories/DataPath or Directories/Report names a folder that
// does not exist (an empty setting means the default and is never missing).
bool ConfiguredFoldersMissing();
