// The program file and the libraries Tessel needs, as the diagnostic report lists them.
#pragma once

#include <wx/string.h>
#include <wx/versioninfo.h>

#include <vector>

struct RptModule
{
    wxString description;     // "SQLite Database Engine"
    wxString path;            // the file in use; the bare name when it was not found
    wxString version;         // empty when unknown: the file then counts as not accessible
    wxString minimumVersion;  // empty: any version serves
    wxString libraryName;     // loaded by this name to look up entryName
    wxString entryName;       // empty: no entry point is looked up
};

// The running program, wxWidgets, wxSQLite3, SQLite and the mail helper, in
// that order, each with the version it reports of itself at run time.
// `widgets` is wxGetLibraryVersionInfo(), which lives in the toolkit's GUI
// library: only the windows of the program can ask it.
std::vector<RptModule> RequiredModules(const wxVersionInfo& widgets);

// The mail helper "xdg-email", looked up on PATH; its version is what
// "xdg-email --version" prints.
RptModule MailHelperModule();
