// A file that nobody may write, root included, for as long as the object lives.
#pragma once

#include <wx/string.h>

// Takes the write permissions away and, when that is not enough (tests run
// as root), marks the file immutable. IsProtected() is false when neither
// worked; the file is writable again when the object goes.
class WriteProtect
{
public:
    explicit WriteProtect(const wxString& path);
    ~WriteProtect();
    WriteProtect(const WriteProtect&) = delete;
    WriteProtect& operator=(const WriteProtect&) = delete;

    bool IsProtected() const { return m_protected; }

private:
    bool SetImmutable(bool on);

    wxString m_path;
    bool m_immutable = false;
    bool m_protected = false;
};
