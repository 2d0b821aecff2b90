// Reading the lines of an observation file.
#include "import/ImportLineReader.h"

#include "db/StarListReader.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include <algorithm>

namespace
{
// Turns a byte stream into decoded lines. The constructor reads the first four bytes to settle the
// encoding; after that Next cuts lines out of m_text from m_at onwards and calls Fill for another
// chunk when the text is used up. UTF-16 becomes UTF-8 on its way into m_text, so lines are split
// the same way for every accepted encoding, and each line is decoded once it is complete. A
// refused file sets m_ended, so Next finds no lines in it.
const size_t ChunkSize = 65536;

// Writes one code point as one to four UTF-8 bytes, six bits in each byte after the first. U+00E9
// is below 0x800 and becomes C3 A9.
void AppendUtf8(std::string& out, unsigned code)
{
    if (code < 0x80)
        out += static_cast<char>(code);
    else if (code < 0x800)
    {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else if (code < 0x10000)
    {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

ImportLineReader::ImportLineReader(wxInputStream& in, TextEncoding encoding) : m_in(in), m_chosen(encoding)
{
    const wxFileOffset size = in.GetLength();
    m_size = size > 0 ? static_cast<unsigned long long>(size) : 0;
    // A small file gets a buffer of just its own size. When the length is unknown or zero, m_size
    // is 0 and the full ChunkSize is used, so the buffer is never empty.
    m_chunkSize = m_size > 0 && m_size < ChunkSize ? static_cast<size_t>(m_size) : ChunkSize;
    m_chunk.reset(new unsigned char[m_chunkSize]);
    DetectEncoding();
}

void ImportLineReader::DetectEncoding()
{
    unsigned char head[4] = {0, 0, 0, 0};
    m_in.Read(head, sizeof(head));
    const size_t got = m_in.LastRead();
    m_consumed += got;
    size_t skip = 0;
    // UTF-32 has to be tested first: its little-endian mark FF FE 00 00 begins with the UTF-16
    // mark FF FE.
    if (got >= 4 && ((head[0] == 0xFF && head[1] == 0xFE && head[2] == 0 && head[3] == 0) ||
                     (head[0] == 0 && head[1] == 0 && head[2] == 0xFE && head[3] == 0xFF)))
    {
        m_refusal = _("The file is written in UTF-32, which cannot be imported. Save it as UTF-8 or plain text "
                      "and import it again.");
        m_ended = true;
        return;
    }
    if (got >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF)
    {
        m_encoding = Encoding::Utf8;
        skip = 3;
    }
    else if (got >= 2 && head[0] == 0xFF && head[1] == 0xFE)
    {
        m_encoding = Encoding::Utf16LE;
        skip = 2;
    }
    else if (got >= 2 && head[0] == 0xFE && head[1] == 0xFF)
    {
        m_encoding = Encoding::Utf16BE;
        skip = 2;
    }
    // Without a byte-order mark: two ASCII characters (as "#T" or "R ") as UTF-16.
    else if (got >= 4 && head[0] != 0 && head[1] == 0 && head[2] != 0 && head[3] == 0)
        m_encoding = Encoding::Utf16LE;
    else if (got >= 4 && head[0] == 0 && head[1] != 0 && head[2] == 0 && head[3] != 0)
        m_encoding = Encoding::Utf16BE;
    // The stream is not rewound, so the bytes after the mark are the start of the text and must be
    // kept. Without a mark all the bytes read are text: 23 00 54 00 gives "#T".
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE)
        AppendUtf16(head + skip, got - skip);
    else
        m_text.assign(reinterpret_cast<const char*>(head) + skip, got - skip);
}

void ImportLineReader::AppendUtf16(const unsigned char* data, size_t size)
{
    // A chunk may end in the middle of a unit. From five bytes two units are converted and the
    // fifth waits in m_pending for the next call; m_highSurrogate likewise carries half a pair
    // over.
    m_pending.append(reinterpret_cast<const char*>(data), size);
    size_t i = 0;
    for (; i + 1 < m_pending.size(); i += 2)
    {
        const unsigned char a = static_cast<unsigned char>(m_pending[i]);
        const unsigned char b = static_cast<unsigned char>(m_pending[i + 1]);
        const unsigned unit = m_encoding == Encoding::Utf16LE ? (b << 8 | a) : (a << 8 | b);
        if (unit >= 0xD800 && unit < 0xDC00)
        {
            // A high surrogate followed by another one has lost its partner and becomes U+FFFD,
            // the replacement character.
            if (m_highSurrogate)
                AppendUtf8(m_text, 0xFFFD);
            m_highSurrogate = unit;
            continue;
        }
        if (unit >= 0xDC00 && unit < 0xE000)
        {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. A low surrogate with no
            // high one before it becomes U+FFFD.
            AppendUtf8(m_text, m_highSurrogate ? 0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00)
                                               : 0xFFFD);
            m_highSurrogate = 0;
            continue;
        }
        if (m_highSurrogate)
            AppendUtf8(m_text, 0xFFFD);
        m_highSurrogate = 0;
        AppendUtf8(m_text, unit);
    }
    m_pending.erase(0, i);
}

bool ImportLineReader::Fill()
{
    if (m_ended)
        return false;
    // Text already handed out is dropped, so m_text does not grow with the file.
    m_text.erase(0, m_at);
    m_at = 0;
    unsigned char* buffer = m_chunk.get();
    m_in.Read(buffer, m_chunkSize);
    const size_t got = m_in.LastRead();
    if (got == 0)
    {
        m_ended = true;
        return false;
    }
    m_consumed += got;
    if (m_encoding == Encoding::Utf16LE || m_encoding == Encoding::Utf16BE)
        AppendUtf16(buffer, got);
    else
        m_text.append(reinterpret_cast<const char*>(buffer), got);
    return true;
}

bool ImportLineReader::Next(wxString& line, wxString& problem)
{
    problem.clear();
    std::string bytes;
    bool tooLong = false;
    bool sawEnd = false;
    bool any = false;
    for (;;)
    {
        if (m_at >= m_text.size() && !Fill())
            break;
        // CR, LF and CR LF each end one line. The LF of a pair may arrive only with the next
        // chunk, so it is skipped here at the start of the following line. It does not set `any`,
        // so a file ending in CR LF gets no extra empty line.
        if (m_afterCr)
        {
            m_afterCr = false;
            if (m_text[m_at] == '\n')
            {
                ++m_at;
                continue;
            }
        }
        any = true;
        const size_t end = m_text.find_first_of("\r\n", m_at);
        const size_t stop = end == std::string::npos ? m_text.size() : end;
        if (!tooLong)
        {
            bytes.append(m_text, m_at, stop - m_at);
            // From here the rest of the line is passed over without being kept, so an overlong
            // line cannot fill memory and the next line is read normally.
            if (bytes.size() > MaxLineLength)
            {
                tooLong = true;
                bytes.clear();
            }
        }
        m_at = stop;
        if (end != std::string::npos)
        {
            m_afterCr = m_text[end] == '\r';
            m_at = end + 1;
            sawEnd = true;
            break;
        }
    }
    // A last line without a line end has set `any` and is still returned.
    if (!any && !sawEnd)
        return false;
    // Refused lines are counted too, so the numbers match the file. They return true with a
    // problem and an empty line; false means the end.
    ++m_lineNumber;
    line.clear();
    if (tooLong)
        problem = wxString::Format(_("The line is longer than %d characters; it was not read."),
                                   static_cast<int>(MaxLineLength));
    else if (bytes.find('\0') != std::string::npos)
        problem = _("The line holds a NUL character; it was not read.");
    else
        line = m_encoding == Encoding::Bytes ? DecodeLine(bytes, m_chosen) : DecodeTextLine(bytes);
    return true;
}

int ImportLineReader::GetPercentage() const
{
    if (m_size == 0)
        return 0;
    // Bytes read but not yet handed out do not count as done: with 65536 read, 15536 of them
    // waiting and a size of 200000, the result is 25. UTF-16 text can grow when converted to
    // UTF-8, so the waiting part may exceed the bytes read; the test keeps the unsigned
    // subtraction from wrapping.
    const unsigned long long done = m_consumed >= m_text.size() - m_at ? m_consumed - (m_text.size() - m_at) : 0;
    return static_cast<int>(std::min<unsigned long long>(100, done * 100 / m_size));
}

std::vector<wxString> FirstLines(const wxString& path, TextEncoding encoding, size_t count, wxString& refusal)
{
    std::vector<wxString> lines;
    refusal.clear();
    wxLogNull quiet;
    wxFileInputStream in(path);
    if (!in.IsOk())
        return lines;
    ImportLineReader reader(in, encoding);
    refusal = reader.GetRefusal();
    wxString line;
    wxString problem;
    bool leading = true;
    while (lines.size() < count && reader.Next(line, problem))
    {
        // Only the "#" lines at the top are left out. The first other line, even a blank or
        // refused one, ends that stretch, and later "#" lines are returned.
        leading = leading && line.StartsWith("#");
        if (problem.empty() && !leading)
            lines.push_back(line);
    }
    return lines;
}
