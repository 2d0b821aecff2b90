// Tells the observer about instruments whose parameters the reach table cannot use.
#include "catalog/ui/ReachWarningMessage.h"

#include "app/VConfig.h"

#include <wx/msgdlg.h>

// Turns the warning level into nothing, a plain notice or a yes/no question, and touches the
// configuration only when that question is answered with Yes.
void ShowReachWarning(wxWindow* parent, ReachWarning warning)
{
    const wxString caption = _("Opening Scope List");
    // There is no default case: a further enumerator would show nothing until it gets a case here.
    switch (warning)
    {
    case ReachWarning::None:
        return;
    case ReachWarning::BadParameters:
        wxMessageBox(_("Some scope has bad parameters. If You would use Autoscope feature, it could cause "
                       "inconvenience.\nPlease, invoke Observer property dialog/Scopes tab, and repair the bad items."),
                     caption, wxOK | wxICON_WARNING, parent);
        return;
    case ReachWarning::BadParametersWithAutoScope:
        // Only wxYES writes the setting; any other result leaves the stored value as it is.
        if (wxMessageBox(_("Some scope has bad parameters. This can cause inconvenience, while Autoscope feature is "
                           "on.\nPlease, invoke Observer property dialog/Scopes tab, and repair the bad items.\n\nDo "
                           "You want to disable Autoscope feature now?"),
                         caption, wxYES_NO | wxICON_WARNING, parent) == wxYES)
            VConfig::Get().Write(cfg::AutoScope, false);
        return;
    }
}
