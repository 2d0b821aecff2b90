// Where the parts of a plot go: the plot area between the axis bands.
#pragma once

#include <vector>

struct PlotRect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The four bands around the plot area, as thick as the axes ask.
struct PlotBands
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

struct PlotLayout
{
    PlotRect area;   // where the points go
    PlotRect xBand;  // the horizontal axis, below the area
    PlotRect yBand;  // the vertical axis, left of the area

    // The row of a vertical offset: offset 0 on the area's bottom row.
    int RowOf(int offset) const { return area.y + area.height - offset - 1; }
    // The column of a horizontal offset.
    int ColumnOf(int offset) const { return area.x + offset; }
};

// The layout of a W x H plot with a frame `border` pixels wide.
PlotLayout LayOutPlot(int width, int height, int border, const PlotBands& bands);

// Sides of a plot area, as the axes are asked for their band thickness.
enum PlotSide
{
    SIDE_TOP = 0,
    SIDE_BOTTOM = 1,
    SIDE_LEFT = 2,
    SIDE_RIGHT = 3
};

// The thickness an axis needs on a side: the bands below and left carry the
// labels (`labelExtent` is the largest label's height or width) and the tick
// marks, each a gap away; the other sides, and a band left empty, are the
// gap alone.
int AxisBandSize(int side, bool labels, bool ticks, int labelExtent, int gap, int tickLength);

// The left ends of the labels of a horizontal axis, each centred on its tick
// (`centres`) with its width, a label at the right end kept inside the band
// that ends at `right`; -1 for a label that would come closer than `gap` to
// the one drawn before it (the date of a tick near the end, shifted in).
std::vector<int> HorizontalLabelLefts(const std::vector<int>& centres, const std::vector<int>& widths, int right,
                                      int gap);
