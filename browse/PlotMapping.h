// Where values land on a plot's area and which point lies under the pointer.
#pragma once

#include "browse/PlotLayout.h"
#include "browse/PlotView.h"
#include "browse/VPlotData.h"

#include <wx/string.h>

#include <vector>

// The view drawn into the plot area: x from the area's left column, y from
// its bottom row.
struct PlotMapping
{
    PlotView view;
    PlotRect area;

    int ColumnOf(double x) const;
    int RowOf(double y) const;
    // The fraction of the way across the area from the left and up from the
    // bottom of a pixel, as AxisValueAt takes it.
    double XFractionOf(int column) const;
    double YFractionOf(int row) const;
    bool Contains(int column, int row) const;
};

// Whether the band filter draws a point: an empty filter draws every point.
bool PassesBandFilter(const VPlotData& point, const wxString& marks);

// The index of the drawn point nearest to the pixel (column, row), no
// farther than `radius` pixels in each direction; -1 when none is.
int HitTest(const std::vector<VPlotData>& points, const PlotMapping& mapping, const wxString& marks, int column,
            int row, int radius);
