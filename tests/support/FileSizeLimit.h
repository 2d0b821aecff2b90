// A disk that takes no file beyond a few bytes, for as long as the object lives.
#pragma once

#include <sys/resource.h>

#include <csignal>

// Lowers this process's file size limit, so that every write past `bytes`
// fails as on a full disk (EFBIG; the signal that would end the process is
// ignored meanwhile). Works as root too, unlike taking permissions away.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_previousSignal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() { Lift(); }

    // The space is free again, before the object ends.
    void Lift()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int) = SIG_DFL;
};
