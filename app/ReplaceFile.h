// Writing a file so that a crash at any moment leaves either the old or the new
// contents under its name, never a missing or half-written file.
#pragma once

#include <wx/string.h>

#include <string>

// Writes `bytes` to a new file beside `path` with the permission bits `mode`
// and renames it over `path`. On failure `path` is untouched,
// the new file is removed and false is returned.
bool ReplaceFileContents(const wxString& path, const std::string& bytes, int mode);
