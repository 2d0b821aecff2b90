// What the record renderers of the formats share: building a line field by
// field, numbers without the locale, and the names of fields in messages.
#pragma once

#include "astro/wxAstroTime.h"

#include <wx/string.h>

#include <initializer_list>
#include <string>

class Observation;

// "The star name holds the character ü, which has no plain ASCII spelling".
wxString NoAsciiSpelling(const char* field, wxUniChar bad);

// Builds a line of comma-separated fields; the first text without an ASCII
// spelling stops it and is remembered.
class LineBuilder
{
public:
    explicit LineBuilder(std::string& line) : m_line(line) { m_line.clear(); }

    // A free text of an AAVSO record: "," becomes ";", so that no field holds
    // the delimiter; `absent` when the text is empty.
    void Text(const wxString& text, const char* absent, const char* field);
    // A magnitude typed as text: a decimal comma is the decimal point.
    void Magnitude(const wxString& text, const char* field);
    // A text the program made itself (numbers, codes).
    void Plain(const std::string& text);
    void Plain(const wxString& text) { Plain(std::string(text.ToAscii())); }

    // False, with `problem` saying which field and character, when a text had
    // no ASCII spelling.
    bool Finish(wxString& problem) const;

private:
    void Separate();
    void Ascii(const wxString& text, const char* field);

    std::string& m_line;
    bool m_first = true;
    wxString m_problem;
};

// One text of a fixed-column record and where its ASCII spelling goes.
struct AsciiField
{
    std::string& out;
    const wxString& text;
    const char* field;
};
// Spells every text into its place; false, with `problem` naming the first
// field whose text has no ASCII spelling.
bool SpellFields(std::initializer_list<AsciiField> fields, wxString& problem);

// printf's "%*.*f" without leading blanks, with a decimal point whatever the locale.
std::string FormatNumber(double value, int width, int decimals);
// The UT calendar date and time of a JD.
CalendarMoment UtMomentOf(double jd);

// The text without blanks at its end.
wxString Trimmed(const wxString& text);

// Field names of the messages, translatable.
extern const char* const NameField;
extern const char* const ChartField;
extern const char* const CommentField;
extern const char* const ComparisonField;
extern const char* const CheckField;
extern const char* const CodesField;
extern const char* const BandField;
extern const char* const DesignationField;
