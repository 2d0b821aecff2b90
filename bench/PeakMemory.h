// The resident memory of the process, and its peak since a chosen moment (Linux).
#pragma once

#include <fstream>
#include <string>

namespace peakmemory
{
// A field of /proc/self/status in kB ("VmRSS", "VmHWM"); 0 when unknown.
inline long StatusKb(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    return 0;
}

// Starts measuring the peak again from the present resident size.
inline void Reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
}  // namespace peakmemory
