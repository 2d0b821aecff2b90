// The per-user lock that keeps a second Tessel from starting.
#pragma once

#include <wx/defs.h>
#include <wx/snglinst.h>
#include <wx/string.h>

#include <memory>

// The lock file in the user's home folder, named after the application and the user.
wxString SingleInstanceLockPath();

// Takes the lock and returns its holder. When another Tessel of this user
// holds it, says so in a message box and returns nothing. A lock file of a
// Tessel that is no longer running is taken over.
std::unique_ptr<wxSingleInstanceChecker> ClaimSingleInstance();
