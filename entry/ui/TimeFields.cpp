// The date, time and JD fields of the entry dialog, kept in step.
#include "entry/ui/TimeFields.h"

#include "app/VConfig.h"
#include "entry/ui/myJdEditCtrl.h"
#include "entry/ui/myTimeEvent.h"
#include "entry/ui/wxTimeCtrl.h"

#include <wx/datectrl.h>
#include <wx/dateevt.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

namespace
{
// Clears a flag when the synchronisation it guards ends.
class GuardFlag
{
public:
    // Raises the flag for as long as the guard lives. The destructor clears it whatever it was
    // before, so guards on one flag must not be nested; the users here test the flag before making
    // one.
    explicit GuardFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~GuardFlag() { m_flag = false; }

private:
    bool& m_flag;
};
}  // namespace

// Must run before Start and the other calls that touch the windows, since the pointers are null
// until then. The date, time, JD and spin controls are all made here, and ShowMode later picks
// which of them are visible.
void TimeFields::AddRows(wxFlexGridSizer* grid, wxStaticText* label, std::function<void()> relayout)
{
    m_relayout = std::move(relayout);
    m_timeLabel = label;
    wxWindow* parent = label->GetParent();
    const int gap = parent->FromDIP(6);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_date = new wxDatePickerCtrl(parent, ID_DATE, wxDefaultDateTime, wxDefaultPosition,
                                  parent->FromDIP(wxSize(150, -1)), wxDP_DROPDOWN | wxDP_SHOWCENTURY,
                                  wxDefaultValidator, "datectrl");
    row->Add(m_date, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_timeCtrl = new wxTimeCtrl(parent, ID_TIME, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS, "time");
    row->Add(m_timeCtrl, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_jdCtrl = new myJdEditCtrl(parent, ID_JD, wxDefaultPosition, parent->FromDIP(wxSize(130, -1)), 0, "jdedit");
    row->Add(m_jdCtrl, 0, wxALIGN_CENTER_VERTICAL);
    // The button's own position is never read, only the direction of each click. Wrapping keeps
    // the arrows from stopping at the end of its range.
    m_spin = new wxSpinButton(parent, ID_SPIN, wxDefaultPosition, wxDefaultSize,
                              wxSP_VERTICAL | wxSP_ARROW_KEYS | wxSP_WRAP);
    row->Add(m_spin, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    m_zone = new wxStaticText(parent, ID_ZONE, "TZTZ");
    row->Add(m_zone, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(row, 0, wxEXPAND);

    // Fills the label column, so that the line with the other form of the time lands under the
    // fields.
    grid->AddSpacer(0);
    auto* jdRow = new wxBoxSizer(wxHORIZONTAL);
    m_jdLabel = new wxStaticText(parent, ID_JD_LABEL, "8888888.8888");
    jdRow->Add(m_jdLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_jdCaption = new wxStaticText(parent, wxID_ANY, "JD");
    jdRow->Add(m_jdCaption, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, gap);
    grid->Add(jdRow, 0, wxEXPAND);

    // The handlers sit on the parent, which the controls' command events reach by propagation; the
    // ids tell the fields apart.
    parent->Bind(wxEVT_DATE_CHANGED, &TimeFields::OnDateChanged, this, ID_DATE);
    parent->Bind(wxEVT_MYTIME_CHANGED, &TimeFields::OnTimeChanged, this, ID_TIME);
    parent->Bind(wxEVT_TEXT_ENTER, &TimeFields::OnJdEnter, this, ID_JD);
    parent->Bind(wxEVT_SPIN_UP, &TimeFields::OnSpin, this, ID_SPIN);
    parent->Bind(wxEVT_SPIN_DOWN, &TimeFields::OnSpin, this, ID_SPIN);
}

// ---------------------------------------------------------------- mode and moment

void TimeFields::Start()
{
    // Makes ShowMode do its full work, even if the mode is the same as at the last Start.
    m_mode = -1;
    // Sets m_mode, which Sync needs to choose between the local clock and UT.
    ShowMode();
    m_time.SetNow();
    int year, month, day, hour, minute, second;
    m_time.GetLocal(year, month, day, hour, minute, second);
    // Writes the local time back with its seconds dropped: 21:40:37 becomes 21:40:00.
    m_time.SetLocal(year, month, day, hour, minute, 0);
    Sync(Source::Observation);
    m_midnightOffset = MidnightOffset();
}

void TimeFields::ApplyMode()
{
    // ShowMode only swaps fields and labels. The Sync after it rewrites the clock fields, because
    // the same moment reads differently in local time and in UT.
    ShowMode();
    Sync(Source::Observation);
}

void TimeFields::SetJD(double jd)
{
    m_time.SetJD(jd);
    Sync(Source::Observation);
}

// Reads the fields of the current mode into the time without waiting for their events. In clock
// mode this goes straight to Sync, so it does not trigger the automatic date advance.
void TimeFields::Commit()
{
    if (m_mode == TIME_JD)
        CommitJd();
    else
        Sync(Source::Controls);
}

void TimeFields::ShowMode()
{
    const int mode = ReadTimeMode();
    if (mode == m_mode)
        return;
    const bool jdMode = mode == TIME_JD;
    // Going between local time and UT leaves the same fields visible and skips the relayout. The
    // test for -1 is needed for a first mode of local or UT, where both sides of the comparison
    // are false and the fields would not be set up.
    if (jdMode != (m_mode == TIME_JD) || m_mode == -1)
    {
        m_timeLabel->SetLabel(jdMode ? _("&JD") : _("&Date/Time"));
        m_date->Show(!jdMode);
        m_timeCtrl->Show(!jdMode);
        m_jdCtrl->Show(jdMode);
        m_spin->Show(jdMode);
        m_jdCaption->Show(!jdMode);
        m_relayout();
    }
    m_mode = mode;
    if (mode == TIME_UT)
        m_zone->SetLabel("UT");
    else if (mode == TIME_LOCAL)
        m_zone->SetLabel(wxAstroTime().GetZoneName());
    else
        m_zone->SetLabel(wxEmptyString);
    // The line below shows the form that is not typed: local time in JD mode, the JD otherwise.
    m_jdLabel->SetLabel(TimeLabel(m_time, jdMode ? LABEL_LOCAL : LABEL_JD));
}

// ---------------------------------------------------------------- keeping in step

void TimeFields::ReadObservationClock(int& year, int& month, int& day, int& hour, int& minute, int& second) const
{
    if (m_mode == TIME_LOCAL)
        m_time.GetLocal(year, month, day, hour, minute, second);
    else
        m_time.GetUT(year, month, day, hour, minute, second);
}

// Carries one source into m_time, then refreshes the fields that depend on it. Controls reads the
// date and time fields and leaves them untouched, so typing is not disturbed; Jd and Observation
// write them from m_time. In each case m_jd, the JD field and the line below are then set from
// m_time, which makes m_time the one value the rest follow.
void TimeFields::Sync(Source source)
{
    // Setting a control may raise its change event, which would lead back here while the fields
    // are half updated.
    if (m_syncing)
        return;
    GuardFlag guard(m_syncing);
    if (source == Source::Controls)
    {
        int hour, minute, second;
        m_timeCtrl->GetTime(hour, minute, second);
        const wxDateTime date = m_date->GetValue();
        const int year = date.GetYear();
        // wxDateTime counts months from 0, the time functions here from 1: March is 2 there and 3
        // here. The other branch subtracts the 1 again.
        const int month = date.GetMonth() + 1;
        const int day = date.GetDay();
        if (m_mode == TIME_LOCAL)
            m_time.SetLocal(year, month, day, hour, minute, second);
        else
            m_time.SetUT(year, month, day, hour, minute, second);
    }
    else
    {
        if (source == Source::Jd)
            m_time.SetJD(m_jd);
        int year, month, day, hour, minute, second;
        ReadObservationClock(year, month, day, hour, minute, second);
        m_date->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day),
                                    static_cast<wxDateTime::Month>(month - 1), year));
        m_timeCtrl->SetTime(hour, minute, second);
    }
    m_jd = m_time.GetJD();
    m_jdCtrl->SetJD(m_jd);
    m_jdLabel->SetLabel(TimeLabel(m_time, m_mode == TIME_JD ? LABEL_LOCAL : LABEL_JD));
}

void TimeFields::OnDateChanged(wxDateEvent&)
{
    if (m_syncing)
        return;
    // A date picked by the user is reported to the advance logic before the new moment is taken
    // over.
    m_dateAdvance.DateChangedByHand();
    Sync(Source::Controls);
}

void TimeFields::OnTimeChanged(myTimeEvent& event)
{
    if (m_syncing)
        return;
    // Only the final event, sent when the field is left, may move the date. Half-typed times also
    // arrive here and could look like a step past midnight.
    if (event.IsFinal() && m_autoDateAdvance)
    {
        int hour, minute, second;
        m_timeCtrl->GetTime(hour, minute, second);
        const wxDateTime date = m_date->GetValue();
        // The typed clock time is turned into a JD, read as local time or UT by the mode, so that
        // it can be judged as a moment and not just as an hour.
        const double typed = CalendarToJD(date.GetYear(), date.GetMonth() + 1, date.GetDay(), hour, minute, second,
                                          m_mode == TIME_LOCAL);
        wxDateTime nextDate;
        if (m_dateAdvance.TimeEntered(typed, date, hour, nextDate))
        {
            // The guard covers just this SetValue, so the change does not count as a date set by
            // hand. It must be gone before the Sync below, which returns at once while the flag is
            // up.
            GuardFlag guard(m_syncing);
            m_date->SetValue(nextDate);
        }
    }
    Sync(Source::Controls);
}

// Takes over the text of the JD field if it lies strictly between 1000000 and 3000000. Anything
// else leaves m_jd alone, and the SetJD below puts the last good value back into the field.
void TimeFields::CommitJd()
{
    const double typed = ParseNumber(m_jdCtrl->GetValue());
    if (typed > 1000000 && typed < 3000000)
    {
        m_jd = typed;
        // A whole day typed means the local night that begins on that date.
        if (m_jdCtrl->GetPrecision() == 0)
        {
            m_jd = typed + m_midnightOffset;
            // Shows the decimal the offset has added. It also keeps the next commit from adding
            // the offset again: with an offset of 0.4, 2460384 becomes 2460384.4, which then reads
            // as one decimal and is taken as it stands.
            m_jdCtrl->SetPrecision(1);
        }
    }
    m_jdCtrl->SetJD(m_jd);
    Sync(Source::Jd);
}

void TimeFields::OnJdEnter(wxCommandEvent&)
{
    if (!m_syncing)
        CommitJd();
}

// Adjust rewrites the field and sends the Enter event, so the new value arrives through OnJdEnter
// and CommitJd like a typed one.
void TimeFields::OnSpin(wxSpinEvent& event)
{
    const double step = m_jdCtrl->GetStep();
    m_jdCtrl->Adjust(event.GetEventType() == wxEVT_SPIN_UP ? step : -step);
}

// ---------------------------------------------------------------- focus and keys

void TimeFields::FocusDate()
{
    (m_mode == TIME_JD ? static_cast<wxWindow*>(m_jdCtrl) : m_date)->SetFocus();
}

// The cast gives both branches of the conditional one common type.
void TimeFields::FocusTime()
{
    (m_mode == TIME_JD ? static_cast<wxWindow*>(m_jdCtrl) : m_timeCtrl)->SetFocus();
}

bool TimeFields::HandleTab(wxWindow* focus, bool backward, wxWindow* next)
{
    if (m_timeCtrl->IsDescendant(focus))
    {
        if (backward)
            m_date->SetFocus();
        else
            next->SetFocus();
        return true;
    }
    if (!m_jdCtrl->IsDescendant(focus))
        return false;
    // Commits before the focus moves, for both directions of Tab. Going backward the key is then
    // left to the caller, as false says it was not used up.
    CommitJd();
    // The spin button is for the mouse; the arrow keys step the JD itself.
    if (backward)
        return false;
    next->SetFocus();
    return true;
}

bool TimeFields::KeepsEnter(wxWindow* focus) const
{
    return m_jdCtrl->IsDescendant(focus);
}
