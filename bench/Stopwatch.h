// Wall-clock and process CPU time of one piece of work.
#pragma once

#include <algorithm>
#include <chrono>
#include <ctime>

struct Times
{
    double wall = 0;  // seconds
    double cpu = 0;   // seconds of this process (user and system)
};

// The smaller wall and CPU time of two runs: on a busy machine the fastest run
// is the one least disturbed by others.
inline Times Best(const Times& a, const Times& b)
{
    return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)};
}

class Stopwatch
{
public:
    Stopwatch() : m_wall(std::chrono::steady_clock::now()), m_cpu(CpuNow()) {}

    Times Elapsed() const
    {
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - m_wall;
        return {wall.count(), CpuNow() - m_cpu};
    }

private:
    static double CpuNow()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
    }

    std::chrono::steady_clock::time_point m_wall;
    double m_cpu;
};

// The times of one call of `work`.
template <class Work>
Times Measure(Work&& work)
{
    const Stopwatch watch;
    work();
    return watch.Elapsed();
}
