// Alt with a letter, carried out by the dialog itself.
#include "app/ui/Mnemonics.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/control.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>

#include <vector>

namespace
{
// Every window below `window`, in the order they were made (the Tab order).
void Collect(wxWindow* window, std::vector<wxWindow*>& windows)
{
    // A window comes before its own children, and they before its next sibling. The search for a
    // label's field relies on this order.
    for (wxWindow* child : window->GetChildren())
    {
        windows.push_back(child);
        Collect(child, windows);
    }
}

bool Marks(const wxWindow* window, int key)
{
    const auto* control = dynamic_cast<const wxControl*>(window);
    if (!control || !control->IsShownOnScreen() || !control->IsEnabled())
        return false;
    wxString plain;
    // The index counts in the label without its ampersands, so the letter is read from `plain`:
    // "E&xit" gives 1 and 'x'. Upper case on both sides makes Alt+x and Alt+X the same.
    const int at = wxControl::FindAccelIndex(control->GetLabel(), &plain);
    return at != wxNOT_FOUND && wxToupper(plain[at]) == wxToupper(static_cast<wxChar>(key));
}

void Send(wxWindow* control, wxEventType type, int value)
{
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value);
    control->ProcessWindowEvent(event);
}
}  // namespace

bool ActivateMnemonic(wxWindow* window, int key)
{
    std::vector<wxWindow*> windows;
    Collect(window, windows);
    for (size_t i = 0; i < windows.size(); ++i)
    {
        wxWindow* control = windows[i];
        if (!Marks(control, key))
            continue;
        if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        {
            radio->SetFocus();
            // SetValue sends no event of its own. Send follows it, so that handlers find the new
            // state already in place.
            radio->SetValue(true);
            Send(radio, wxEVT_RADIOBUTTON, 1);
        }
        else if (auto* box = dynamic_cast<wxCheckBox*>(control))
        {
            box->SetFocus();
            box->SetValue(!box->GetValue());
            // Read again after the toggle, so the event carries the new value.
            Send(box, wxEVT_CHECKBOX, box->GetValue());
        }
        else if (dynamic_cast<wxButton*>(control))
            Send(control, wxEVT_BUTTON, 0);
        else if (dynamic_cast<wxStaticText*>(control))
        {
            // Hidden, disabled and unfocusable windows are passed over. The key counts as handled
            // even when no field follows the label.
            for (size_t next = i + 1; next < windows.size(); ++next)
            {
                if (windows[next]->IsShownOnScreen() && windows[next]->IsEnabled() &&
                    windows[next]->CanAcceptFocusFromKeyboard())
                {
                    windows[next]->SetFocus();
                    break;
                }
            }
        }
        else
            continue;
        return true;
    }
    return false;
}
