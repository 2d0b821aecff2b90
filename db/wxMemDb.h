// Reads the fixed-length record files of the releases before the database.
#pragma once

#include <wx/string.h>

#include <vector>

// The whole file in memory, one record after the other. A file of version 2
// starts with the 8-byte header "/OBS:V2\0"; version 1 has no header.
class wxMemDb
{
public:
    // `recordLength` in bytes.
    explicit wxMemDb(size_t recordLength);

    // Reads `fileName`: record count = file size / record length. A missing
    // or unreadable file leaves the reader empty (false). A record cut short
    // by the end of the file is zero-filled.
    bool Load(const wxString& fileName);

    // With `next` false starts again at record 0. Copies the next record
    // (exactly the record length) into `destination` and returns 0, or -1
    // when all records were read.
    int ReadNext(bool next, std::vector<char>& destination);

    size_t Count() const { return m_count; }
    int Version() const { return m_version; }

private:
    size_t m_length;
    size_t m_count = 0;
    size_t m_next = 0;
    int m_version = 1;
    std::vector<char> m_buffer;
};
