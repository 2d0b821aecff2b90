// Observer codes: the three-character initials an observer is known by.
#pragma once

#include <wx/string.h>

// A code is exactly three characters, each A-Z or 0-9. Codes become parts of
// configuration keys ("User/" + code) and file names, so nothing else may
// pass as one.
bool IsValidObserverCode(const wxString& code);

// The code a typed or read text stands for: surrounding blanks dropped and
// a-z upper-cased. Empty when the result is no valid code.
wxString NormalizeObserverCode(const wxString& text);
