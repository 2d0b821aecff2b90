// The "Program properties" notebook of the main frame, with the settings pages of every subsystem.
#pragma once

class wxWindow;

// `first` is the page brought to the front. True when it was closed with OK.
bool ShowProgramProperties(wxWindow* parent, int first = 0);
