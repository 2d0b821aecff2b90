// The text of the status-bar clock: local time, JD, sidereal time, Moon phase.
#pragma once

#include <wx/string.h>

class wxAstroTime;

// "2024.03.01 21:15:07 | JD 2460371.3022", then the local sidereal time
// " | <caption>: hh:mm:ss" when the longitude text parses, then the Moon
// " | <caption>: 42% W" (the first letter of the translated "WD" when
// waxing, the rest when waning).
wxString StatusClockText(const wxAstroTime& moment, const wxString& longitudeText);

// The clock text for the present moment at the current observer's station;
// without an observer the sidereal time is left out.
wxString StatusClockText();
