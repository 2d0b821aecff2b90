// The rules of the star-name field.
#include "entry/StarCompletion.h"

#include "db/ObservationDb.h"
#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"

#include <algorithm>

namespace
{
// Decides what the star-name field shows while a name is typed, pasted or left. Typing asks the
// caller's lookup for a completion, a role CompleteStarName has the signature for, whereas
// LookupTypedStar wants the exact name or alias. No field is touched here: results go back as
// values or in the text passed in.
bool IsNameCharacter(int keyCode)
{
    return (keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= 'a' && keyCode <= 'z') ||
           (keyCode >= '0' && keyCode <= '9') || keyCode == ' ';
}
}  // namespace

StarTyping TypeIntoStarName(const wxString& text, long from, long to, long caret, int keyCode,
                            const StarNameLookup& lookup)
{
    StarTyping typing;
    if (keyCode == '|')
    {
        typing.kind = StarTyping::BELL;
        return typing;
    }
    if (!IsNameCharacter(keyCode))
        return typing;

    wxString typed = text;
    from = std::clamp(from, 0L, static_cast<long>(text.length()));
    if (to > from)
        typed.Truncate(from);
    // Tested after the selection is dropped, so a full field with its completed tail selected
    // still takes a letter.
    if (typed.length() >= StarNameMaxLength)
    {
        typing.kind = StarTyping::BELL;
        return typing;
    }
    const size_t position = std::clamp(caret, 0L, static_cast<long>(typed.length()));
    typed = typed.Left(position) + static_cast<wxChar>(keyCode) + typed.Mid(position);

    typing.kind = StarTyping::COMPLETED;
    typing.found = lookup(typed);
    typing.text = typed;
    // Measured after the lookup, which may have lengthened the text: "R" typed at 0 and completed
    // to "R CAR" is selected from 1 to 5.
    const long end = static_cast<long>(typed.length());
    typing.selectionStart = typing.found ? std::min(from + 1, end) : end;
    return typing;
}

bool CompleteStarName(wxString& text)
{
    // Stars observed before take precedence over the catalogue; 0 means one was found.
    if (ObservationDb::Get().LastStarNameLike(text) == 0)
        return true;
    const VStar star = VStarDb::Get().Find(text, FIND_PREFIX | FIND_ALIAS_TEXT);
    if (star.name.empty())
        return false;
    text = star.name;
    return true;
}

wxString StarNamePaste(const wxString& pasted)
{
    wxString kept;
    for (wxUniChar c : pasted)
    {
        if (c != '|' && c >= ' ' && c != 0x7f)
            kept += c;
    }
    return kept;
}

TypedStar LookupTypedStar(const wxString& text)
{
    TypedStar typed;
    typed.name = NormalizeStarName(text);
    const VStar star = VStarDb::Get().Find(typed.name, FIND_ALIAS);
    typed.found = star.Exists();
    if (typed.found)
    {
        // An alias gives way to the star's own name.
        typed.name = star.name;
        typed.harvard = star.harvard;
        typed.auid = star.auid;
    }
    return typed;
}
