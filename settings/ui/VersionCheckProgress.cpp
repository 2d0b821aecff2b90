// The window a check for a newer release asked for shows while it waits for the server.
#include "settings/ui/VersionCheckProgress.h"

#include "app/ArtIds.h"

#include <wx/intl.h>

namespace
{
// How often the gauge moves and the answer is looked for.
const int TickMs = 100;
}  // namespace

VersionCheckProgress::VersionCheckProgress(wxWindow* parent, const std::atomic<bool>& answered, int timeoutSeconds)
    : ProgressDialog(parent, _("Find new Tessel version"), _("Asking the update server for the newest release"),
                     TESSEL_ART_ICON_UPDATE),
      m_answered(answered),
      m_timeoutMs(timeoutSeconds * 1000L),
      m_timer(this)
{
    SetMessage(_("Checking for a new Tessel version..."));
    Bind(wxEVT_TIMER, &VersionCheckProgress::OnTick, this);
    m_timer.Start(TickMs);
}

void VersionCheckProgress::OnTick(wxTimerEvent&)
{
    if (!IsShown())
        return;
    if (m_answered)
        Finish(wxID_OK);
    else if (m_clock.Time() >= m_timeoutMs)
        Finish(wxID_ABORT);
    else
        Pulse();
}
