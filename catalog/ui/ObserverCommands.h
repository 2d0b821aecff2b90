// What the program start and the main window's Observers command do with observers.
#pragma once

class wxWindow;

// The last start-up operation: makes an observer current. Several observers:
// the Observer List in selection mode; one: that one; none (the first run):
// the folder step when no database folder is set, then "Add new observer"
// and the Observer properties notebook. False when the program is to end.
bool ChooseObserverAtStart(wxWindow* parent = nullptr);

// The main window's Observers command: the Observer List in management
// mode. False when the list was cancelled and there is no current observer
// left, so the main window should close.
bool ManageObservers(wxWindow* parent);
