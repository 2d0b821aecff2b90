// Runs an operation in a child process and kills it (SIGKILL) part way through.
#pragma once

#include <wx/string.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace faults
{
using Micros = std::chrono::microseconds;

// How the child ended.
enum class ChildEnd
{
    Killed,    // SIGKILL arrived before the work was done
    Finished,  // the work returned true
    Failed     // the work returned false, or the child died otherwise
};

// Forks; the child runs `work` and leaves with _exit (no destructors, no
// flushing, as after a crash), the parent kills it after `delay` when it is
// still running. The shared database connection is closed first: a child
// must open its own. `delay` below zero lets the child finish.
ChildEnd RunInChild(const std::function<bool()>& work, Micros delay);

// How long `work` takes in a child that is let finish (at least 1 ms).
Micros TimeInChild(const std::function<bool()>& work);

// `count` delays spread over the run (0 .. 110 % of `duration`), drawn with
// a fixed seed so that a failure repeats.
std::vector<Micros> KillDelays(Micros duration, int count, unsigned seed = 17);

// "ok" when SQLite finds the database file at `path` sound; its complaint
// otherwise. Opens a connection of its own.
std::string IntegrityOf(const wxString& path);
// A copy of the database file (closed first) to start each kill from.
class DatabaseSnapshot
{
public:
    DatabaseSnapshot();
    // Puts the copy back and drops the journal a killed run left.
    void Restore() const;

private:
    wxString m_copy;
};

// Runs the operation once per delay from the snapshot and calls `check`
// after each kill (the database closed, as at a new start); returns the
// number of runs that were killed rather than finished.
int KillAtEach(const DatabaseSnapshot& snapshot, const std::vector<Micros>& delays,
               const std::function<bool()>& work, const std::function<void(Micros)>& check);
}  // namespace faults
