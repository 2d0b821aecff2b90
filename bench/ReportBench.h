// Writing the AAVSO extended report of size.observations CCD observations,
// beside a bare C++ writer of the same bytes.
#pragma once

#include "bench/Comparisons.h"

// Both sides write into files of the world; the files must be equal.
Comparison CompareReportWrite(const BenchContext& context);
