// Fixture files of the import tests and a progress reporter that remembers.
#pragma once

#include "app/BasePercentageReporter.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace importtest
{
// A file under tests/fixtures/import.
inline wxString Fixture(const wxString& name)
{
    return wxFileName(TESSEL_FIXTURES_DIR "/import/" + name).GetFullPath();
}

// Writes `bytes` into a new file at `path`.
inline void WriteFile(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, "wb");
    file.Write(bytes.data(), bytes.size());
}

// The text of a fixture file (empty when it cannot be read).
inline wxString FixtureText(const wxString& name)
{
    wxFFile source(Fixture(name));
    wxString text;
    source.ReadAll(&text);
    return text;
}

// Remembers every percentage it was given.
class RecordingProgress : public BasePercentageReporter
{
public:
    void SetPercentage(int percentage) override
    {
        BasePercentageReporter::SetPercentage(percentage);
        seen.push_back(percentage);
    }

    std::vector<int> seen;
};
}  // namespace importtest
