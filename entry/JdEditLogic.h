// The rules of the Julian Date field: what a key does, precision, stepping and format.
#pragma once

#include <wx/string.h>

// A Julian Date is typed as seven integer digits, a "." or "," and at most
// four decimals.
inline constexpr int JdIntegerDigits = 7;
inline constexpr int JdMaxPrecision = 4;

// What the JD field does with a character key.
struct JdKeyAction
{
    enum Kind
    {
        PASS,    // the toolkit's own processing (inserts the character, moves the caret, ...)
        IGNORE,  // swallowed
        STEP     // Adjust by `steps` times the step
    };
    Kind kind;
    int steps = 0;
};

// The action of `keyCode` (a wx key code; WXK_NONE with a printable
// `unicodeKey` for characters beyond Latin-1) on `text` with the selection
// [from, to) (from == to: the caret, no selection). Typed characters replace
// the selection, so the rules look at the text without it: a separator is
// taken only when there is none yet and it lands after the seventh digit; a
// digit only when it leaves at most seven integer digits and four decimals.
JdKeyAction JdKeyFor(const wxString& text, long from, long to, int keyCode, int unicodeKey = 0);

// Decimals in the text after its first "." (else its first ","), at most 4;
// 0 without a separator.
int JdPrecision(const wxString& text);
// 10 to the power minus `precision`: 0.1 for 1, 1 for 0.
double JdStep(int precision);
// The value with `precision` decimals and no leading blanks.
wxString FormatJd(double value, int precision);
// The value rounded to a multiple of `step`, then moved by `delta`.
double SteppedJd(double value, double step, double delta);
