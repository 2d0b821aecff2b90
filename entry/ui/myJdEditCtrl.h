// The Julian Date field: seven digits, a separator and up to four decimals; arrow and page keys step the value.
#pragma once

#include "app/ui/KeyFilterTextCtrl.h"

// Tells its parent with a wxEVT_TEXT_ENTER command event (the field's id)
// when it loses the focus and after every Adjust.
class myJdEditCtrl : public KeyFilterTextCtrl
{
public:
    myJdEditCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = wxTextCtrlNameStr);

    // Shows the value with the current precision (raises wxEVT_TEXT).
    void SetJD(double value);
    // Decimals of the text (0 to 4), remembered as the precision.
    int GetPrecision();
    // The precision used by SetJD until the text is read again (clamped to 0..4).
    void SetPrecision(int precision);
    // One unit of the last decimal typed: 0.01 for 2456789.12, 1 for 2456789.
    double GetStep();
    // Rounds the value to the step, moves it by delta, shows it, tells the
    // parent and puts the caret at the end. A text that is no number counts as 0.
    void Adjust(double delta);

private:
    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void SendEnter();

    int m_precision = 1;
};
