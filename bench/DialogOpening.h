// Opening the browser and the report dialog on the benchmark's log, beside
// opening them on an empty log: an opening must not grow with the log.
#pragma once

#include "bench/Comparisons.h"

#include <vector>

// Each dialog's construction and showing on the log (as "Tessel") and on an
// empty database (as "bare"). Needs a display.
std::vector<Comparison> CompareDialogOpening(const BenchContext& context);
