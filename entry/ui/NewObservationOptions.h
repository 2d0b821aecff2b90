// "Program options" with the new-observation settings alone, opened from the observation entry dialog.
#pragma once

class wxWindow;

// True when it was closed with OK: the entry dialog then reads the settings again.
bool ShowNewObservationOptions(wxWindow* parent);
