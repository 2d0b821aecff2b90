// Reads the data lines of a star list (validation.txt, aliases.txt).
#pragma once

#include <wx/arrstr.h>

#include <string>

class wxInputStream;

// The text of a line read from a file: UTF-8, or Latin-1 when it is no valid UTF-8.
wxString DecodeTextLine(const std::string& bytes);
// Every byte left in the stream.
std::string ReadAllBytes(wxInputStream& in);
// The line of `bytes` that starts at `at`, without its "\n" or "\r\n", and
// `at` moved to the next line; false when `at` is at the end.
bool NextTextLine(const std::string& bytes, size_t& at, std::string& line);

// Lines end in "\n" (a "\r" before it is dropped). ";Count:N" gives the number
// of data lines, for the progress; any other line starting with ";" is a
// comment; empty lines are skipped. A data line is split on "|" and each field
// is trimmed. Texts are read as UTF-8, or as Latin-1 when they are not.
class StarListReader
{
public:
    // Reads the whole stream.
    explicit StarListReader(wxInputStream& in);

    // The fields of the next data line; false at the end.
    bool Next(wxArrayString& fields);

    // The count given by the list so far (0 when none, or negative).
    long GetCount() const { return m_count; }
    // Data lines handed out so far, as a percentage of the count: 0 to 100,
    // or -1 when no count is known.
    int GetPercentage() const;

private:
    std::string m_text;
    size_t m_at = 0;
    long m_count = 0;
    long m_done = 0;
};
