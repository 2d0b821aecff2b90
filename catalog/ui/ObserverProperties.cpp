// The "Observer properties" notebook: observer, station and instrument pages.
#include "catalog/ui/ObserverProperties.h"

#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/ui/wxProperties.h"
#include "astro/ui/wxStation.h"
#include "catalog/Observers.h"
#include "catalog/ui/MakeObserverCurrent.h"
#include "catalog/ui/VScopeListPropPage.h"
#include "catalog/ui/wxObserver.h"
#include "db/VScopeDb.h"

#include <wx/notebook.h>

// Builds the property pages into a dialog and runs it modally, for the observer already current or
// for a new code. The add path makes the new code current and then goes through the same display
// function. Both paths therefore depend on the shared current observer.
void AddObserverPages(wxProperties& dialog, bool adding)
{
    wxWindow* notebook = dialog.GetNotebook();
    dialog.AddPages({
        new wxObserver(notebook, adding),
        new wxStation(notebook),
        new VScopeListPropPage(notebook),
    });
}

bool ShowObserverProperties(wxWindow* parent, bool adding)
{
    if (!IsValidObserverCode(GetCurrentObserver()))
        return false;
    wxProperties dialog(_("Observer properties"), parent);
    AddObserverPages(dialog, adding);
    return dialog.ShowModal() == wxID_OK;
}

bool AddObserverWithProperties(wxWindow* parent, const wxString& code)
{
    if (!IsValidObserverCode(code))
        return false;
    // Held by value, since MakeObserverCurrent below replaces the current observer.
    const wxString previous = GetCurrentObserver();
    VScopeDb::Get().EnsureNakedEye(code);
    MakeObserverCurrent(code);
    // This call refuses to open without a valid current observer, so the switch must come before
    // it.
    const bool added = ShowObserverProperties(parent, true);
    if (added)
        RegisterObserver(code);
    else
        DiscardUnregisteredObserver(code);
    MakeObserverCurrent(previous);
    return added;
}
