// The window a check for a newer release asked for shows while it waits for the server.
#pragma once

#include "app/ui/ProgressDialog.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>

#include <atomic>

// Shown modally over the window that asked; ends with wxID_OK once `answered`
// is set (by the worker that asks the server), with wxID_ABORT when
// `timeoutSeconds` passed without an answer, and with ProgressDialog::CancelCode
// when the observer cancels.
class VersionCheckProgress : public ProgressDialog
{
public:
    VersionCheckProgress(wxWindow* parent, const std::atomic<bool>& answered, int timeoutSeconds);

private:
    void OnTick(wxTimerEvent& event);

    const std::atomic<bool>& m_answered;
    long m_timeoutMs;
    wxStopWatch m_clock;
    wxTimer m_timer;
};
