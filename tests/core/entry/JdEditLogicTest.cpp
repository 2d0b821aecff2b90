// The Julian Date field's rules: which keys are taken, precision, stepping and format.
#include "entry/JdEditLogic.h"

#include "support/TestEnv.h"

#include <wx/defs.h>

namespace
{
// Checks the rules behind the Julian Date field without a window. A key is judged by JdKeyFor from
// the text and the selection, and is passed on, ignored or turned into steps. JdPrecision and
// JdStep turn the decimals typed into a step size, SteppedJd moves the value by it and FormatJd
// writes the result back with the same precision.
struct KeyCase
{
    const char* text;
    // The selection runs from here up to, but not including, to; equal values mean a bare cursor.
    long from;
    long to;
    int key;
    JdKeyAction::Kind kind;
    // Signed number of steps for the STEP kind, 0 for the others.
    int steps;
};

// A key is judged by the text it would leave behind. In 2456789.1234 with 7 to 12 selected, a new
// point is fine because the old one is replaced. At position 0 of 2456789.12 a digit is refused,
// as it would be the eighth before the point.
const KeyCase KeyCases[] = {
    // The separator only after the seventh digit, and only once.
    {"2456789", 7, 7, '.', JdKeyAction::PASS, 0},
    {"2456789", 7, 7, ',', JdKeyAction::PASS, 0},
    {"245678", 6, 6, '.', JdKeyAction::IGNORE, 0},
    {"2456789", 5, 5, '.', JdKeyAction::IGNORE, 0},
    {"2456789.", 8, 8, ',', JdKeyAction::IGNORE, 0},
    // Seven integer digits and four decimals at most.
    {"245678", 6, 6, '9', JdKeyAction::PASS, 0},
    {"2456789", 7, 7, '1', JdKeyAction::IGNORE, 0},
    {"2456789.123", 11, 11, '4', JdKeyAction::PASS, 0},
    {"2456789.1234", 12, 12, '5', JdKeyAction::IGNORE, 0},
    {"2456789.12", 0, 0, '1', JdKeyAction::IGNORE, 0},
    // Typing replaces a selection.
    {"2456789.1234", 0, 12, '2', JdKeyAction::PASS, 0},
    {"2456789.1234", 7, 12, '.', JdKeyAction::PASS, 0},
    {"2456789", 6, 7, '0', JdKeyAction::PASS, 0},
    // Arrow and page keys step.
    {"2456789.12", 10, 10, WXK_UP, JdKeyAction::STEP, 1},
    {"2456789.12", 10, 10, WXK_DOWN, JdKeyAction::STEP, -1},
    {"2456789.12", 10, 10, WXK_PAGEUP, JdKeyAction::STEP, 10},
    {"2456789.12", 10, 10, WXK_PAGEDOWN, JdKeyAction::STEP, -10},
    {"2456789.12", 10, 10, WXK_NUMPAD_UP, JdKeyAction::STEP, 1},
    // Other printable characters are swallowed, editing keys are the toolkit's.
    {"2456789", 7, 7, 'a', JdKeyAction::IGNORE, 0},
    {"2456789", 7, 7, '-', JdKeyAction::IGNORE, 0},
    {"2456789", 7, 7, ' ', JdKeyAction::IGNORE, 0},
    {"2456789", 7, 7, 0xE9, JdKeyAction::IGNORE, 0},
    {"2456789", 7, 7, WXK_BACK, JdKeyAction::PASS, 0},
    {"2456789", 7, 7, WXK_DELETE, JdKeyAction::PASS, 0},
    {"2456789", 7, 7, WXK_TAB, JdKeyAction::PASS, 0},
    {"2456789", 7, 7, WXK_RETURN, JdKeyAction::PASS, 0},
    {"2456789", 7, 7, WXK_LEFT, JdKeyAction::PASS, 0},
    {"2456789", 7, 7, WXK_HOME, JdKeyAction::PASS, 0},
};
}  // namespace

TEST(JdEditLogic, TakesDigitsAndOneSeparatorInPlace)
{
    for (const KeyCase& c : KeyCases)
    {
        const JdKeyAction action = JdKeyFor(c.text, c.from, c.to, c.key);
        EXPECT_EQ(action.kind, c.kind) << c.text << " [" << c.from << "," << c.to << ") key " << c.key;
        EXPECT_EQ(action.steps, c.steps) << c.text << " key " << c.key;
    }
}

TEST(JdEditLogic, SwallowsCharactersBeyondLatin1)
{
    // Such a character arrives as the separate last argument, with WXK_NONE as its key code.
    EXPECT_EQ(JdKeyFor("2456789", 7, 7, WXK_NONE, 0x0416).kind, JdKeyAction::IGNORE);
}

TEST(JdEditLogic, PrecisionCountsTheDecimalsTyped)
{
    EXPECT_EQ(JdPrecision("2456789"), 0);
    EXPECT_EQ(JdPrecision(""), 0);
    EXPECT_EQ(JdPrecision("2456789."), 0);
    EXPECT_EQ(JdPrecision("2456789,5"), 1);
    EXPECT_EQ(JdPrecision("2456789.12"), 2);
    // Six decimals typed still count as four, the most the field takes.
    EXPECT_EQ(JdPrecision("2456789.123456"), 4);
    EXPECT_DOUBLE_EQ(JdStep(0), 1);
    EXPECT_DOUBLE_EQ(JdStep(2), 0.01);
    EXPECT_DOUBLE_EQ(JdStep(4), 0.0001);
}

TEST(JdEditLogic, StepsFromTheValueRoundedToTheStep)
{
    EXPECT_EQ(FormatJd(SteppedJd(2456789.12, 0.01, 0.01), 2), "2456789.13");
    // An offset of ten steps, as Page Down gives at two decimals.
    EXPECT_EQ(FormatJd(SteppedJd(2456789.12, 0.01, -0.1), 2), "2456789.02");
    EXPECT_EQ(FormatJd(SteppedJd(2456789, 1, 1), 0), "2456790");
    EXPECT_EQ(FormatJd(SteppedJd(2456789.126, 0.01, 0), 2), "2456789.13");
    // Rounding comes first: 2456789.99 becomes 2456790.0, and the step then makes it 2456790.1.
    EXPECT_EQ(FormatJd(SteppedJd(2456789.99, 0.1, 0.1), 1), "2456790.1");
    EXPECT_EQ(FormatJd(SteppedJd(0, 0.1, -0.1), 1), "-0.1");
}

TEST(JdEditLogic, FormatsWithThePrecisionAndNoLeadingBlanks)
{
    EXPECT_EQ(FormatJd(2456789.5, 4), "2456789.5000");
    // The value lies exactly halfway in binary, and the tie goes to the even digit 2. The next
    // line rounds up to 2456790 for the same reason.
    EXPECT_EQ(FormatJd(2456789.25, 1), "2456789.2");
    EXPECT_EQ(FormatJd(2456789.5, 0), "2456790");
    EXPECT_EQ(FormatJd(0, 1), "0.0");
}
