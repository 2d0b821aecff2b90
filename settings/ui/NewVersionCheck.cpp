// The check for a newer release as the main window runs it: the download on
// a worker thread, the answer shown on the GUI thread.
#include "settings/ui/NewVersionCheck.h"

#include "app/VConfig.h"
#include "settings/ui/VersionCheckProgress.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/socket.h>
#include <wx/utils.h>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace
{
// Seconds the worker of a check asked for waits beyond the promised time.
const int WorkerGraceSeconds = 5;

// One check: the worker writes the result, then sets `answered`.
struct PendingCheck
{
    std::atomic<bool> answered{false};
    VersionCheckResult result;
};

// Guards the hand-over of an answer to the event loop against the end of the
// program. Never destroyed: a worker given up on may end after everything else.
std::mutex& HandOver()
{
    static auto* mutex = new std::mutex;
    return *mutex;
}
bool g_ending = false;  // under HandOver()
std::atomic<int> g_running{0};

// Asks the server on a worker of its own. A worker given up on is left to
// end by its own timeouts; `delivered` then runs on the GUI thread, unless
// the program is ending.
std::shared_ptr<PendingCheck> Launch(int timeoutSeconds, std::function<void(const VersionCheckResult&)> delivered)
{
    // Sockets are made ready on the GUI thread before a worker uses them.
    wxSocketBase::Initialize();
    auto check = std::make_shared<PendingCheck>();
    ++g_running;
    std::thread([check, timeoutSeconds, delivered, localScript = LocalUpdateScriptPath(),
                 downloadFolder = UpdateDownloadFolder()] {
        check->result = RunVersionCheck(localScript, downloadFolder, timeoutSeconds);
        check->answered = true;
        std::lock_guard<std::mutex> lock(HandOver());
        if (g_ending)
            return;
        wxTheApp->CallAfter([check, delivered] {
            --g_running;
            delivered(check->result);
        });
    }).detach();
    return check;
}
}  // namespace

void StartVersionCheck(bool automatic, wxWindow* parent, int timeoutSeconds)
{
    if (automatic)
    {
        if (g_running || !IsAutomaticCheckDue(VConfig::Get().Read(cfg::LastVersionCheckTime), wxDateTime::Now()))
            return;
        Launch(timeoutSeconds, [](const VersionCheckResult& result) {
            ShowVersionCheckResult(wxTheApp->GetTopWindow(), result, true);
        });
        return;
    }
    // The answer comes through the progress window: the worker hands over nothing.
    // The window gives up first, at the time the observer was promised.
    const std::shared_ptr<PendingCheck> check =
        Launch(timeoutSeconds + WorkerGraceSeconds, [](const VersionCheckResult&) {});
    VersionCheckProgress progress(parent, check->answered, timeoutSeconds);
    const int ended = progress.ShowModal();
    if (ended != wxID_OK && ended != wxID_ABORT)
        return;  // cancelled, by the button or the Escape key
    ShowVersionCheckResult(parent, ended == wxID_OK ? check->result : UnansweredCheck(timeoutSeconds), false);
}

bool IsVersionCheckRunning()
{
    return g_running > 0;
}

void FinishVersionCheck()
{
    std::lock_guard<std::mutex> lock(HandOver());
    g_ending = true;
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
