// The red-on-black look for the eyepiece: every window, dialog, list and plot.
#pragma once

#include <wx/colour.h>

class wxWindow;

// The remembered choice.
bool IsNightMode();
// Remembers the choice and recolours every open window at once.
void SetNightMode(bool on);
// At start-up: from now on every window is coloured by the mode as it is made and shown.
void InstallNightMode();
// The window and all its children in the current mode (their own colours back by day).
void ApplyNightMode(wxWindow* window);

// A colour of the day look as night mode shows it: brightness turned into
// red on black, light backgrounds dark and dark text bright; by day the colour itself.
wxColour ForNightMode(const wxColour& day);
// The same for a colour that is a background (or a text), when the day
// look leaves it to the system.
wxColour NightBackground();
wxColour NightText();
