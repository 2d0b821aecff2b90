// Changing the current observer from the observer dialogs.
#include "catalog/ui/MakeObserverCurrent.h"

#include "app/ObserverChange.h"
#include "app/ui/TesselFrame.h"

void MakeObserverCurrent(const wxString& code, bool force)
{
    if (TesselFrame* frame = GetMainFrame())
        frame->SetObserver(code, force);
    else
        ChangeObserver(code, force);
}
