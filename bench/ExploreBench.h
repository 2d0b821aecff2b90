// The light curve an observer explores and the list's CSV export, each beside
// a plain loop: a zoomed redraw, the hover's hit test and the export.
#pragma once

#include "bench/Comparison.h"

// VPlot::Draw of `points` observations zoomed to a quarter of the time axis
// and panned, beside a bare wxDC loop drawing the same points. Needs a display.
Comparison CompareZoomedCurve(int points, int rounds);
// HitTest over `points` drawn points for a row of pointer positions, beside a
// plain nearest-pixel loop; the note gives the time of one hit test (the
// hover's budget is 0.1 ms).
Comparison CompareHoverHitTest(int points, int rounds);
// ObservationCsv of `rows` listed observations, beside a bare writer of the
// same bytes from plain structs; the two outputs must be equal.
Comparison CompareCsvExport(int rows, int rounds);
