// The start-up operations of the settings.
#include "settings/ui/StartupChecks.h"

#include "settings/FolderOptions.h"
#include "settings/ui/FolderStep.h"
#include "settings/wxRpt.h"

#include <wx/msgdlg.h>
#include <wx/utils.h>

void RecordStart()
{
    wxRpt& report = wxRpt::Get();
    report.SetNotifier([](const wxString& caption, const wxString& text) {
        wxMessageBox(text, caption, wxOK | wxICON_ERROR);
    });
    report.RecordStart(wxGetLibraryVersionInfo());
}

void CheckFoldersAtStart(wxWindow* parent)
{
    if (!ConfiguredFoldersMissing())
        return;
    wxMessageBox(_("Database or report folder given by the configuration do not exist.\nPlease, select another folder"),
                 _("Checking configuration data"), wxOK | wxICON_WARNING, parent);
    ShowFolderStep(parent);
}
