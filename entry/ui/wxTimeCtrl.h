// The time-of-day field hh:mm:ss, typed digit by digit field after field.
#pragma once

#include "entry/TimeFieldLogic.h"

#include "app/ui/KeyFilterTextCtrl.h"

// Digits fill the selected field (a first digit waits for the second), Blank
// goes to the next field round, Home, End, Left and Right choose a field,
// Up and Down step it; every other key is swallowed, Tab too (give the
// field wxWANTS_CHARS and move on in the dialog's key hook). Tells its
// parent with wxEVT_MYTIME_CHANGED: final false after each edit, true when
// it loses the focus.
class wxTimeCtrl : public KeyFilterTextCtrl
{
public:
    wxTimeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxTextCtrlNameStr);

    // Shows hh:mm:ss (values outside a clock's range are brought into it).
    void SetTime(int hours, int minutes, int seconds);
    // The time last typed or set.
    void GetTime(int& hours, int& minutes, int& seconds) const;

private:
    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    // The buffer into the control, the current field selected; tells the
    // parent when the time changed.
    void ShowEdit(const TimeFieldLogic::KeyResult& result);
    void SelectCurrentField();
    void Notify(bool final);

    TimeFieldLogic m_logic;
};
