// A private world for one test: its own home, XDG folders and settings file.
#pragma once

#include <gtest/gtest.h>
#include <wx/string.h>

#include <ostream>

// Readable wxString values in test failure messages.
inline void PrintTo(const wxString& text, std::ostream* os)
{
    *os << '"' << text.utf8_string() << '"';
}

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_RUNTIME_DIR and TESSEL_CONFIG at a fresh
// temporary folder and drops the program-wide objects, so that nothing a test does reaches the user's own files.
// The folder is removed again when the object goes.
class TestEnv
{
public:
    TestEnv();
    ~TestEnv();

    const wxString& Root() const { return m_root; }
    // A path below the root.
    wxString Path(const wxString& name) const;

    // Forget the program-wide objects (configuration, database connection,
    // the instruments' reach table, the current observer).
    static void ResetProgramState();

private:
    wxString m_root;
};

// Base fixture of tests that touch settings, folders or the database.
class TesselTest : public ::testing::Test
{
protected:
    TestEnv env;
};

// Sets the TZ variable for the lifetime of the object (for example
// "Europe/Budapest"), and restores the previous zone afterwards.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* zone);
    ~ScopedTimeZone();

private:
    wxString m_previous;
    bool m_hadPrevious;
};
