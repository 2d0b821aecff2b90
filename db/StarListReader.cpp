// Reading the lines of a star list.
#include "db/StarListReader.h"

#include <wx/stream.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <memory>

// Takes the whole stream into memory as raw bytes, then hands out one data line at a time, cut at
// its newline, decoded and split into fields. Cutting comes before decoding, so each line gets its
// own choice of encoding. The read position and the counts carry over from call to call.
wxString DecodeTextLine(const std::string& bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return wxString::FromUTF8Unchecked(bytes.data(), bytes.size());
    // Pure ASCII, the empty line included, has returned by now, so an empty result here means
    // invalid UTF-8.
    const wxString text = wxString::FromUTF8(bytes.data(), bytes.size());
    if (!text.empty())
        return text;
    return wxString(bytes.data(), wxConvISO8859_1, bytes.size());
}

std::string ReadAllBytes(wxInputStream& in)
{
    const size_t chunk = 65536;
    std::unique_ptr<char[]> buffer(new char[chunk]);
    std::string bytes;
    for (;;)
    {
        in.Read(buffer.get(), chunk);
        const size_t got = in.LastRead();
        if (got == 0)
            break;
        bytes.append(buffer.get(), got);
    }
    return bytes;
}

bool NextTextLine(const std::string& bytes, size_t& at, std::string& line)
{
    if (at >= bytes.size())
        return false;
    size_t end = bytes.find('\n', at);
    if (end == std::string::npos)
        end = bytes.size();
    line.assign(bytes, at, end - at);
    // Lands one past the size when the last line has no newline, hence the >= in the test above.
    at = end + 1;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

StarListReader::StarListReader(wxInputStream& in) : m_text(ReadAllBytes(in))
{
}

bool StarListReader::Next(wxArrayString& fields)
{
    std::string line;
    while (NextTextLine(m_text, m_at, line))
    {
        if (line.empty())
            continue;
        if (line[0] == ';')
        {
            if (line.compare(0, 7, ";Count:") == 0)
            {
                long count = 0;
                wxString(line.substr(7)).Strip(wxString::both).ToLong(&count);
                m_count = count > 0 ? count : 0;
            }
            continue;
        }
        // Empty fields are kept: "a||b|" gives four, so each column stays at its index.
        fields = wxStringTokenize(DecodeTextLine(line), wxS("|"), wxTOKEN_RET_EMPTY_ALL);
        for (wxString& field : fields)
            field.Trim(true).Trim(false);
        ++m_done;
        return true;
    }
    return false;
}

int StarListReader::GetPercentage() const
{
    if (m_count <= 0)
        return -1;
    // 50 of 200 lines give 25; more lines than announced stay at 100.
    const long percentage = m_done * 100 / m_count;
    return percentage > 100 ? 100 : static_cast<int>(percentage);
}
