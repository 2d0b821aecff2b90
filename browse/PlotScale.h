// The arithmetic of a plot axis: its tick values and where a value lies.
#pragma once

#include <vector>

// The tick values of an axis from `min` to `max` (max may be the smaller)
// with `step` between them: counting from the multiple of the step at or
// next to min (towards zero), the ticks that lie strictly inside an
// ascending axis, or from that multiple on down to max for a descending one.
// A step that is not positive gives no ticks.
std::vector<double> TickValues(double min, double max, double step);

// The offset in pixels of `value` along an axis of `length` pixels whose
// ends are min (offset 0) and max (offset length); 0 for an axis without extent.
int ValueToOffset(double value, double min, double max, int length);
