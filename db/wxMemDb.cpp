// Reads the fixed-length record files of the releases before the database.
#include "db/wxMemDb.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>

namespace
{
// Loads a file of fixed-length records into memory and hands them out one at a time. Load fills
// the buffer and sets the read position to the start; ReadNext then copies from the buffer and
// moves that position on.
const char Header[8] = {'/', 'O', 'B', 'S', ':', 'V', '2', '\0'};
}

wxMemDb::wxMemDb(size_t recordLength) : m_length(recordLength)
{
}

bool wxMemDb::Load(const wxString& fileName)
{
    // Reset before the first check, so that a failed load cannot leave the records of an earlier
    // file behind.
    m_count = 0;
    m_next = 0;
    m_version = 1;
    m_buffer.clear();
    if (m_length == 0 || !wxFileExists(fileName))
        return false;
    wxFFile file;
    {
        wxLogNull quiet;
        if (!file.Open(fileName, "rb"))
            return false;
    }
    const wxFileOffset size = file.Length();
    // An empty file counts as loaded, with no records.
    if (size <= 0)
        return true;
    const size_t count = static_cast<size_t>(size) / m_length;
    char start[sizeof Header] = {};
    const size_t got = file.Read(start, sizeof start);
    // Without the header these eight bytes already belong to record 0, so reading goes back to the
    // start.
    if (got == sizeof Header && std::memcmp(start, Header, sizeof Header) == 0)
        m_version = 2;
    else
        file.Seek(0);
    m_buffer.assign(count * m_length, '\0');
    if (!m_buffer.empty())
        file.Read(m_buffer.data(), m_buffer.size());  // a short last record stays zero-filled
    m_count = count;
    return true;
}

int wxMemDb::ReadNext(bool next, std::vector<char>& destination)
{
    if (!next)
        m_next = 0;
    // Stays at -1 on further calls until `next` is false.
    if (m_next >= m_count)
        return -1;
    destination.assign(m_buffer.begin() + static_cast<std::ptrdiff_t>(m_next * m_length),
                       m_buffer.begin() + static_cast<std::ptrdiff_t>((m_next + 1) * m_length));
    ++m_next;
    return 0;
}
