// Folder texts as the user types them, made comparable.
#pragma once

#include <wx/string.h>

// The folder as an absolute path ending with a separator: "~" becomes the
// home folder and "." and ".." are resolved. An empty or blank text stays
// empty. Nothing else is expanded: "$HOME" or "%s" are folder names.
wxString NormalizeFolder(const wxString& folder);

// True when both texts name the same folder: the same folder on disk when
// both exist (whatever link or spelling leads there), otherwise the same
// normalised path.
bool SameFolder(const wxString& a, const wxString& b);

// Makes the folder with its missing parents when it does not exist; false
// when it still does not exist.
bool EnsureFolder(const wxString& folder);
