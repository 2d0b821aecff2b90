// Writes flat files to the byte layouts of the releases before the database.
#pragma once

#include <wx/ffile.h>
#include <wx/string.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// One fixed-length record being filled field by field.
class LegacyRecord
{
public:
    explicit LegacyRecord(size_t length) : m_bytes(length, '\0') {}

    // Copies up to `slot` bytes of `text` to `offset`, zero-terminated only
    // when it is shorter than its slot, as the old releases wrote them.
    LegacyRecord& Text(size_t offset, size_t slot, const std::string& text)
    {
        std::memcpy(m_bytes.data() + offset, text.data(), std::min(slot, text.size()));
        return *this;
    }
    template <class T>
    LegacyRecord& Number(size_t offset, T value)
    {
        std::memcpy(m_bytes.data() + offset, &value, sizeof value);
        return *this;
    }
    const std::vector<char>& Bytes() const { return m_bytes; }

private:
    std::vector<char> m_bytes;
};

// Writes the records (version 2 files start with "/OBS:V2\0"); `cutLast`
// bytes are left off the end, so that the last record is short.
inline bool WriteLegacyFile(const wxString& path, const std::vector<LegacyRecord>& records, bool version2 = false,
                            size_t cutLast = 0)
{
    std::string bytes;
    if (version2)
        bytes.append("/OBS:V2\0", 8);
    for (const LegacyRecord& record : records)
        bytes.append(record.Bytes().data(), record.Bytes().size());
    bytes.resize(bytes.size() - std::min(cutLast, bytes.size()));
    wxFFile file(path, "wb");
    return file.IsOpened() && file.Write(bytes.data(), bytes.size()) == bytes.size();
}

inline LegacyRecord LegacyStarRecordOf(const std::string& name, const std::string& harvard, const std::string& type,
                                       char source)
{
    LegacyRecord record(37);
    record.Text(0, 12, name).Text(12, 12, harvard).Text(24, 12, type).Text(36, 1, std::string(1, source));
    return record;
}

inline LegacyRecord LegacyObservationRecordOf(const std::string& star, double jd, const std::string& magnitude,
                                              const std::string& band, const std::string& scope,
                                              const std::string& chart, const std::string& comparison,
                                              const std::string& letters)
{
    LegacyRecord record(120);
    record.Text(4, 12, star).Number<double>(16, jd).Text(28, 8, magnitude).Text(36, 8, band).Text(44, 16, scope);
    record.Text(60, 8, chart).Text(68, 16, comparison).Text(88, 32, letters);
    return record;
}
