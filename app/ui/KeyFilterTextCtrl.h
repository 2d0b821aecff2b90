// Base of the entry fields that decide about every character typed into them.
#pragma once

#include <wx/textctrl.h>

// On GTK a typed character reaches wxEVT_CHAR only after the toolkit's input
// method has deleted the selection, and the toolkit moves the caret again
// once the handler returns. The fields therefore look at the text and
// selection as they were when the key went down, put them back for a key
// they refuse, and set the selection they want once the toolkit is done.
class KeyFilterTextCtrl : public wxTextCtrl
{
public:
    KeyFilterTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                      const wxString& name);

protected:
    // The text, selection [from, to) and caret before the current character.
    struct KeyState
    {
        wxString text;
        long from = 0;
        long to = 0;
        long caret = 0;
    };
    KeyState StateBeforeKey();
    // A refused character leaves text and selection as they were.
    void RestoreBeforeKey();
    // Selects [from, to) now and again after the toolkit's own handling of
    // the key; the next key finds the selection in place even when it comes
    // before that. `discardEdits` clears the modified flag then too (the
    // toolkit reports the key's change only once the handler is done).
    void SelectAfterKey(long from, long to, bool discardEdits = false);

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnKeyUp(wxKeyEvent& event);
    void OnKillFocus(wxFocusEvent& event);
    void ApplyPendingSelection();
    void RememberKeyState();

    bool m_haveKeyState = false;
    KeyState m_key;

    bool m_selectionPending = false;
    long m_pendingFrom = 0;
    long m_pendingTo = 0;
    bool m_discardPending = false;
};
