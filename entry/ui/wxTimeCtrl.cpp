// The time-of-day field.
#include "entry/ui/wxTimeCtrl.h"

#include "entry/ui/myTimeEvent.h"

// Shows a clock time in a text control while m_logic keeps the time, its text and the selected
// field. Key presses and clicks go to m_logic first; ShowEdit then copies its buffer to the
// control, selects the field and reports a changed time. Losing the focus reformats the text and
// reports the time as final, while SetTime reports nothing.
wxTimeCtrl::wxTimeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                       const wxString& name)
    : KeyFilterTextCtrl(parent, id, pos, size, style, name)
{
    Bind(wxEVT_CHAR, &wxTimeCtrl::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &wxTimeCtrl::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &wxTimeCtrl::OnKillFocus, this);
    Bind(wxEVT_LEFT_UP, &wxTimeCtrl::OnLeftUp, this);
}

void wxTimeCtrl::SetTime(int hours, int minutes, int seconds)
{
    m_logic.SetTime(hours, minutes, seconds);
    ChangeValue(m_logic.GetBuffer());
}

void wxTimeCtrl::GetTime(int& hours, int& minutes, int& seconds) const
{
    m_logic.GetTime(hours, minutes, seconds);
}

void wxTimeCtrl::OnChar(wxKeyEvent& event)
{
    // Alt with a letter is a dialog's mnemonic, not a time edit.
    if (event.AltDown())
    {
        event.Skip();
        return;
    }
    const TimeFieldLogic::KeyResult result = m_logic.OnKey(event.GetKeyCode());
    if (result.handled)
        ShowEdit(result);
    else
        RestoreBeforeKey();
}

void wxTimeCtrl::OnSetFocus(wxFocusEvent&)
{
    // After the toolkit's own select-all on entering the field.
    CallAfter([this] { SelectCurrentField(); });
}

// Two digits and a separator make three characters a field, so the caret divided by 3 is the
// field: 4 gives 1, the minutes, and 8, the end of hh:mm:ss, gives 2.
void wxTimeCtrl::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    // Once the toolkit has put the caret where the click was.
    CallAfter([this] { ShowEdit(m_logic.MoveToField(static_cast<int>(GetInsertionPoint() / 3))); });
}

void wxTimeCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (IsBeingDeleted())
        return;
    // The reformatted text is in place before the parent is told, so a handler that reads the
    // control finds the final time.
    m_logic.Reformat();
    ChangeValue(m_logic.GetBuffer());
    SetSelection(0, 0);
    Notify(true);
}

void wxTimeCtrl::ShowEdit(const TimeFieldLogic::KeyResult& result)
{
    if (GetValue() != m_logic.GetBuffer())
        ChangeValue(m_logic.GetBuffer());
    SelectCurrentField();
    if (result.changed)
        Notify(false);
}

void wxTimeCtrl::SelectCurrentField()
{
    SelectAfterKey(m_logic.SelectionStart(), m_logic.SelectionEnd());
}

void wxTimeCtrl::Notify(bool final)
{
    myTimeEvent changed(wxEVT_MYTIME_CHANGED, GetId(), final);
    changed.SetEventObject(this);
    HandleWindowEvent(changed);
}
