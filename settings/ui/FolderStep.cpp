// "Program Options" with the folder page alone: the start-up folder step.
#include "settings/ui/FolderStep.h"

#include "app/ui/wxProperties.h"
#include "settings/ui/wxDirectories.h"

#include <wx/intl.h>
#include <wx/notebook.h>

int ShowFolderStep(wxWindow* parent)
{
    wxProperties dialog(_("Program Options"), parent);
    dialog.AddPages({new wxDirectories(dialog.GetNotebook(), true)});
    return dialog.ShowModal();
}
