// The check for a newer Tessel release: when it is due and what it found.
#pragma once

#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/string.h>

// Where the local update script is: the user's data folder when one was put
// there, else the one installed with the program's resources.
wxString LocalUpdateScriptPath();
// Where the remote script is downloaded to (the user's data folder, never
// the installed resources).
wxString UpdateDownloadFolder();
// The page opened when the observer wants to see a newer release.
wxString DownloadPageAddress();

// The automatic check runs unless the last one (stored "%Y%m%d%H%M%S") was
// less than 24 hours before `now`, or lies in the future.
bool IsAutomaticCheckDue(const wxString& lastCheck, const wxDateTime& now);
// `when` as the last check time is stored.
wxString FormatCheckTime(const wxDateTime& when);

// The version the "Tessel" package is offered in ("name|version|..."
// entries; the last Tessel entry wins), or an empty text.
wxString NewTesselVersion(const wxArrayString& packages);

// What one check found.
struct VersionCheckResult
{
    enum Outcome
    {
        Failed,     // error says why (no local script, server unreachable ...)
        UpToDate,
        NewVersion  // version names it
    };
    Outcome outcome = Failed;
    wxString error;
    wxString version;
};

// What a check found that the server did not answer within `timeoutSeconds`.
VersionCheckResult UnansweredCheck(int timeoutSeconds);

// Loads the local script, fetches the remote one into `downloadFolder` and
// compares them. Reads no settings, so it may run off the GUI thread.
VersionCheckResult RunVersionCheck(const wxString& localScript, const wxString& downloadFolder,
                                   int timeoutSeconds = 30);
