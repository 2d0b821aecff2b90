// The check for a newer Tessel release: when it is due and what it found.
#include "settings/VersionCheck.h"

#include "app/VConfig.h"
#include "settings/TesselUpdateManager.h"

#include <wx/filefn.h>
#include <wx/intl.h>

namespace
{
// Decides when an automatic check is due and runs one check from start to finish. RunVersionCheck
// loads the local script, then fetches the remote one, and NewTesselVersion reduces the packages
// the manager calls updatable to one version text. An empty text means up to date. The two path
// functions do read VConfig, so a caller that runs the check on a worker has to collect the paths
// beforehand and pass them in.
const char* const CheckTimeFormat = "%Y%m%d%H%M%S";
const char* const ScriptName = "webupdate/tessel.webupdate.local.xml";
}  // namespace

wxString LocalUpdateScriptPath()
{
    const wxString own = VConfig::Get().GetPath(PATH_LOCALDATA, ScriptName);
    return wxFileExists(own) ? own : VConfig::Get().GetPath(PATH_RESOURCES, ScriptName);
}

wxString UpdateDownloadFolder()
{
    return VConfig::Get().GetPath(PATH_LOCALDATA, "webupdate");
}

wxString DownloadPageAddress()
{
    return "https://www.tessel-observers.org/download/";
}

bool IsAutomaticCheckDue(const wxString& lastCheck, const wxDateTime& now)
{
    wxDateTime last;
    wxString::const_iterator end;
    // ParseFormat may succeed on the front part of a text, so `end` must also reach its end. An
    // empty, malformed or overlong entry counts as no earlier check and makes one due.
    if (lastCheck.empty() || !last.ParseFormat(lastCheck, CheckTimeFormat, &end) || end != lastCheck.end())
        return true;
    const wxTimeSpan since = now - last;
    // Exactly 24 hours is already due, 23:59:59 is not.
    return !(since.IsNegative() || since < wxTimeSpan::Hours(24));
}

wxString FormatCheckTime(const wxDateTime& when)
{
    return when.Format(CheckTimeFormat);
}

wxString NewTesselVersion(const wxArrayString& packages)
{
    wxString version;
    for (const wxString& entry : packages)
    {
        // "Tessel|3.1.0|x" gives "3.1.0"; a bare "Tessel" gives an empty version.
        if (entry.BeforeFirst('|') == "Tessel")
            version = entry.AfterFirst('|').BeforeFirst('|');
    }
    return version;
}

VersionCheckResult UnansweredCheck(int timeoutSeconds)
{
    VersionCheckResult result;
    result.error = wxString::Format(_("The update server did not answer within %d seconds."), timeoutSeconds);
    return result;
}

VersionCheckResult RunVersionCheck(const wxString& localScript, const wxString& downloadFolder, int timeoutSeconds)
{
    VersionCheckResult result;
    TesselUpdateManager manager;
    manager.SetDownloadFolder(downloadFolder);
    manager.SetTimeout(timeoutSeconds);
    if (!manager.LoadLocalScript(localScript))
    {
        // The outcome keeps its initial value, Failed, on both early returns.
        result.error = manager.GetErrorText();
        return result;
    }
    if (!manager.DownloadRemoteScript())
    {
        result.error = manager.GetErrorText();
        return result;
    }
    result.version = NewTesselVersion(manager.GetUpdatablePackages());
    result.outcome = result.version.empty() ? VersionCheckResult::UpToDate : VersionCheckResult::NewVersion;
    return result;
}
