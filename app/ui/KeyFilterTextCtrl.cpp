// Base of the entry fields that decide about every character typed into them.
#include "app/ui/KeyFilterTextCtrl.h"

// Gives derived fields the state from before a keystroke and a selection that outlasts the
// toolkit's handling of it. Key down takes a snapshot, StateBeforeKey hands it out, and
// RestoreBeforeKey puts it back. SelectAfterKey sets a selection at once and queues it to be set
// again.
KeyFilterTextCtrl::KeyFilterTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name)
    : wxTextCtrl(parent, id, wxEmptyString, pos, size, style, wxDefaultValidator, name)
{
    Bind(wxEVT_KEY_DOWN, &KeyFilterTextCtrl::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &KeyFilterTextCtrl::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &KeyFilterTextCtrl::OnKillFocus, this);
}

KeyFilterTextCtrl::KeyState KeyFilterTextCtrl::StateBeforeKey()
{
    // A character without a key of its own (an input method's second one)
    // finds the state as it is now.
    if (!m_haveKeyState)
        RememberKeyState();
    // A snapshot serves one character; a second one from the same key takes a fresh one.
    m_haveKeyState = false;
    return m_key;
}

void KeyFilterTextCtrl::RememberKeyState()
{
    m_key.text = GetValue();
    GetSelection(&m_key.from, &m_key.to);
    m_key.caret = GetInsertionPoint();
}

void KeyFilterTextCtrl::RestoreBeforeKey()
{
    // ChangeValue sends no text event, so a refused key is not reported as an edit.
    if (GetValue() != m_key.text)
        ChangeValue(m_key.text);
    if (m_key.from != m_key.to)
        SelectAfterKey(m_key.from, m_key.to);
    else
        SetInsertionPoint(m_key.caret);
}

void KeyFilterTextCtrl::SelectAfterKey(long from, long to, bool discardEdits)
{
    SetSelection(from, to);
    m_selectionPending = true;
    m_pendingFrom = from;
    m_pendingTo = to;
    m_discardPending = discardEdits;
    CallAfter(&KeyFilterTextCtrl::ApplyPendingSelection);
}

void KeyFilterTextCtrl::ApplyPendingSelection()
{
    // The next key down or a loss of focus may have settled the selection before this queued call
    // runs.
    if (!m_selectionPending)
        return;
    m_selectionPending = false;
    SetSelection(m_pendingFrom, m_pendingTo);
    if (m_discardPending)
        DiscardEdits();
}

void KeyFilterTextCtrl::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
    // This must come before the snapshot, which would otherwise record the caret the toolkit
    // moved.
    ApplyPendingSelection();
    RememberKeyState();
    m_haveKeyState = true;
}

void KeyFilterTextCtrl::OnKeyUp(wxKeyEvent& event)
{
    event.Skip();
    m_haveKeyState = false;
}

void KeyFilterTextCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    m_selectionPending = false;
}
