// The time-of-day field hh:mm:ss typed digit by digit: its text and what each key does to it.
#pragma once

#include <wx/string.h>

// The buffer is always eight characters; field i (0 hours, 1 minutes,
// 2 seconds) is characters 3i and 3i+1. A field whose first character is a
// blank is pending: one digit has been typed (it stands second) and the
// other is awaited.
class TimeFieldLogic
{
public:
    enum Field
    {
        HOURS,
        MINUTES,
        SECONDS
    };

    // What a key did.
    struct KeyResult
    {
        bool handled = false;  // false: the key changed nothing at all
        bool changed = false;  // the time was edited: tell the owner
    };

    TimeFieldLogic();

    // Values outside a clock's range are brought into it.
    void SetTime(int hours, int minutes, int seconds);
    void GetTime(int& hours, int& minutes, int& seconds) const;

    const wxString& GetBuffer() const { return m_buffer; }
    int GetField() const { return m_field; }
    bool IsPending(int field) const { return m_buffer[3 * field] == ' '; }
    // The characters the current field occupies: [start, start + 2).
    long SelectionStart() const { return 3 * m_field; }
    long SelectionEnd() const { return 3 * m_field + 2; }

    // The field (clamped to 0..2) becomes the current one; a pending field
    // that is left is completed, which changes the time. Not handled when
    // the field is already the current one.
    KeyResult MoveToField(int field);

    // Digits, Blank (next field, round), Home, End, Left, Right (no wrap), Up
    // and Down (step the field, round). Every other key is not handled.
    KeyResult OnKey(int keyCode);

    // The buffer written anew from the values ("%02d:%02d:%02d"), which ends
    // every pending field.
    void Reformat();

private:
    void Parse();
    KeyResult Digit(wxChar digit);
    KeyResult Step(int delta);
    int FieldValue(int field) const;
    void SetFieldText(int field, const wxString& text);

    wxString m_buffer;
    int m_hours = 0;
    int m_minutes = 0;
    int m_seconds = 0;
    int m_field = HOURS;
};
