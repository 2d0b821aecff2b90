// Changing the current observer from the observer dialogs.
#include "catalog/ui/MakeObserverCurrent.h"

#include "app/FrameServices.h"
#include "catalog/ObserverChange.h"

void MakeObserverCurrent(const wxString& code, bool force)
{
    if (FrameServices* frame = GetFrameServices())
        frame->SetObserver(code, force);
    else
        ChangeObserver(code, force);
}
