// Where values land on a plot's area and which point lies under the pointer.
#include "browse/PlotMapping.h"

#include "browse/PlotScale.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

// The axis's max end gives offset `width`, one column past the last one Contains accepts; RowOf
// likewise puts the max end one row above the area.
int PlotMapping::ColumnOf(double x) const
{
    return area.x + ValueToOffset(x, view.x.min, view.x.max, area.width);
}

int PlotMapping::RowOf(double y) const
{
    return area.y + area.height - ValueToOffset(y, view.y.min, view.y.max, area.height) - 1;
}

// The inverse of ColumnOf, apart from rounding. An area without width answers with the middle,
// which avoids a division by zero.
double PlotMapping::XFractionOf(int column) const
{
    return area.width > 0 ? static_cast<double>(column - area.x) / area.width : 0.5;
}

double PlotMapping::YFractionOf(int row) const
{
    return area.height > 0 ? static_cast<double>(area.y + area.height - 1 - row) / area.height : 0.5;
}

bool PlotMapping::Contains(int column, int row) const
{
    return column >= area.x && column < area.x + area.width && row >= area.y && row < area.y + area.height;
}

// `marks` is a set of characters, one for each band shown, and the order in it does not matter.
bool PassesBandFilter(const VPlotData& point, const wxString& marks)
{
    return marks.empty() || marks.Find(static_cast<wxUniChar>(point.mark)) != wxNOT_FOUND;
}

int HitTest(const std::vector<VPlotData>& points, const PlotMapping& mapping, const wxString& marks, int column,
            int row, int radius)
{
    if (mapping.area.width <= 0 || mapping.area.height <= 0)
        return -1;
    // A window of values a pixel wider than the radius passes the few points
    // worth placing exactly.
    const PlotView& view = mapping.view;
    // Turning the pointer's surroundings into values once lets the loop reject most points by
    // plain comparison. The extra pixel allows for the rounding in ColumnOf and RowOf.
    const double x0 = AxisValueAt(view.x, mapping.XFractionOf(column - radius - 1));
    const double x1 = AxisValueAt(view.x, mapping.XFractionOf(column + radius + 1));
    const double y0 = AxisValueAt(view.y, mapping.YFractionOf(row - radius - 1));
    const double y1 = AxisValueAt(view.y, mapping.YFractionOf(row + radius + 1));
    // Either axis may run downwards, and rows grow downwards while values are counted from the
    // bottom, so which of the two ends is smaller is not known beforehand.
    const double xLow = std::min(x0, x1), xHigh = std::max(x0, x1);
    const double yLow = std::min(y0, y1), yHigh = std::max(y0, y1);
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (size_t i = 0; i < points.size(); ++i)
    {
        const VPlotData& point = points[i];
        if (point.x < xLow || point.x > xHigh || point.y < yLow || point.y > yHigh)
            continue;
        const int dx = mapping.ColumnOf(point.x) - column;
        const int dy = mapping.RowOf(point.y) - row;
        // The reach is a square, not a circle: with radius 5 a point 5 columns and 5 rows away
        // still counts, at squared distance 50, but loses to one at 5 and 0 with 25.
        if (std::abs(dx) > radius || std::abs(dy) > radius || !PassesBandFilter(point, marks))
            continue;
        const long distance = static_cast<long>(dx) * dx + static_cast<long>(dy) * dy;
        // The strict comparison lets the earliest point win among equally near ones.
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}
