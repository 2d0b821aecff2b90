// The keys of this desktop: Ctrl+W closes the dialog in front, as its Close
// button would; Ctrl+F moves to the find field of a list.
#pragma once

class wxEvtHandler;
class wxKeyEvent;

// True when the key is Ctrl+W and the dialog it was typed in has a Close
// button (wxID_CLOSE) that can be pressed; the button was pressed then.
bool PressCloseOnCtrlW(const wxKeyEvent& event);

// Escape or Ctrl+W, with no other modifier: the keys that close a window
// that has no Close button of its own, such as the help window.
bool IsWindowCloseKey(const wxKeyEvent& event);

// Ctrl+F, with no other modifier.
bool IsFindKey(const wxKeyEvent& event);

// Every key typed in a window of the program (the application object sees
// the keys its windows leave alone) is offered to PressCloseOnCtrlW.
void InstallCloseKey(wxEvtHandler& application);
