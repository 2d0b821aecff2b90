// The variable-star name field.
#include "catalog/ui/VStarCtrl.h"

#include "catalog/ui/VStarEvent.h"
#include "entry/StarCompletion.h"

#include <wx/clipbrd.h>
#include <wx/utils.h>

namespace
{
// Edits a star name while it is typed: each character goes, with the text and selection before it,
// to TypeIntoStarName, which lets it pass, refuses it or gives back a completed name. Pasted text
// is put through StarNamePaste first. When the focus leaves a field with text in it, the name is
// looked up, replaced by the spelling found and announced in two events.
bool ClipboardText(wxString& text)
{
    // The locker closes the clipboard again on each way out of the function.
    wxClipboardLocker locker;
    if (!locker || !wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        return false;
    wxTextDataObject data;
    if (!wxTheClipboard->GetData(data))
        return false;
    text = data.GetText();
    return true;
}
}  // namespace

VStarCtrl::VStarCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : KeyFilterTextCtrl(parent, id, pos, size, 0, wxTextCtrlNameStr)
{
    Bind(wxEVT_CHAR, &VStarCtrl::OnChar, this);
    Bind(wxEVT_SET_FOCUS, &VStarCtrl::OnSetFocus, this);
    Bind(wxEVT_KILL_FOCUS, &VStarCtrl::OnKillFocus, this);
    Bind(wxEVT_TEXT_PASTE, &VStarCtrl::OnPaste, this);
}

void VStarCtrl::RingBell()
{
    wxBell();
}

void VStarCtrl::OnChar(wxKeyEvent& event)
{
    const KeyState before = StateBeforeKey();
    const StarTyping typing =
        TypeIntoStarName(before.text, before.from, before.to, before.caret, event.GetKeyCode(), CompleteStarName);
    switch (typing.kind)
    {
    case StarTyping::PASS: event.Skip(); break;
    case StarTyping::BELL:
        RestoreBeforeKey();
        RingBell();
        break;
    case StarTyping::COMPLETED:
        // The text goes in first because GetLastPosition below has to measure the new one. With "R
        // LEO" and a selectionStart of 3, positions 3 to 5 are selected, so the next letter
        // replaces "EO".
        SetValue(typing.text);
        // A completed name counts as not typed.
        SelectAfterKey(typing.selectionStart, GetLastPosition(), true);
        break;
    }
}

void VStarCtrl::OnSetFocus(wxFocusEvent& event)
{
    event.Skip();
    // After the toolkit's own selection on entering the field: from the
    // caret (or the start of what the toolkit selected) to the end.
    CallAfter([this] {
        long from = 0;
        long to = 0;
        GetSelection(&from, &to);
        SetSelection(from, GetLastPosition());
    });
}

void VStarCtrl::OnKillFocus(wxFocusEvent& event)
{
    event.Skip();
    if (IsBeingDeleted() || GetValue().empty())
        return;
    const TypedStar star = LookupTypedStar(GetValue());
    // SetValue sends a text event, so it is left out when the spelling is already right.
    if (star.name != GetValue())
        SetValue(star.name);

    VStarEvent data(wxEVT_VSTAR_DATA, GetId(), star.name, star.harvard, star.auid, star.found);
    data.SetEventObject(this);
    HandleWindowEvent(data);
    VStarEvent name(wxEVT_VSTAR_NAME, GetId(), star.name, wxEmptyString, wxEmptyString, star.found);
    name.SetEventObject(this);
    HandleWindowEvent(name);
}

void VStarCtrl::OnPaste(wxClipboardTextEvent& event)
{
    wxString pasted;
    if (!ClipboardText(pasted) || StarNamePaste(pasted) == pasted)
    {
        event.Skip();
        return;
    }
    // WriteText replaces the selection as a paste would. The event is not skipped here, or the
    // toolkit would insert the raw text as well.
    WriteText(StarNamePaste(pasted));
}
