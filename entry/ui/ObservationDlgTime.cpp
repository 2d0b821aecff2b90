// "Enter Observations": the date, time and JD fields kept in step.
#include "entry/ui/ObservationDlg.h"

#include "app/VConfig.h"
#include "entry/ui/myJdEditCtrl.h"
#include "entry/ui/myTimeEvent.h"
#include "entry/ui/wxTimeCtrl.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

namespace
{
// Clears a flag when the synchronisation it guards ends.
class GuardFlag
{
public:
    // Holds a reference, so the flag must outlive the guard.
    explicit GuardFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    // Clears the flag instead of restoring its old value, so guards on one flag must not be
    // nested: the inner one would end the outer one's protection.
    ~GuardFlag() { m_flag = false; }

private:
    bool& m_flag;
};
}  // namespace

void ObservationDlg::ApplyTimeMode()
{
    const int mode = ReadTimeMode();
    if (mode == m_timeMode)
        return;
    const bool jdMode = mode == TIME_JD;
    // The controls are swapped only when going between JD and clock time, or on the first call,
    // when m_timeMode is -1. From UT to local time only the zone label changes.
    if (jdMode != (m_timeMode == TIME_JD) || m_timeMode == -1)
    {
        m_timeLabel->SetLabel(jdMode ? _("&JD") : _("&Date/Time"));
        m_date->Show(!jdMode);
        m_timeCtrl->Show(!jdMode);
        m_jdCtrl->Show(jdMode);
        m_spin->Show(jdMode);
        m_jdCaption->Show(!jdMode);
        Relayout();
    }
    m_timeMode = mode;
    if (mode == TIME_UT)
        m_zone->SetLabel("UT");
    else if (mode == TIME_LOCAL)
        m_zone->SetLabel(wxAstroTime().GetZoneName());
    else
        m_zone->SetLabel(wxEmptyString);
    // Shows the time in the other notation: local time beside a JD, the JD beside a clock time.
    m_jdLabel->SetLabel(TimeLabel(m_time, jdMode ? LABEL_LOCAL : LABEL_JD));
}

void ObservationDlg::ReadObservationClock(int& year, int& month, int& day, int& hour, int& minute,
                                          int& second) const
{
    // JD mode reads as UT. SyncTime makes the same choice when writing; if the two differed, the
    // time would shift by the zone offset.
    if (m_timeMode == TIME_LOCAL)
        m_time.GetLocal(year, month, day, hour, minute, second);
    else
        m_time.GetUT(year, month, day, hour, minute, second);
}

void ObservationDlg::SyncTime(TimeSource source)
{
    // Setting the controls below can bring their change handlers back here; the flag stops that
    // loop.
    if (m_syncing)
        return;
    GuardFlag guard(m_syncing);
    if (source == TimeSource::Controls)
    {
        int hour, minute, second;
        m_timeCtrl->GetTime(hour, minute, second);
        const wxDateTime date = m_date->GetValue();
        const int year = date.GetYear();
        // wxDateTime counts months from 0, so January is 0 there and 1 in m_time. The way back
        // subtracts 1 again.
        const int month = date.GetMonth() + 1;
        const int day = date.GetDay();
        if (m_timeMode == TIME_LOCAL)
            m_time.SetLocal(year, month, day, hour, minute, second);
        else
            m_time.SetUT(year, month, day, hour, minute, second);
    }
    else
    {
        // Any other source means m_time is already right and only has to be shown.
        if (source == TimeSource::Jd)
            m_time.SetJD(m_jd);
        int year, month, day, hour, minute, second;
        ReadObservationClock(year, month, day, hour, minute, second);
        m_date->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day),
                                    static_cast<wxDateTime::Month>(month - 1), year));
        m_timeCtrl->SetTime(hour, minute, second);
    }
    // Taken from m_time in every case, so the JD field, the label and m_jd agree.
    m_jd = m_time.GetJD();
    m_jdCtrl->SetJD(m_jd);
    m_jdLabel->SetLabel(TimeLabel(m_time, m_timeMode == TIME_JD ? LABEL_LOCAL : LABEL_JD));
}

void ObservationDlg::OnDateChanged(wxDateEvent&)
{
    if (m_syncing)
        return;
    // Only a change by the user gets this far, as m_syncing holds back those made by the code.
    m_dateAdvance.DateChangedByHand();
    SyncTime(TimeSource::Controls);
}

void ObservationDlg::OnTimeChanged(myTimeEvent& event)
{
    if (m_syncing)
        return;
    if (event.IsFinal() && m_autoDateAdvance)
    {
        int hour, minute, second;
        m_timeCtrl->GetTime(hour, minute, second);
        const wxDateTime date = m_date->GetValue();
        // The moment as it stands with the present date, before any advance, in the zone of the
        // current mode.
        const double typed = CalendarToJD(date.GetYear(), date.GetMonth() + 1, date.GetDay(), hour, minute, second,
                                          m_timeMode == TIME_LOCAL);
        wxDateTime nextDate;
        if (m_dateAdvance.TimeEntered(typed, date, hour, nextDate))
        {
            // Keeps OnDateChanged from taking the advance for a change by hand. The guard must end
            // with this block, or the SyncTime below would return at once.
            GuardFlag guard(m_syncing);
            m_date->SetValue(nextDate);
        }
    }
    SyncTime(TimeSource::Controls);
}

void ObservationDlg::CommitJd()
{
    const double typed = ParseNumber(m_jdCtrl->GetValue());
    // Anything else, such as 500 or a text that is no number in this range, is dropped and the
    // field goes back to the last m_jd.
    if (typed > 1000000 && typed < 3000000)
    {
        m_jd = typed;
        // A whole day typed means the local night that begins on that date.
        if (m_jdCtrl->GetPrecision() == 0)
        {
            m_jd = typed + m_midnightOffset;
            // With a decimal now shown, a second commit does not add the offset again.
            m_jdCtrl->SetPrecision(1);
        }
    }
    m_jdCtrl->SetJD(m_jd);
    SyncTime(TimeSource::Jd);
}

void ObservationDlg::OnJdEnter(wxCommandEvent&)
{
    if (!m_syncing)
        CommitJd();
}

void ObservationDlg::OnSpin(wxSpinEvent& event)
{
    const double step = m_jdCtrl->GetStep();
    // Up adds one step and down takes one off; the size of the step is the control's own.
    m_jdCtrl->Adjust(event.GetEventType() == wxEVT_SPIN_UP ? step : -step);
}
