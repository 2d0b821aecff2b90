// The variable-star name field: completes names while typing, normalises and looks up the name when left.
#pragma once

#include "app/ui/KeyFilterTextCtrl.h"

class wxClipboardTextEvent;

// Letters, digits and blanks are completed from the names observed before
// and from the catalogue, the completed tail selected so that typing goes
// on over it. Leaving the field with a name in it puts the catalogue's
// spelling in and sends wxEVT_VSTAR_DATA, then wxEVT_VSTAR_NAME (VStarEvent,
// the field's id) to the parent.
class VStarCtrl : public KeyFilterTextCtrl
{
public:
    VStarCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize);

protected:
    // A refused key: the name is full, or the character may not be in a name.
    virtual void RingBell();

private:
    void OnChar(wxKeyEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void OnPaste(wxClipboardTextEvent& event);
};
