// Compares the local update script with the remote one fetched over HTTP.
#pragma once

#include "settings/UpdateScript.h"

#include <wx/arrstr.h>
#include <wx/string.h>

#include <memory>

// Loads the local script, downloads the remote one and lists the packages
// that are new or newer. Failures are return values with a message in
// GetErrorText; nothing is shown. Safe to run off the GUI thread: it reads
// no settings and shows nothing.
class TesselUpdateManager
{
public:
    TesselUpdateManager() = default;
    virtual ~TesselUpdateManager();

    // False, with "Local script file %s is not exist.", when the file is missing
    // (or with the reason when it cannot be read as a script).
    bool LoadLocalScript(const wxString& path);
    // Where the local script says the remote one is.
    wxString GetRemoteScriptLocation() const;

    // Fetches `location` (http only) into `folder` under the file name of the
    // URL's path, which replaces an older file of that name. At most
    // MaxUpdateScriptBytes are accepted.
    bool Download(const wxString& location, const wxString& folder, wxString& localPath);
    // Downloads the remote script (into the download folder, else beside the
    // local script) and reads it.
    bool DownloadRemoteScript();

    // "name|remote version|installed version", or "name|remote version|(new)"
    // for a package not installed; only packages with a download for this
    // platform. The remote script is fetched once per manager.
    wxArrayString GetUpdatablePackages();

    wxString GetErrorText() const { return m_lastError; }

    // Where downloads go; empty: the local script's folder.
    void SetDownloadFolder(const wxString& folder) { m_downloadFolder = folder; }
    // Seconds to wait for the server (30 unless set).
    void SetTimeout(int seconds) { m_timeoutSeconds = seconds; }
    // Asks a running download to stop at its next block.
    void Cancel() { m_cancel = true; }

private:
    wxString m_lastError;
    std::unique_ptr<UpdateScript> m_localScript;
    std::unique_ptr<UpdateScript> m_remoteScript;
    wxString m_localScriptPath;
    wxString m_remoteScriptPath;
    wxString m_downloadFolder;
    int m_timeoutSeconds = 30;
    bool m_cancel = false;
};
