// The rules of the star-name field: completion while typing, and the lookup when the field is left.
#pragma once

#include <wx/string.h>

#include <functional>

// Completes a typed beginning of a name in place; true when a name was found.
using StarNameLookup = std::function<bool(wxString& text)>;

// What a character key does in the star-name field.
struct StarTyping
{
    enum Kind
    {
        PASS,      // the toolkit's own processing (Backspace, punctuation, ...)
        BELL,      // refused with the bell
        COMPLETED  // the field shows `text` with [selectionStart, text end) selected
    };
    Kind kind = PASS;
    wxString text;
    long selectionStart = 0;
    bool found = false;
};

// Letters, digits and blanks typed at `caret` in `text` with the selection
// [from, to) (from == to: no selection; the selection and everything after
// it is dropped) are looked up with `lookup`: a name found is shown with
// the completed tail selected, so that the next letter replaces it; else the
// typed text stays with the caret at its end. A name of StarNameMaxLength
// characters takes no more, and "|" is never taken (see IsStorableStarName).
StarTyping TypeIntoStarName(const wxString& text, long from, long to, long caret, int keyCode,
                            const StarNameLookup& lookup);

// The completion of the star-name field: among the names observed before the
// one observed last, else a catalogue star or an alias beginning with the text.
bool CompleteStarName(wxString& text);

// A pasted text with the characters a star name may not hold taken out.
wxString StarNamePaste(const wxString& pasted);

// The star a name typed into the field stands for.
struct TypedStar
{
    wxString name;  // the catalogue's name when found, else the normalised text
    wxString harvard;
    wxString auid;
    bool found = false;
};

// NormalizeStarName, then the catalogue star with exactly that name or alias.
TypedStar LookupTypedStar(const wxString& text);
