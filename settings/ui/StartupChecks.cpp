// The start-up operations of the settings.
#include "settings/ui/StartupChecks.h"

#include "app/VConfig.h"
#include "db/Backups.h"
#include "settings/DatabaseCheck.h"
#include "settings/FolderOptions.h"
#include "settings/ui/FolderStep.h"
#include "settings/wxRpt.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>
#include <wx/version.h>
#include <wx/versioninfo.h>

// Runs the checks made while the program starts; each one reports a problem in a message box and
// then returns normally, so none of them stops the start. They share the wxRpt report, which
// RecordStart has to begin before the later checks log into it. The folder check comes before the
// database check, because the folder step may change where the database is looked for.
void RecordStart()
{
    wxRpt& report = wxRpt::Get();
    // Set before RecordStart below, so that a failure found while the report is being written is
    // shown too. The lambda captures nothing and can outlive this call.
    report.SetNotifier([](const wxString& caption, const wxString& text) {
        wxMessageBox(text, caption, wxOK | wxICON_ERROR);
    });
    // The release of the toolkit's libraries, told by their own headers:
    // wxGetLibraryVersionInfo would run uname and lsb_release several times
    // to describe the platform, which slowed every start noticeably.
    report.RecordStart(wxVersionInfo("wxWidgets", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER));
}

void CheckDataArchiveAtStart(wxWindow* parent)
{
    const wxString folder = VConfig::Get().GetPath(PATH_SHARED, wxEmptyString);
    // The name is appended without a separator, so the folder text has to end with one.
    if (wxFileExists(folder + DataArchiveName))
        return;
    wxRpt::Get().Log(RPT_QUIET | RPT_ERROR | RPT_ONE_LINE, "data archive is not found", folder + DataArchiveName);
    wxMessageBox(wxString::Format(_("The data archive %s is not found in %s.\nThe star catalogue stays empty and the "
                                    "help cannot be shown. Please, install Tessel again, or name the folder that "
                                    "holds its data in TESSEL_RESOURCES."),
                                  DataArchiveName, folder),
                 _("Checking configuration data"), wxOK | wxICON_ERROR, parent);
}

void CheckFoldersAtStart(wxWindow* parent)
{
    if (!ConfiguredFoldersMissing())
        return;
    wxMessageBox(_("Database or report folder given by the configuration do not exist.\nPlease, select another folder"),
                 _("Checking configuration data"), wxOK | wxICON_WARNING, parent);
    ShowFolderStep(parent);
}

void CheckDatabaseAtStart(wxWindow* parent)
{
    // Comes first, so that CheckDatabase judges the state left after the clean-up.
    RemoveInterruptedWork();
    const DatabaseCheck check = CheckDatabase();
    if (check.state == DatabaseState::Usable)
        return;
    if (check.state == DatabaseState::Unreadable)
        wxRpt::Get().Log(RPT_QUIET | RPT_ERROR | RPT_ONE_LINE, "database cannot be opened",
                         check.error + " - " + check.path);
    // A read-only database is shown as information; every other state that gets here is shown as
    // an error.
    wxMessageBox(DatabaseCheckMessage(check), DatabaseCheckCaption(),
                 wxOK | (check.state == DatabaseState::ReadOnly ? wxICON_INFORMATION : wxICON_ERROR), parent);
}
