// The benchmark's temporary folders and settings.
#include "bench/BenchWorld.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "bench/BenchData.h"
#include "db/Database.h"
#include "db/VScopeDb.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

namespace
{
// The copy reaches the disk before a run starts, so that no write-back of it
// competes with the run.
void CopyToDisk(const std::string& from, const std::string& to)
{
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // fsync works on the file, not on what this descriptor wrote, so a read-only one is enough to
    // flush the data that copy_file left in the system's cache.
    const int fd = open(to.c_str(), O_RDONLY);
    if (fd < 0 || fsync(fd) != 0)
        throw std::runtime_error("cannot write " + to);
    close(fd);
}
}  // namespace

BenchWorld::BenchWorld()
{
    // State from an earlier world is dropped before the paths change, or the settings object would
    // still belong to the old folder.
    ForgetProgramState();
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset. mkdtemp replaces the X's in place, so the pattern has to be
    // a writable string, and afterwards it holds the real folder name.
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/tessel-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder");
    m_root = pattern;
    for (const char* sub : {"home", "config", "data", "db"})
        fs::create_directory(Path(sub));
    setenv("HOME", Path("home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", Path("config").c_str(), 1);
    setenv("XDG_DATA_HOME", Path("data").c_str(), 1);
    setenv("TESSEL_CONFIG", Path("config/tessel-bench.conf").c_str(), 1);
    // The settings are first used after the variables above are set, so that they are looked up
    // inside this world.
    VConfig::Get().Write(cfg::DataPath, Path("db"));
    SetCurrentObserver(BenchObserver);
}

BenchWorld::~BenchWorld()
{
    ForgetProgramState();
    std::error_code ignored;
    // The overload with an error code does not throw for a failed removal, which matters in a
    // destructor.
    fs::remove_all(m_root, ignored);
}

std::string BenchWorld::Path(const std::string& name) const
{
    return m_root + "/" + name;
}

std::string BenchWorld::DatabasePath() const
{
    return Path("db/tessel.db");
}

void BenchWorld::SaveTemplate()
{
    // Tessel's connection is closed first so that the file is not copied while it is in use.
    CloseDatabase();
    CopyToDisk(DatabasePath(), Path("template.db"));
}

void BenchWorld::RestoreTemplate()
{
    CloseDatabase();
    CopyToDisk(Path("template.db"), DatabasePath());
}

void BenchWorld::ForgetProgramState()
{
    CloseDatabase();
    VScopeDb::Destroy();
    VConfig::Destroy();
    SetCurrentObserver(wxEmptyString);
}
