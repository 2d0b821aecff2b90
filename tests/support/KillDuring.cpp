// Runs an operation in a child process and kills it (SIGKILL) part way through.
#include "support/KillDuring.h"

#include "db/Database.h"
#include "support/TestEnv.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/wxsqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>
#include <thread>

namespace faults
{
// Runs work in a forked child, kills it after a chosen delay and reports how it ended. TimeInChild
// measures a full run and KillDelays spreads moments over that time; KillAtEach then restores the
// snapshot, runs the work and calls the check for each moment. The shared connection is closed
// before each fork and each copy of the database file.
ChildEnd RunInChild(const std::function<bool()>& work, Micros delay)
{
    CloseDatabase();
    const pid_t child = fork();
    if (child < 0)
        return ChildEnd::Failed;
    if (child == 0)
    {
        bool ok = false;
        // An exception ends as exit code 1, thus Failed. If it got out, the child would go on as a
        // second copy of the test program.
        try
        {
            ok = work();
        }
        catch (...)
        {
        }
        _exit(ok ? 0 : 1);
    }
    bool killed = false;
    if (delay.count() >= 0)
    {
        std::this_thread::sleep_for(delay);
        int status = 0;
        // WNOHANG returns 0 while the child still runs. A match means it has been reaped, so the
        // function must leave here and not wait for it again.
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Finished : ChildEnd::Failed;
        // Shows only that the signal was sent; the child may have ended by itself just before, so
        // the status is examined as well.
        killed = kill(child, SIGKILL) == 0;
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL && killed)
        return ChildEnd::Killed;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ChildEnd::Finished : ChildEnd::Failed;
}

Micros TimeInChild(const std::function<bool()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    RunInChild(work, Micros(-1));
    const auto taken = std::chrono::duration_cast<Micros>(std::chrono::steady_clock::now() - start);
    // The lower limit keeps the range of the delays from shrinking to nothing.
    return std::max(taken, Micros(1000));
}

std::vector<Micros> KillDelays(Micros duration, int count, unsigned seed)
{
    std::mt19937 random(seed);
    // Both ends are included: 2000 microseconds give 0 to 2200. The extra tenth lets some runs
    // finish.
    std::uniform_int_distribution<long long> spread(0, duration.count() * 11 / 10);
    std::vector<Micros> delays;
    for (int i = 0; i < count; ++i)
        delays.emplace_back(spread(random));
    return delays;
}

std::string IntegrityOf(const wxString& path)
{
    try
    {
        wxSQLite3Database db;
        // Without the create flag a missing file is an error, not a new empty database. Write
        // access lets SQLite roll back a journal that a killed run left.
        db.Open(path, wxEmptyString, WXSQLITE_OPEN_READWRITE);
        wxSQLite3ResultSet rows = db.ExecuteQuery("PRAGMA integrity_check");
        std::string result;
        while (rows.NextRow())
            result += rows.GetAsString(0).utf8_string();
        return result.empty() ? "no answer" : result;
    }
    catch (const wxSQLite3Exception& e)
    {
        return e.GetMessage().utf8_string();
    }
}
DatabaseSnapshot::DatabaseSnapshot() : m_copy(GetDatabaseFilePath() + ".snapshot")
{
    CloseDatabase();
    wxCopyFile(GetDatabaseFilePath(), m_copy, true);
}

void DatabaseSnapshot::Restore() const
{
    // The files removed below are often not there, and wx would log each failure.
    wxLogNull quiet;
    CloseDatabase();
    wxCopyFile(m_copy, GetDatabaseFilePath(), true);
    // A leftover journal belongs to the killed run, and SQLite could apply it to the restored
    // copy.
    for (const char* suffix : {"-journal", "-wal", "-shm"})
        wxRemoveFile(GetDatabaseFilePath() + suffix);
}

int KillAtEach(const DatabaseSnapshot& snapshot, const std::vector<Micros>& delays,
               const std::function<bool()>& work, const std::function<void(Micros)>& check)
{
    int killed = 0;
    for (const Micros delay : delays)
    {
        snapshot.Restore();
        // Runs that finished or failed are not counted, but they are checked all the same.
        if (RunInChild(work, delay) == ChildEnd::Killed)
            ++killed;
        TestEnv::ResetProgramState();  // the next start reads settings and database afresh
        check(delay);
    }
    return killed;
}
}  // namespace faults
