// Version texts of programs and libraries, compared as numbers.
#pragma once

#include <wx/string.h>

// Compares two dotted version texts number by number ("10.0" is newer than
// "4.7", "4.71" newer than "4.7"); missing numbers count as 0, so "3.2"
// equals "3.2.0". Anything after the dotted numbers ("3.2.2-rc1") is ignored.
// Returns <0, 0 or >0 like strcmp.
int CompareVersions(const wxString& a, const wxString& b);

// The first dotted number standing alone in a text such as "wxSQLite3 4.9.1" or
// "xdg-email 1.1.3", or an empty text when there is none.
wxString ExtractVersion(const wxString& text);
