// Reading the lines of a star list.
#include "db/StarListReader.h"

#include <wx/stream.h>
#include <wx/tokenzr.h>

namespace
{
wxString Decode(const std::string& line)
{
    const wxString text = wxString::FromUTF8(line.data(), line.size());
    if (!text.empty() || line.empty())
        return text;
    return wxString(line.data(), wxConvISO8859_1, line.size());
}
}  // namespace

StarListReader::StarListReader(wxInputStream& in)
{
    char buffer[65536];
    for (;;)
    {
        in.Read(buffer, sizeof(buffer));
        const size_t got = in.LastRead();
        if (got == 0)
            break;
        m_text.append(buffer, got);
    }
}

bool StarListReader::Next(wxArrayString& fields)
{
    while (m_at < m_text.size())
    {
        size_t end = m_text.find('\n', m_at);
        if (end == std::string::npos)
            end = m_text.size();
        std::string line = m_text.substr(m_at, end - m_at);
        m_at = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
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
        fields = wxStringTokenize(Decode(line), "|", wxTOKEN_RET_EMPTY_ALL);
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
    const long percentage = m_done * 100 / m_count;
    return percentage > 100 ? 100 : static_cast<int>(percentage);
}
