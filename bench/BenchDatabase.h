// Builds the benchmark's database: the catalogue, the instruments, the star
// data and the observations.
#pragma once

#include "bench/BareLoops.h"
#include "bench/BenchData.h"

// Lets Tessel create tessel.db (tables, indexes, prefs) where the world keeps
// it, then fills it quickly through the C API. Returns the settings of
// Tessel's connection, for the bare loops.
SqliteSettings BuildDatabase(const BenchSize& size, const std::string& path);
