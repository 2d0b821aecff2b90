// The time-of-day field typed digit by digit.
#include "entry/TimeFieldLogic.h"

#include "entry/EntryKeys.h"

#include <wx/defs.h>

#include <algorithm>

namespace
{
// The count of values in a field, so one past its largest: valid values run from 0 to Limit - 1.
int Limit(int field)
{
    return field == TimeFieldLogic::HOURS ? 24 : 60;
}
}  // namespace

TimeFieldLogic::TimeFieldLogic()
{
    Reformat();
}

void TimeFieldLogic::SetTime(int hours, int minutes, int seconds)
{
    m_hours = std::clamp(hours, 0, 23);
    m_minutes = std::clamp(minutes, 0, 59);
    m_seconds = std::clamp(seconds, 0, 59);
    Reformat();
}

void TimeFieldLogic::GetTime(int& hours, int& minutes, int& seconds) const
{
    hours = m_hours;
    minutes = m_minutes;
    seconds = m_seconds;
}

void TimeFieldLogic::Reformat()
{
    m_buffer = wxString::Format("%02d:%02d:%02d", m_hours, m_minutes, m_seconds);
}

// Only the current field can ever be pending: digits go to it alone, and both ways of leaving it
// reformat first.
TimeFieldLogic::KeyResult TimeFieldLogic::OnKey(int keyCode)
{
    keyCode = MainKeyCode(keyCode);
    if (keyCode >= '0' && keyCode <= '9')
        return Digit(static_cast<wxChar>(keyCode));
    switch (keyCode)
    {
    case ' ':
    {
        const bool pending = IsPending(m_field);
        if (pending)
            Reformat();
        // Wraps from seconds to hours, (2 + 1) % 3 = 0, which MoveToField cannot do because it
        // clamps.
        m_field = (m_field + 1) % 3;
        return {true, pending};
    }
    case WXK_END: return MoveToField(SECONDS);
    case WXK_HOME: return MoveToField(HOURS);
    case WXK_LEFT: return MoveToField(m_field - 1);
    case WXK_RIGHT: return MoveToField(m_field + 1);
    case WXK_UP: return Step(1);
    case WXK_DOWN: return Step(-1);
    default: return {};
    }
}

TimeFieldLogic::KeyResult TimeFieldLogic::Digit(wxChar digit)
{
    if (IsPending(m_field))
    {
        // The digit already typed stands second in the field. Typing 1 then 7 for the hours gives
        // " 1", then "17"; the field stays current, so a further digit starts it again.
        const wxChar first = m_buffer[3 * m_field + 1];
        // 20 to 23 are hours, 24 and beyond are not.
        if (m_field == HOURS && first == '2' && digit > '3')
            return {};
        SetFieldText(m_field, wxString(first) + digit);
    }
    else
    {
        // A first digit beyond these can start no valid hour or minute.
        if (digit > (m_field == HOURS ? '2' : '5'))
            return {};
        SetFieldText(m_field, wxString(' ') + digit);
    }
    Parse();
    return {true, true};
}

TimeFieldLogic::KeyResult TimeFieldLogic::MoveToField(int field)
{
    field = std::clamp(field, static_cast<int>(HOURS), static_cast<int>(SECONDS));
    if (field == m_field)
        return {};
    const bool pending = IsPending(m_field);
    if (pending)
        Reformat();
    // The pending digit was parsed when typed, so completing it turns " 5" into "05" without
    // altering the number.
    m_field = field;
    return {true, pending};
}

// Stepping never carries into a neighbouring field: hours 23 + 1 gives 0, minutes 0 - 1 gives 59.
// A pending " 2" steps up to "03" and is then complete.
TimeFieldLogic::KeyResult TimeFieldLogic::Step(int delta)
{
    int value = FieldValue(m_field) + delta;
    if (value >= Limit(m_field))
        value = 0;
    else if (value < 0)
        value = Limit(m_field) - 1;
    SetFieldText(m_field, wxString::Format("%02d", value));
    Parse();
    return {true, true};
}

// A pending field reads as its one digit.
int TimeFieldLogic::FieldValue(int field) const
{
    int value = 0;
    for (int i = 3 * field; i < 3 * field + 2; ++i)
    {
        const wxUniChar c = m_buffer[i];
        if (c >= '0' && c <= '9')
            value = value * 10 + static_cast<int>(c.GetValue() - '0');
    }
    return value;
}

void TimeFieldLogic::SetFieldText(int field, const wxString& text)
{
    // The text must be exactly two characters, or the colons and the later fields would shift.
    m_buffer.replace(3 * field, 2, text);
}

// Runs after each edit of the buffer, so that GetTime and Reformat work from what is displayed.
void TimeFieldLogic::Parse()
{
    m_hours = FieldValue(HOURS);
    m_minutes = FieldValue(MINUTES);
    m_seconds = FieldValue(SECONDS);
}
