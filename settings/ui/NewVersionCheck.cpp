// The check for a newer release as the main window runs it: the download on
// a worker thread, the answer shown on the GUI thread.
#include "settings/ui/NewVersionCheck.h"

#include "app/VConfig.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/utils.h>

#include <atomic>
#include <thread>

namespace
{
// Seconds the worker waits for the server in all.
const int ServerTimeoutSeconds = 30;

std::thread g_worker;
std::atomic<bool> g_running{false};
}  // namespace

void StartVersionCheck(bool automatic)
{
    if (automatic && !IsAutomaticCheckDue(VConfig::Get().Read(cfg::LastVersionCheckTime), wxDateTime::Now()))
        return;
    if (g_running)
        return;
    FinishVersionCheck();
    // Sockets are made ready on the GUI thread before a worker uses them.
    wxSocketBase::Initialize();
    const wxString localScript = LocalUpdateScriptPath();
    const wxString downloadFolder = UpdateDownloadFolder();
    g_running = true;
    g_worker = std::thread([localScript, downloadFolder, automatic] {
        const VersionCheckResult result = RunVersionCheck(localScript, downloadFolder, ServerTimeoutSeconds);
        wxTheApp->CallAfter([result, automatic] {
            g_running = false;
            ShowVersionCheckResult(wxTheApp->GetTopWindow(), result, automatic);
        });
    });
}

bool IsVersionCheckRunning()
{
    return g_running;
}

void FinishVersionCheck()
{
    if (g_worker.joinable())
        g_worker.join();
}

void ShowVersionCheckResult(wxWindow* parent, const VersionCheckResult& result, bool automatic)
{
    const wxString caption = _("Find new Tessel version");
    switch (result.outcome)
    {
    case VersionCheckResult::Failed:
        if (!automatic)
            wxMessageBox(result.error, caption, wxOK | wxICON_ERROR, parent);
        break;
    case VersionCheckResult::UpToDate:
        if (!automatic)
            wxMessageBox(_("Tessel application is up-to-date."), caption, wxOK | wxICON_INFORMATION, parent);
        break;
    case VersionCheckResult::NewVersion:
        if (wxMessageBox(wxString::Format(_("Tessel application has a new version %s\n\nDo You wish to see Tessel "
                                            "download site?"),
                                          result.version),
                         caption, wxYES_NO | wxICON_INFORMATION, parent) == wxYES)
            wxLaunchDefaultBrowser(DownloadPageAddress());
        if (automatic)
            VConfig::Get().Write(cfg::LastVersionCheckTime, FormatCheckTime(wxDateTime::Now()));
        break;
    }
}
