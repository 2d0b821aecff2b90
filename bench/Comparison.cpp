// Comparisons and their table.
#include "bench/Comparison.h"

#include <cstdio>
#include <utility>

namespace
{
// Collects the times of the two sides of a benchmark line, turns them into a ratio, judges that
// against a goal and prints the outcome. Add keeps the best run of each side and Disagree the
// first difference. Ratio and Passed are worked out from these on each call, and PrintTable reads
// them through the text helpers, so runs, mismatch, note and peak figures must be in place before
// printing.
std::string Fixed(const char* format, double value)
{
    char text[32];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// "3.0x", "0.3x", or with two decimals where one is not enough ("0.33x").
std::string LimitText(double limit)
{
    // A whole number of tenths gets one decimal: 1.5 gives 15 and prints as "1.5x", while 0.33
    // gives 3.3, which the cast cuts to 3, so it prints as "0.33x".
    const double tenths = limit * 10;
    return Fixed(tenths == static_cast<double>(static_cast<long>(tenths)) ? "%.1fx" : "%.2fx", limit);
}

std::string TargetText(const Comparison& c)
{
    switch (c.goal)
    {
    case Goal::TimeAtMost:
        return "time <= " + LimitText(c.limit);
    case Goal::RateAtLeast:
        return "rows/s >= " + LimitText(c.limit);
    case Goal::None:
        break;
    }
    return "-";
}

std::string ResultText(const Comparison& c)
{
    // The order decides which reason is shown: differing results come before the memory limit, and
    // both are reported even for a line without a goal.
    if (!c.mismatch.empty())
        return "FAIL (results differ)";
    if (c.peakLimitKb > 0 && c.peakKb > c.peakLimitKb)
        return "FAIL (memory)";
    if (c.goal == Goal::None)
        return "-";
    return c.Passed() ? "pass" : "FAIL";
}

void PrintRow(std::ostream& out, const std::string& operation, const std::string& tessel, const std::string& bare,
              const std::string& ratio, const std::string& wallRatio, const std::string& target,
              const std::string& result)
{
    char line[256];
    std::snprintf(line, sizeof(line), "%-40s %16s %16s %8s %8s  %-17s %s\n", operation.c_str(), tessel.c_str(),
                  bare.c_str(), ratio.c_str(), wallRatio.c_str(), target.c_str(), result.c_str());
    out << line;
}

std::string TimeText(const Times& t)
{
    return Fixed("%.3f", t.cpu) + " (" + Fixed("%.2f", t.wall) + ")";
}
}  // namespace

Comparison::Comparison(std::string operation, Goal goal, double limit)
    : operation(std::move(operation)), goal(goal), limit(limit)
{
}

void Comparison::Add(const Times& tesselRun, const Times& bareRun)
{
    // The first run is taken as it is, there being no earlier one to compare with. The sides are
    // kept apart, so their best runs may come from different rounds.
    tessel = runs == 0 ? tesselRun : Best(tessel, tesselRun);
    bare = runs == 0 ? bareRun : Best(bare, bareRun);
    ++runs;
}

void Comparison::Disagree(const std::string& what)
{
    // Later differences are dropped; several rounds may report the same one.
    if (mismatch.empty())
        mismatch = what;
}

double Comparison::Ratio(bool wall) const
{
    const double mine = wall ? tessel.wall : tessel.cpu;
    const double theirs = wall ? bare.wall : bare.cpu;
    if (mine <= 0 || theirs <= 0)
        return 0;
    // Both sides handle the same rows, so the ratio of the rates is the inverse of that of the
    // times: Tessel 2 s and bare 1 s give 0.5.
    return goal == Goal::RateAtLeast ? theirs / mine : mine / theirs;
}

bool Comparison::Passed() const
{
    // A peakLimitKb of 0 means that the line has no memory limit.
    if (!mismatch.empty() || (peakLimitKb > 0 && peakKb > peakLimitKb))
        return false;
    switch (goal)
    {
    case Goal::TimeAtMost:
        return Ratio() <= limit;
    case Goal::RateAtLeast:
        return Ratio() >= limit;
    case Goal::None:
        break;
    }
    return true;
}

void PrintTable(const std::vector<Comparison>& comparisons, std::ostream& out)
{
    PrintRow(out, "Operation", "Tessel s", "Bare s", "Ratio", "Wall", "Target", "Result");
    // The numbers of dashes repeat the column widths in PrintRow's format and must change with
    // them.
    PrintRow(out, std::string(40, '-'), std::string(16, '-'), std::string(16, '-'), std::string(8, '-'),
             std::string(8, '-'), std::string(17, '-'), std::string(6, '-'));
    for (const Comparison& c : comparisons)
        PrintRow(out, c.operation, TimeText(c.tessel), TimeText(c.bare), Fixed("%.2fx", c.Ratio()),
                 Fixed("%.2fx", c.Ratio(true)), TargetText(c), ResultText(c));
    out << "\nTimes: CPU seconds of the best run, wall seconds in brackets. Ratio: from CPU times, as judged;\n"
           "Wall: the same ratio from wall times. For InsertMany and the import the ratio is Tessel's rows per\n"
           "second over the bare loop's; for the others Tessel's time over the bare loop's. For the openings of\n"
           "dialogs, \"Tessel\" is the time on the log and \"Bare\" the time on an empty log.\n";
    for (const Comparison& c : comparisons)
    {
        if (!c.mismatch.empty())
            out << c.operation << ": the two sides disagree: " << c.mismatch << "\n";
        if (!c.note.empty())
            out << c.operation << ": " << c.note << "\n";
    }
}
