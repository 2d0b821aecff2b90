// The light curve's hover and the list's CSV export, each beside a plain loop.
#pragma once

#include "bench/Comparison.h"

// HitTest over `points` drawn points for a row of pointer positions, beside a
// plain nearest-pixel loop; the note gives the time of one hit test (the
// hover's budget is 0.1 ms).
Comparison CompareHoverHitTest(int points, int rounds);
// ObservationCsv of `rows` listed observations, beside a bare writer of the
// same bytes from plain structs; the two outputs must be equal.
Comparison CompareCsvExport(int rows, int rounds);
