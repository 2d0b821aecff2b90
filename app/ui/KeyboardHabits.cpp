// The keys of this desktop.
#include "app/ui/KeyboardHabits.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/event.h>

// Recognises the desktop's shortcut keys and turns Ctrl+W into a press of a dialog's Close button.
// A true result means the key was used up.
bool PressCloseOnCtrlW(const wxKeyEvent& event)
{
    if (event.GetModifiers() != wxMOD_CONTROL || event.GetKeyCode() != 'W')
        return false;
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    auto* dialog = window ? dynamic_cast<wxDialog*>(wxGetTopLevelParent(window)) : nullptr;
    wxWindow* close = dialog ? dialog->FindWindow(wxID_CLOSE) : nullptr;
    // A hidden or disabled Close button leaves the key to others.
    if (!close || !close->IsShownOnScreen() || !close->IsEnabled())
        return false;
    wxCommandEvent press(wxEVT_BUTTON, wxID_CLOSE);
    press.SetEventObject(close);
    close->ProcessWindowEvent(press);
    return true;
}

bool IsWindowCloseKey(const wxKeyEvent& event)
{
    // Modifiers must match exactly, so Ctrl+Shift+W does not close.
    return (event.GetModifiers() == wxMOD_NONE && event.GetKeyCode() == WXK_ESCAPE) ||
           (event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'W');
}

bool IsFindKey(const wxKeyEvent& event)
{
    return event.GetModifiers() == wxMOD_CONTROL && event.GetKeyCode() == 'F';
}

void InstallCloseKey(wxEvtHandler& application)
{
    // Bound on the application, this sees keys that the windows' own handlers have passed on.
    application.Bind(wxEVT_CHAR_HOOK, [](wxKeyEvent& event) {
        if (!PressCloseOnCtrlW(event))
            event.Skip();
    });
}
