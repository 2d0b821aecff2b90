// Alt with a letter, carried out by the dialog itself: the toolkit's own
// handling stops at controls that keep every key (date pickers, the time
// field) and only focuses radio buttons.
#pragma once

class wxWindow;

// Finds the shown and enabled control of `window` whose label marks `key`
// with "&" and acts on it: a radio button is chosen, a check box toggled, a
// button pressed, and a label gives the focus to the field made after it.
// Each sends the event a click would. False when no label marks the key.
bool ActivateMnemonic(wxWindow* window, int key);
