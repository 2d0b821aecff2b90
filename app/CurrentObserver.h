// The program-wide current observer code, empty until an observer is chosen.
#pragma once

#include <wx/string.h>

// Only ChangeObserver (catalog/ObserverChange.h) changes it; table operations read it when
// their observer argument is empty.
const wxString& GetCurrentObserver();
void SetCurrentObserver(const wxString& code);

// The given observer, or the current one when `code` is empty.
inline wxString ObserverOrCurrent(const wxString& code)
{
    return code.empty() ? GetCurrentObserver() : code;
}
