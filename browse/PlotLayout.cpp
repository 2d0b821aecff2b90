// Where the parts of a plot go.
#include "browse/PlotLayout.h"

#include <algorithm>

// Each band lies inside the frame. For width 400, border 2, left 40 and right 8, the area starts
// at column 42 and is 348 wide. Nothing is clamped, so a plot smaller than its bands gets a
// negative size, which HitTest turns away.
PlotLayout LayOutPlot(int width, int height, int border, const PlotBands& bands)
{
    PlotLayout layout;
    layout.area = {border + bands.left, border + bands.top, width - 2 * border - bands.left - bands.right,
                   height - 2 * border - bands.top - bands.bottom};
    layout.xBand = {layout.area.x, height - border - bands.bottom, layout.area.width, bands.bottom};
    layout.yBand = {border, layout.area.y, bands.left, layout.area.height};
    return layout;
}

// With labels 12 high, a gap of 3 and ticks of 4, the band below is 3 + 12 + 3 + 4 = 22.
int AxisBandSize(int side, bool labels, bool ticks, int labelExtent, int gap, int tickLength)
{
    int size = 0;
    if (side == SIDE_BOTTOM || side == SIDE_LEFT)
    {
        if (labels)
            size = gap + labelExtent;
        if (ticks)
            size += gap + tickLength;
    }
    return size == 0 ? gap : size;
}

std::vector<int> HorizontalLabelLefts(const std::vector<int>& centres, const std::vector<int>& widths, int right,
                                      int gap)
{
    std::vector<int> lefts;
    bool any = false;
    int end = 0;  // the right end of the last label drawn
    for (size_t i = 0; i < centres.size() && i < widths.size(); ++i)
    {
        // A label 20 wide centred on 95 in a band ending at 100 starts at 80 instead of 85.
        const int left = std::min(centres[i] - widths[i] / 2, right - widths[i]);
        if (any && left < end + gap)
        {
            // The -1 keeps the result in step with the ticks. A skipped label does not move `end`,
            // so the next one is measured from the last label really drawn.
            lefts.push_back(-1);
            continue;
        }
        lefts.push_back(left);
        end = left + widths[i];
        any = true;
    }
    return lefts;
}
