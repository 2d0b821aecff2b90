// What the program start and the main window's Observers command do with observers.
#include "catalog/ui/ObserverCommands.h"

#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "catalog/ui/MakeObserverCurrent.h"
#include "catalog/ui/ObserverProperties.h"
#include "catalog/ui/wxGeneralEntry.h"
#include "catalog/ui/wxObserverList.h"
#include "settings/ui/FolderStep.h"

namespace
{
// The first run: the first observer is added, or the program ends.
bool AddFirstObserver(wxWindow* parent)
{
    // The folder step is shown only when no data path is set; leaving it with anything but OK ends
    // the start.
    if (VConfig::Get().Read(cfg::DataPath).empty() && ShowFolderStep(parent) != wxID_OK)
        return false;

    wxGeneralEntry entry(parent, _("Add new observer"), _("Enter namecode for the new observer"),
                         _("Initials of the new observer"));
    // The check has to be in place before ShowModal, which runs the whole entry.
    entry.SetCheck(ObserverCodeProblem);
    if (entry.ShowModal(wxEmptyString, 3, 3) != wxID_OK)
        return false;
    const wxString code = NormalizeObserverCode(entry.GetValue());
    // The observer is added before being made current, so a cancelled or failed addition leaves
    // the current observer as it was.
    if (code.empty() || !AddObserverWithProperties(parent, code))
        return false;
    MakeObserverCurrent(code, true);
    return true;
}
}  // namespace

bool ChooseObserverAtStart(wxWindow* parent)
{
    const std::vector<wxString> observers = ReadObservers();
    if (observers.empty())
        return AddFirstObserver(parent);
    // With a single observer there is nothing to choose, so the list is not shown.
    if (observers.size() == 1)
    {
        MakeObserverCurrent(observers.front(), true);
        return true;
    }
    wxObserverList list(parent, true);
    if (list.ShowModal() != wxID_OK)
        return false;
    MakeObserverCurrent(list.GetChosen(), true);
    return true;
}

bool ManageObservers(wxWindow* parent)
{
    wxObserverList list(parent);
    // Cancelling is accepted as long as an observer is current. That is asked only after the
    // dialog has closed, so it reflects what was done in the list.
    return list.ShowModal() == wxID_OK || !GetCurrentObserver().empty();
}
