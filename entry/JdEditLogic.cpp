// The rules of the Julian Date field.
#include "entry/JdEditLogic.h"

#include "entry/EntryKeys.h"

#include <wx/defs.h>

#include <algorithm>
#include <cmath>

namespace
{
// Decides what a key does in the Julian Date field and does the arithmetic of stepping, without
// keeping state. JdKeyFor builds the text that a digit or separator would leave and lets
// FitsJdDigits judge it. JdPrecision, JdStep, SteppedJd and FormatJd cover the decimals shown, the
// step they imply, the move and the new text.
int SeparatorPosition(const wxString& text)
{
    const int dot = text.Find('.');
    return dot != wxNOT_FOUND ? dot : text.Find(',');
}

bool IsSeparator(int keyCode)
{
    return keyCode == '.' || keyCode == ',';
}

// The text as typing a character at `from` would leave it, selection replaced.
wxString Typed(const wxString& text, long from, long to, wxChar c)
{
    return text.Left(from) + c + text.Mid(to);
}

bool FitsJdDigits(const wxString& text)
{
    const int separator = SeparatorPosition(text);
    if (separator == wxNOT_FOUND)
        return text.length() <= static_cast<size_t>(JdIntegerDigits);
    return separator <= JdIntegerDigits && text.length() - separator - 1 <= static_cast<size_t>(JdMaxPrecision);
}
}  // namespace

JdKeyAction JdKeyFor(const wxString& text, long from, long to, int keyCode, int unicodeKey)
{
    const long length = static_cast<long>(text.length());
    // Brings the selection into the text, with `to` never before `from`.
    from = std::min(std::max(from, 0L), length);
    to = std::min(std::max(to, from), length);
    keyCode = MainKeyCode(keyCode);

    if (IsSeparator(keyCode))
    {
        // A separator inside the selection does not count, because typing replaces it. In
        // "2456293" a "." passes at caret 7 and is ignored at caret 6.
        const wxString rest = text.Left(from) + text.Mid(to);
        const bool fits = SeparatorPosition(rest) == wxNOT_FOUND && from == JdIntegerDigits &&
                          FitsJdDigits(Typed(text, from, to, static_cast<wxChar>(keyCode)));
        return {fits ? JdKeyAction::PASS : JdKeyAction::IGNORE};
    }
    if (keyCode >= '0' && keyCode <= '9')
        return {FitsJdDigits(Typed(text, from, to, static_cast<wxChar>(keyCode))) ? JdKeyAction::PASS : JdKeyAction::IGNORE};
    switch (keyCode)
    {
    case WXK_UP: return {JdKeyAction::STEP, 1};
    case WXK_DOWN: return {JdKeyAction::STEP, -1};
    case WXK_PAGEUP: return {JdKeyAction::STEP, 10};
    case WXK_PAGEDOWN: return {JdKeyAction::STEP, -10};
    default: break;
    }
    // Control codes, Delete (127) and the wx special keys from 300 up pass, so that editing and
    // moving the caret still work.
    const bool printable = (keyCode >= 32 && keyCode <= 126) || (keyCode >= 128 && keyCode <= 299) ||
                           (keyCode == WXK_NONE && unicodeKey >= 32);
    return {printable ? JdKeyAction::IGNORE : JdKeyAction::PASS};
}

int JdPrecision(const wxString& text)
{
    const int separator = SeparatorPosition(text);
    if (separator == wxNOT_FOUND)
        return 0;
    return std::min(static_cast<int>(text.length()) - separator - 1, JdMaxPrecision);
}

double JdStep(int precision)
{
    double step = 1;
    for (int i = 0; i < precision; ++i)
        step /= 10;
    return step;
}

wxString FormatJd(double value, int precision)
{
    // Seven digits fill the width of nine when there are no decimals; the
    // blanks in front would only get in the way of typing.
    return wxString::Format(wxString::Format("%%9.%df", precision), value).Strip(wxString::leading);
}

double SteppedJd(double value, double step, double delta)
{
    // `delta` is in days, not in steps. With step 0.1 and delta 0.1, 2456293.7083 is first rounded
    // to 2456293.7 and then becomes 2456293.8.
    return std::floor((value + step / 2) / step) * step + delta;
}
