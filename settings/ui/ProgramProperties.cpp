// The notebooks of the program's settings.
#include "settings/ui/ProgramProperties.h"

#include "browse/ui/VPlotOptionsPropPage.h"
#include "entry/ui/wxSetobsProp.h"
#include "settings/ui/wxDirectories.h"
#include "settings/ui/wxProperties.h"

#include <wx/intl.h>
#include <wx/notebook.h>

// Each function builds a wxProperties notebook on the stack, adds its pages and runs it modally,
// so nothing outlives the call but what the pages saved. The pages take the dialog's notebook as
// parent, so it has to exist before they are created.
bool ShowProgramProperties(wxWindow* parent, int first)
{
    wxProperties dialog(_("Program properties"), parent);
    wxWindow* notebook = dialog.GetNotebook();
    // `first` counts in this list: 0 is folders, 1 new observations, 2 plot options. A page
    // inserted earlier shifts the numbers callers pass.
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

int ShowFolderStep(wxWindow* parent)
{
    wxProperties dialog(_("Program Options"), parent);
    dialog.AddPages({new wxDirectories(dialog.GetNotebook(), true)});
    return dialog.ShowModal();
}

bool ShowNewObservationOptions(wxWindow* parent)
{
    wxProperties dialog(_("Program options"), parent);
    dialog.AddPages({new wxSetobsProp(dialog.GetNotebook())});
    return dialog.ShowModal() == wxID_OK;
}
