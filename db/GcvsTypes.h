// The GCVS variability types offered in the star dialog and the filter.
#pragma once

#include <cstddef>

struct GcvsType
{
    const char* code;
    const char* description;  // short English note for developers; never shown
};

// The 99 types in their stored order (the star dialog lists them so; the
// filter sorts them).
extern const GcvsType GcvsTypes[99];
inline constexpr std::size_t GcvsTypeCount = sizeof(GcvsTypes) / sizeof(GcvsTypes[0]);
