// The settings of the folder options page, decided and stored without windows.
#include "settings/FolderOptions.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "settings/FolderPaths.h"
#include "settings/wxRpt.h"

#include <wx/filefn.h>

namespace
{
const char* const ChangedTitle = "Configuration changed";
}  // namespace

FolderOptions LoadFolderOptions()
{
    const VConfig& config = VConfig::Get();
    FolderOptions options;
    options.reportFolder = config.GetPath(PATH_REPORT, wxEmptyString);
    options.databaseFolder = config.GetPath(PATH_DATABASE, wxEmptyString);
    options.useTooltips = config.Read(cfg::UseTooltips);
    options.useCharts = config.Read(cfg::UseCharts);
    return options;
}

FolderSaveResult SaveFolderOptions(FolderOptions& options, const wxString& loadedDatabaseFolder, bool noMove,
                                   FolderPrompts& prompts)
{
    options.reportFolder = NormalizeFolder(options.reportFolder);
    if (!EnsureFolder(options.reportFolder))
        return FolderSaveResult::ReportFolderInvalid;
    options.databaseFolder = NormalizeFolder(options.databaseFolder);
    if (noMove && !options.databaseFolder.empty() && !wxDirExists(options.databaseFolder) &&
        !VConfig::Get().Read(cfg::DataPath).empty() && !prompts.AskCreateDatabaseFolder(options.databaseFolder))
        return FolderSaveResult::DatabaseFolderDeclined;
    if (!EnsureFolder(options.databaseFolder))
        return FolderSaveResult::DatabaseFolderInvalid;

    VConfig& config = VConfig::Get();
    config.Write(cfg::ReportPath, options.reportFolder);
    wxRpt::Get().Log(RPT_QUIET, ChangedTitle, wxString::Format("Report folder moved to '%s'", options.reportFolder));

    bool stayed = false;
    if (!SameFolder(options.databaseFolder, loadedDatabaseFolder))
    {
        // Whatever happens, the next use of the database opens it afresh
        // in the folder configured then.
        CloseDatabase();
        if (!noMove)
        {
            // The setting follows as soon as the files are copied, before
            // the old ones go.
            const auto switched = [&] { config.Write(cfg::DataPath, options.databaseFolder); };
            if (prompts.AskMoveDatabase() &&
                !MoveDatabaseFiles(loadedDatabaseFolder, options.databaseFolder, prompts, switched))
            {
                stayed = true;
                options.databaseFolder = loadedDatabaseFolder;
                prompts.TellDatabaseStays(loadedDatabaseFolder);
            }
            else
            {
                wxRpt::Get().Log(RPT_QUIET, ChangedTitle,
                                 wxString::Format("Data folder moved from '%s' to '%s'", loadedDatabaseFolder,
                                                  options.databaseFolder));
            }
        }
    }
    if (!stayed)
        config.Write(cfg::DataPath, options.databaseFolder);
    config.Write(cfg::UseTooltips, options.useTooltips);
    config.Write(cfg::UseCharts, options.useCharts);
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
