// The Julian Date field.
#include "entry/ui/myJdEditCtrl.h"

#include "app/VConfig.h"
#include "entry/JdEditLogic.h"

#include <algorithm>

// Edits a Julian Date as text and reports changes to the parent through an Enter event. The number
// of decimals in the text sets both the step of the arrow keys and the format SetJD writes. Keys
// pass through OnChar, which lets them in, turns them into a step by Adjust, or undoes them.
myJdEditCtrl::myJdEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                           const wxString& name)
    : KeyFilterTextCtrl(parent, id, pos, size, style, name)
{
    Bind(wxEVT_CHAR, &myJdEditCtrl::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &myJdEditCtrl::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &myJdEditCtrl::OnKillFocus, this);
}

void myJdEditCtrl::SetJD(double value)
{
    SetValue(FormatJd(value, m_precision));
}

// Not a plain getter: it rereads the text and overwrites a precision set by SetPrecision.
int myJdEditCtrl::GetPrecision()
{
    m_precision = JdPrecision(GetValue());
    return m_precision;
}

void myJdEditCtrl::SetPrecision(int precision)
{
    m_precision = std::clamp(precision, 0, JdMaxPrecision);
}

double myJdEditCtrl::GetStep()
{
    return JdStep(GetPrecision());
}

void myJdEditCtrl::Adjust(double delta)
{
    // Also refreshes the precision, so SetJD below keeps the decimals typed.
    const double step = GetStep();
    SetJD(SteppedJd(ParseNumber(GetValue()), step, delta));
    SendEnter();
    // Comes after the event, whose handler runs at once and may replace the text.
    SetInsertionPointEnd();
}

void myJdEditCtrl::OnChar(wxKeyEvent& event)
{
    const KeyState before = StateBeforeKey();
    const JdKeyAction action = JdKeyFor(before.text, before.from, before.to, event.GetKeyCode(), event.GetUnicodeKey());
    switch (action.kind)
    {
    case JdKeyAction::PASS: event.Skip(); break;
    case JdKeyAction::STEP: Adjust(action.steps * GetStep()); break;
    case JdKeyAction::IGNORE: RestoreBeforeKey(); break;
    }
}

void myJdEditCtrl::OnSetFocus(wxFocusEvent&)
{
    // After the toolkit's own select-all on entering the field.
    CallAfter([this] { SetInsertionPointEnd(); });
}

void myJdEditCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    // A field being destroyed must not send events to its parent.
    if (IsBeingDeleted())
        return;
    // Stores the typed decimals first, so a handler that calls SetJD formats with them.
    GetPrecision();
    SendEnter();
}

void myJdEditCtrl::SendEnter()
{
    wxCommandEvent enter(wxEVT_TEXT_ENTER, GetId());
    enter.SetEventObject(this);
    enter.SetString(GetValue());
    HandleWindowEvent(enter);
}
