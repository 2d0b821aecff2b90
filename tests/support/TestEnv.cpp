// Temporary folders and settings for tests.
#include "support/TestEnv.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/VScopeDb.h"
#include "settings/wxRpt.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <ctime>

// Program-wide objects are dropped before the variables change, so that none opened under the
// previous folders is carried into the new ones.
TestEnv::TestEnv()
{
    ResetProgramState();
    char pattern[] = "/tmp/tessel-test-XXXXXX";
    // mkdtemp overwrites the six X in place, so the pattern must be a writable array; it returns
    // null on failure.
    const char* made = mkdtemp(pattern);
    if (!made)
        throw std::runtime_error("cannot make a temporary folder");
    m_root = made;
    for (const char* sub : {"home", "config", "data", "run"})
        wxMkdir(Path(sub), 0700);
    wxSetEnv("HOME", Path("home"));
    wxSetEnv("XDG_CONFIG_HOME", Path("config"));
    wxSetEnv("XDG_DATA_HOME", Path("data"));
    wxSetEnv("XDG_RUNTIME_DIR", Path("run"));
    wxSetEnv("TESSEL_CONFIG", Path("config/tessel-test.conf"));
}

TestEnv::~TestEnv()
{
    // The database is closed before its folder can be removed beneath it.
    ResetProgramState();
    wxFileName::Rmdir(m_root, wxPATH_RMDIR_RECURSIVE);
}

wxString TestEnv::Path(const wxString& name) const
{
    return m_root + "/" + name;
}

void TestEnv::ResetProgramState()
{
    CloseDatabase();
    VScopeDb::Destroy();  // its reach table is the one cache of the program
    VConfig::Destroy();
    wxRpt::Destroy();  // it remembers the report path and who shows its messages
    SetCurrentObserver(wxEmptyString);
}

ScopedTimeZone::ScopedTimeZone(const char* zone)
{
    // The result tells an unset TZ from an empty one, which the destructor must restore
    // differently.
    m_hadPrevious = wxGetEnv("TZ", &m_previous);
    wxSetEnv("TZ", zone);
    // The C library rereads TZ here, so later local-time conversions use the new zone.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    if (m_hadPrevious)
        wxSetEnv("TZ", m_previous);
    else
        wxUnsetEnv("TZ");
    tzset();
}
