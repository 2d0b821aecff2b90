// What a run of the command line without a window holds, and the database it prepares.
#include "shell/CommandLineRun.h"

#include "app/BasePercentageReporter.h"
#include "app/Catalogues.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/StarLists.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

bool PrepareCommandLineDatabase(wxString& text)
{
    try
    {
        GetDatabase();
    }
    catch (const wxSQLite3Exception& e)
    {
        text = wxString::Format(_("The database %s cannot be opened: %s"), GetDatabaseFileName(), e.GetMessage());
        return false;
    }
    BasePercentageReporter quiet;
    wxString stopped;
    // The update's progress lines (upgrade.log at the start of the program) stay off the terminal.
    wxLogNull silent;
    if (RefreshStarLists(quiet, &stopped) < 0)
    {
        text = stopped.empty() ? StarListsNotStoredMessage() : stopped;
        return false;
    }
    return true;
}

CommandLineSession::CommandLineSession()
{
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    m_locale = std::make_unique<wxLocale>();
    {
        wxLogNull quiet;
        m_locale->Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    }
    UseCatalogues(VConfig::Get().Read(cfg::LanguageFile));
}

CommandLineSession::~CommandLineSession()
{
    CloseDatabase();
}

int RunCommandLine(const CommandLine& line, wxString& text)
{
    if (line.action == CommandLine::Import)
        return RunImportLine(line, text);
    if (line.action == CommandLine::Report)
        return RunReportLine(line, text);
    return COMMAND_WRONG;
}
