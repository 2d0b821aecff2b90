// The notebooks of the program's settings.
#include "settings/ui/ProgramProperties.h"

#include "settings/ui/wxDirectories.h"
#include "settings/ui/wxProperties.h"

#include <wx/intl.h>
#include <wx/notebook.h>

bool ShowProgramProperties(wxWindow* parent, int first)
{
    wxProperties dialog(_("Program properties"), parent);
    wxWindow* notebook = dialog.GetNotebook();
    dialog.AddPages(
        {
            new wxDirectories(notebook),
            // The report settings, the new-observation settings and the
            // light-curve options follow here, in that order, as they come.
        },
        first);
    return dialog.ShowModal() == wxID_OK;
}

int ShowFolderStep(wxWindow* parent)
{
    wxProperties dialog(_("Program Options"), parent);
    dialog.AddPages({new wxDirectories(dialog.GetNotebook(), true)});
    return dialog.ShowModal();
}
