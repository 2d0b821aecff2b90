// The time field typed digit by digit: the text each key sequence leaves.
#include "entry/TimeFieldLogic.h"

#include "support/TestEnv.h"

#include <wx/defs.h>

#include <vector>

namespace
{
// Sends key codes straight to a time field's logic, with no window, and compares the text that
// results. Most rules stand in a table that one loop plays: it sets a time, selects a field, sends
// the keys and counts those that changed the time. A field that holds just its first digit is
// pending and shows a blank before it, until a second digit or a move completes it. The other
// tests cover the numeric values, the selection, refused keys and values out of range.
struct KeysCase
{
    const char* name;
    int hours, minutes, seconds;  // set before
    int field;                    // selected before
    // int, since the WXK_ codes for arrows and keypad lie above the range of a char.
    std::vector<int> keys;
    const char* buffer;  // after
    int fieldAfter;
    // Moving on from a complete field is no change, but ending a pending one is, as " 1" becomes
    // "01". So "a whole time" counts its six digits and neither blank.
    int changes;  // keys that changed the time
};

// Wrapping never carries into the next field: 23:59 with up on the hours gives 00:59. A refused
// digit leaves a pending one waiting: of '6', '5', '9' in the seconds, 6 is refused, 5 waits and 9
// makes 59, hence two changes.
const std::vector<KeysCase> KeysCases = {
    {"up wraps the hours", 23, 59, 0, 0, {WXK_UP}, "00:59:00", 0, 1},
    {"down wraps the minutes", 12, 0, 0, 1, {WXK_DOWN}, "12:59:00", 1, 1},
    {"down wraps the hours", 0, 0, 0, 0, {WXK_DOWN}, "23:00:00", 0, 1},
    {"up wraps the seconds", 0, 0, 59, 2, {WXK_UP}, "00:00:00", 2, 1},
    {"a first digit waits", 0, 0, 0, 0, {'2'}, " 2:00:00", 0, 1},
    {"no 25th hour", 0, 0, 0, 0, {'2', '5'}, " 2:00:00", 0, 1},
    {"23 is an hour", 0, 0, 0, 0, {'2', '3'}, "23:00:00", 0, 2},
    {"19 stays in the hours", 0, 0, 0, 0, {'1', '9'}, "19:00:00", 0, 2},
    {"19 then another digit starts the hours again", 0, 0, 0, 0, {'1', '9', '0'}, " 0:00:00", 0, 3},
    {"no first hour digit above 2", 8, 0, 0, 0, {'3'}, "08:00:00", 0, 0},
    {"no first minute digit above 5", 0, 0, 0, 1, {'7'}, "00:00:00", 1, 0},
    {"no first second digit above 5", 0, 0, 0, 2, {'6', '5', '9'}, "00:00:59", 2, 2},
    {"blank ends a pending field", 0, 0, 0, 0, {'1', ' '}, "01:00:00", 1, 2},
    {"blank wraps round", 0, 0, 0, 2, {' '}, "00:00:00", 0, 0},
    {"a whole time", 0, 0, 0, 0, {'1', '2', ' ', '3', '0', ' ', '4', '5'}, "12:30:45", 2, 6},
    {"right ends a pending field", 0, 0, 0, 0, {'1', WXK_RIGHT}, "01:00:00", 1, 2},
    {"end goes to the seconds", 10, 20, 30, 0, {WXK_END, '1'}, "10:20: 1", 2, 1},
    {"home goes to the hours", 10, 20, 30, 2, {WXK_HOME, '0'}, " 0:20:30", 0, 1},
    {"no left of the hours", 10, 20, 30, 0, {WXK_LEFT}, "10:20:30", 0, 0},
    {"no right of the seconds", 10, 20, 30, 2, {WXK_RIGHT, WXK_END}, "10:20:30", 2, 0},
    {"left moves back", 10, 20, 30, 2, {WXK_LEFT, WXK_LEFT}, "10:20:30", 0, 0},
    {"up completes a pending field", 0, 0, 0, 1, {'5', WXK_UP}, "00:06:00", 1, 2},
    {"keypad keys", 10, 20, 30, 0, {WXK_NUMPAD_END, WXK_NUMPAD_DOWN}, "10:20:29", 2, 1},
};
}  // namespace

TEST(TimeFieldLogic, KeySequencesLeaveTheExpectedText)
{
    for (const KeysCase& c : KeysCases)
    {
        TimeFieldLogic time;
        time.SetTime(c.hours, c.minutes, c.seconds);
        time.MoveToField(c.field);
        int changes = 0;
        for (int key : c.keys)
            changes += time.OnKey(key).changed ? 1 : 0;
        EXPECT_EQ(time.GetBuffer(), c.buffer) << c.name;
        EXPECT_EQ(time.GetField(), c.fieldAfter) << c.name;
        EXPECT_EQ(changes, c.changes) << c.name;
    }
}

TEST(TimeFieldLogic, ValuesFollowEveryDigitAndPendingFieldsReadAsTheirDigit)
{
    TimeFieldLogic time;
    // Starting at -1 exposes a value GetTime leaves unwritten: with none written the sum below
    // would be -10101.
    int h = -1, m = -1, s = -1;
    time.GetTime(h, m, s);
    EXPECT_EQ(h * 10000 + m * 100 + s, 0);
    EXPECT_EQ(time.GetBuffer(), "00:00:00");

    for (int key : {'2', '1', ' ', '4'})
        time.OnKey(key);
    EXPECT_TRUE(time.IsPending(TimeFieldLogic::MINUTES));
    time.GetTime(h, m, s);
    EXPECT_EQ(h, 21);
    EXPECT_EQ(m, 4);
    EXPECT_EQ(s, 0);
    // Offsets into "21: 4:00": the minutes are characters 3 and 4, and the end is exclusive.
    EXPECT_EQ(time.SelectionStart(), 3);
    EXPECT_EQ(time.SelectionEnd(), 5);

    time.Reformat();
    EXPECT_EQ(time.GetBuffer(), "21:04:00");
    EXPECT_FALSE(time.IsPending(TimeFieldLogic::MINUTES));
}

TEST(TimeFieldLogic, RefusedAndUnknownKeysChangeNothing)
{
    TimeFieldLogic time;
    time.SetTime(1, 2, 3);
    // The hours are selected, so left and home have nowhere to go and no hour starts with 9.
    for (int key : std::vector<int>{WXK_TAB, WXK_BACK, WXK_DELETE, 'a', ':', WXK_LEFT, WXK_HOME, '9'})
    {
        const TimeFieldLogic::KeyResult result = time.OnKey(key);
        EXPECT_FALSE(result.handled) << key;
        EXPECT_FALSE(result.changed) << key;
    }
    EXPECT_EQ(time.GetBuffer(), "01:02:03");
    EXPECT_EQ(time.GetField(), TimeFieldLogic::HOURS);
}

TEST(TimeFieldLogic, SetTimeKeepsTheTextEightCharactersLong)
{
    TimeFieldLogic time;
    // Each value is clamped by itself: 31 to 23, -4 to 0, 75 to 59.
    time.SetTime(31, -4, 75);
    EXPECT_EQ(time.GetBuffer(), "23:00:59");
}
