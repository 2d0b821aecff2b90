// The settings of the folder options page, decided and stored without windows.
#include "settings/FolderOptions.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "settings/FolderPaths.h"
#include "settings/wxRpt.h"

#include <wx/filefn.h>

namespace
{
// Loads the folder page's settings from the configuration and stores them again once both folders
// pass their checks. Save settles everything that can be refused before its first write, so an
// early return leaves the configuration as it was. A changed database folder closes the connection
// first; outside start-up the files can then go along through MoveDatabaseFiles, which gets a
// callback that stores the new folder.
const char* const ChangedTitle = "Configuration changed";
}  // namespace

void FolderOptions::Load()
{
    const VConfig& config = VConfig::Get();
    reportFolder = config.GetPath(PATH_REPORT, wxEmptyString);
    databaseFolder = config.GetPath(PATH_DATABASE, wxEmptyString);
    useTooltips = config.Read(cfg::UseTooltips);
    useCharts = config.Read(cfg::UseCharts);
}

FolderSaveResult FolderOptions::Save(const wxString& loadedDatabaseFolder, bool noMove, FolderPrompts& prompts)
{
    reportFolder = NormalizeFolder(reportFolder);
    if (!EnsureFolder(reportFolder))
        return FolderSaveResult::ReportFolderInvalid;
    databaseFolder = NormalizeFolder(databaseFolder);
    // With an empty DataPath no database folder was configured before, so the new one is made
    // without a question. A blank folder skips the question too and is refused by EnsureFolder
    // below.
    if (noMove && !databaseFolder.empty() && !wxDirExists(databaseFolder) &&
        !VConfig::Get().Read(cfg::DataPath).empty() && !prompts.AskCreateDatabaseFolder(databaseFolder))
        return FolderSaveResult::DatabaseFolderDeclined;
    if (!EnsureFolder(databaseFolder))
        return FolderSaveResult::DatabaseFolderInvalid;

    VConfig& config = VConfig::Get();
    config.Write(cfg::ReportPath, reportFolder);
    wxRpt::Get().Log(RPT_QUIET, ChangedTitle, wxString::Format("Report folder moved to '%s'", reportFolder));

    bool stayed = false;
    if (!SameFolder(databaseFolder, loadedDatabaseFolder))
    {
        // Whatever happens, the next use of the database opens it afresh
        // in the folder configured then.
        CloseDatabase();
        if (!noMove)
        {
            // The setting follows as soon as the files are copied, before
            // the old ones go.
            const auto switched = [&] { config.Write(cfg::DataPath, databaseFolder); };
            // Answering no skips MoveDatabaseFiles and leads to the else branch: the new folder is
            // still stored, while the old files remain where they are.
            if (prompts.AskMoveDatabase() &&
                !MoveDatabaseFiles(loadedDatabaseFolder, databaseFolder, prompts, switched))
            {
                stayed = true;
                databaseFolder = loadedDatabaseFolder;
                prompts.TellDatabaseStays(loadedDatabaseFolder);
            }
            else
            {
                wxRpt::Get().Log(RPT_QUIET, ChangedTitle,
                                 wxString::Format("Data folder moved from '%s' to '%s'", loadedDatabaseFolder,
                                                  databaseFolder));
            }
        }
    }
    // This write serves the cases in which `switched` was not called, such as start-up or a
    // declined question; after a completed move it repeats the same value.
    if (!stayed)
        config.Write(cfg::DataPath, databaseFolder);
    config.Write(cfg::UseTooltips, useTooltips);
    config.Write(cfg::UseCharts, useCharts);
    return stayed ? FolderSaveResult::DatabaseStayed : FolderSaveResult::Saved;
}

bool ConfiguredFoldersMissing()
{
    for (const TextKey& key : {cfg::DataPath, cfg::ReportPath})
    {
        const wxString folder = VConfig::Get().Read(key);
        if (!folder.empty() && !wxDirExists(folder))
            return true;
    }
    return false;
}
