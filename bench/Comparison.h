// One line of the benchmark's result: Tessel beside the bare loop, and the target.
#pragma once

#include "bench/Stopwatch.h"

#include <ostream>
#include <string>
#include <vector>

enum class Goal
{
    TimeAtMost,   // Tessel's time at most `limit` times the bare loop's
    RateAtLeast,  // Tessel's rows per second at least `limit` times the bare loop's
    None          // shown for orientation only
};

struct Comparison
{
    Comparison(std::string operation, Goal goal, double limit);

    // Keeps the best run of each side.
    void Add(const Times& tessel, const Times& bare);
    // Notes a difference between the results of the two sides.
    void Disagree(const std::string& what);

    // The figure the goal is about: Tessel's time over the bare loop's, or
    // for RateAtLeast Tessel's rows per second over the bare loop's. From
    // CPU times, or from wall times when `wall` is set.
    double Ratio(bool wall = false) const;
    // Judged by CPU time, which other programs on the machine disturb least;
    // false also when the two sides disagreed.
    bool Passed() const;

    std::string operation;
    Goal goal;
    double limit;
    Times tessel;
    Times bare;
    int runs = 0;
    std::string mismatch;
    // Shown below the table (a figure the table has no column for).
    std::string note;
    // Tessel's peak memory (VmHWM, kB) and its limit, when the line has one.
    long peakKb = 0;
    long peakLimitKb = 0;
};

// The table of all comparisons, one line each, with a key below it.
void PrintTable(const std::vector<Comparison>& comparisons, std::ostream& out);
