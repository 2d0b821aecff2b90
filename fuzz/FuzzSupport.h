// What every fuzz target shares: the toolkit set up once, settings of its own,
// and a stop that the fuzzer reports when a rule is broken.
#pragma once

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/mstream.h>
#include <wx/utils.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace fuzz
{
inline void Initialize()
{
    static wxInitializer initializer;
}

// Settings and data in a fresh temporary folder, never the user's own; the
// folder goes when the fuzzer ends.
inline void IsolateSettings()
{
    char pattern[] = "/tmp/tessel-fuzz-XXXXXX";
    const char* folder = mkdtemp(pattern);
    if (!folder)
        std::abort();
    static struct Removal
    {
        wxString root;
        ~Removal() { wxFileName::Rmdir(root, wxPATH_RMDIR_RECURSIVE); }
    } removal{folder};
    const wxString& root = removal.root;
    wxSetEnv("HOME", root);
    wxSetEnv("XDG_CONFIG_HOME", root);
    wxSetEnv("XDG_DATA_HOME", root);
    wxSetEnv("TESSEL_CONFIG", root + "/tessel-fuzz.conf");
}

// The input as text, read as UTF-8 (bytes that are no UTF-8 are taken one
// by one as Latin-1, as a typed text can never hold them).
inline wxString Text(const uint8_t* data, size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    wxString text = wxString::FromUTF8(bytes);
    if (text.empty() && size > 0)
        text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
    return text;
}

// A rule of the code that must hold for every input: the fuzzer saves the
// input that broke it.
inline void Require(bool rule)
{
    if (!rule)
        std::abort();
}
}  // namespace fuzz
