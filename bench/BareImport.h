// The import of an AAVSO extended file written directly on the SQLite C API.
#pragma once

#include "bench/BareSqlite.h"
#include "bench/BenchData.h"

#include <string>

// Reads the file line by line and stores each record as Tessel's import does,
// in one transaction: the star looked up by name (once per name), the
// duplicate lookup, the insert, and at the end the last chart, comparison and
// check star (with their magnitudes per band) of each star. The rows stored.
long BareImportExtended(BareDb& db, const std::string& path, const std::string& observer, int scope);
