// A fingerprint of a whole result: every value of every row, hashed in order.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// FNV-1a over the values with their kinds, so that "1" and 1 differ.
class Fingerprint
{
public:
    void Add(std::string_view text)
    {
        Byte('t');
        Bytes(text.data(), text.size());
        Byte(0);
    }
    void Add(long long value)
    {
        Byte('i');
        Bytes(&value, sizeof value);
    }
    void Add(double value)
    {
        Byte('r');
        Bytes(&value, sizeof value);
    }
    void AddNull() { Byte('n'); }
    void EndRow()
    {
        Byte('\n');
        ++m_rows;
    }

    // "<rows> rows <hash>".
    std::string Text() const { return std::to_string(m_rows) + " rows " + std::to_string(m_hash); }

private:
    void Byte(unsigned char byte) { m_hash = (m_hash ^ byte) * 1099511628211ULL; }
    void Bytes(const void* data, size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i)
            Byte(bytes[i]);
    }

    uint64_t m_hash = 14695981039346656037ULL;
    long m_rows = 0;
};
