// The "Program properties" notebook of the main frame.
#include "shell/ui/ProgramProperties.h"

#include "app/ui/wxProperties.h"
#include "browse/ui/VPlotOptionsPropPage.h"
#include "entry/ui/wxSetobsProp.h"
#include "report/ui/wxReportProp.h"
#include "settings/ui/wxDirectories.h"

#include <wx/intl.h>
#include <wx/notebook.h>

bool ShowProgramProperties(wxWindow* parent, int first)
{
    wxProperties dialog(_("Program properties"), parent);
    wxWindow* notebook = dialog.GetNotebook();
    dialog.AddPages(
        {
            new wxDirectories(notebook),
            new wxReportProp(notebook),
            // The light-curve options go after the new-observation settings.
            new wxSetobsProp(notebook),
            new VPlotOptionsPropPage(notebook),
        },
        first);
    return dialog.ShowModal() == wxID_OK;
}
