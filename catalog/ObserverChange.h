// Making an observer the current one: the code, its setting and its instruments.
#pragma once

#include "db/ReachWarning.h"

#include <wx/string.h>

struct ObserverChange
{
    bool changed = false;                         // false: the code was current already
    ReachWarning warning = ReachWarning::None;    // what the instruments' check found
};

// Unless `code` is current already and `force` is false: makes it the
// current observer, remembers it in User/LastUsed, gives it the naked eye
// "n/e" when it has none, and rebuilds the reach table of its instruments,
// warning as its Autoscope setting says.
ObserverChange ChangeObserver(const wxString& code, bool force);
