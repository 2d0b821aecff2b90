// Tells the observer about instruments whose parameters the reach table cannot use.
#pragma once

#include "db/ReachWarning.h"

class wxWindow;

// Nothing for ReachWarning::None; a notice, or the offer to switch
// Autoscope off (stored on Yes), for the others.
void ShowReachWarning(wxWindow* parent, ReachWarning warning);
