// "Program options" with the new-observation settings alone, opened from the observation entry dialog.
#include "entry/ui/NewObservationOptions.h"

#include "app/ui/wxProperties.h"
#include "entry/ui/wxSetobsProp.h"

#include <wx/intl.h>
#include <wx/notebook.h>

bool ShowNewObservationOptions(wxWindow* parent)
{
    wxProperties dialog(_("Program options"), parent);
    dialog.AddPages({new wxSetobsProp(dialog.GetNotebook())});
    return dialog.ShowModal() == wxID_OK;
}
