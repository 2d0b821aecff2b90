// A full disk, made in a child process by a limit on the size of its files.
#pragma once

#include <signal.h>
#include <sys/resource.h>

#include <wx/filename.h>

namespace faults
{
// Files may not grow beyond `bytes`; a write past it fails (EFBIG) instead
// of ending the process, as on a full disk. Only for a child process.
inline bool LimitFileSize(unsigned long long bytes)
{
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

// The space is free again.
inline bool LiftFileSizeLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_FSIZE, &limit) != 0)
        return false;
    limit.rlim_cur = limit.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

inline unsigned long long FileBytes(const wxString& path)
{
    return wxFileName::GetSize(path).GetValue();
}
}  // namespace faults
