// The browser's work at scale: listing memory, sorting and drawing a light curve.
#pragma once

#include "bench/Comparisons.h"

#include <ostream>

// The memory of the "All observations" list: heap bytes and resident bytes
// per listed observation, and what the same rows cost as Observation records.
// The target: 200 bytes per row beside the UTF-8 bytes of the distinct texts.
struct ListMemory
{
    std::string label;  // of the data set
    long rows = 0;
    double heapPerRow = 0;
    double residentPerRow = 0;
    double recordsPerRow = 0;    // a std::vector<Observation> of the rows
    double textBytesPerRow = 0;  // the UTF-8 bytes of the distinct texts, per row
    long peakKb = 0;             // the process's peak (VmHWM) while querying
    double perRow = 200;

    double Limit() const { return perRow + textBytesPerRow; }
    bool Passed() const { return rows > 0 && heapPerRow <= Limit() && residentPerRow <= Limit(); }
    void Print(std::ostream& out) const;
};

ListMemory MeasureListMemory(const BenchContext& context);

// ObservationList::Sort of the "All observations" list by each key, beside a
// std::stable_sort of indices into the bare loop's plain structs with the same
// comparison; both orders must be the same, row for row.
std::vector<Comparison> CompareSorts(const BenchContext& context);

// VPlot::Draw of a light curve of `points` observations into a 420 x 240
// memory DC, beside a bare wxDC loop drawing the same points. Needs a display.
// A `zoom` below 1 shows that part of the time axis, panned off its middle.
Comparison CompareLightCurveDrawing(int points, int rounds, double zoom = 1);
