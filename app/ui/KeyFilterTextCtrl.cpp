// Base of the entry fields that decide about every character typed into them.
#include "app/ui/KeyFilterTextCtrl.h"

KeyFilterTextCtrl::KeyFilterTextCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style, const wxString& name)
    : wxTextCtrl(parent, id, wxEmptyString, pos, size, style, wxDefaultValidator, name)
{
    Bind(wxEVT_KEY_DOWN, &KeyFilterTextCtrl::OnKeyDown, this);
    Bind(wxEVT_KEY_UP, &KeyFilterTextCtrl::OnKeyUp, this);
    Bind(wxEVT_KILL_FOCUS, &KeyFilterTextCtrl::OnKillFocus, this);
}

wxString KeyFilterTextCtrl::TextBeforeKey(long& from, long& to, long& caret)
{
    if (!m_haveKeyState)
    {
        // A character without a key of its own (an input method's second one).
        m_keyText = GetValue();
        GetSelection(&m_keyFrom, &m_keyTo);
        m_keyCaret = GetInsertionPoint();
    }
    m_haveKeyState = false;
    from = m_keyFrom;
    to = m_keyTo;
    caret = m_keyCaret;
    return m_keyText;
}

void KeyFilterTextCtrl::RestoreBeforeKey()
{
    if (GetValue() != m_keyText)
        ChangeValue(m_keyText);
    if (m_keyFrom != m_keyTo)
        SelectAfterKey(m_keyFrom, m_keyTo);
    else
        SetInsertionPoint(m_keyCaret);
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
    ApplyPendingSelection();
    m_keyText = GetValue();
    GetSelection(&m_keyFrom, &m_keyTo);
    m_keyCaret = GetInsertionPoint();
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
