// The "Program properties" notebook of the main frame.
#include "shell/ui/ProgramProperties.h"

#include "browse/ui/VPlotOptionsPropPage.h"
#include "entry/ui/wxSetobsProp.h"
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
            // The report settings go here, before the new-observation settings.
            new wxSetobsProp(notebook),
            new VPlotOptionsPropPage(notebook),
        },
        first);
    return dialog.ShowModal() == wxID_OK;
}
