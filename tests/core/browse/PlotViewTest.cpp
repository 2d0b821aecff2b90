// Zooming and panning the light curve, and the steps and labels that fit.
#include "browse/PlotMapping.h"
#include "browse/PlotView.h"

#include <gtest/gtest.h>

namespace
{
// Covers the arithmetic behind the light curve view: zooming, panning, choosing steps and ticks,
// converting values to pixels, finding the point under the pointer and reading a picture size. An
// axis is a start, an end and a step, and its start may be the larger number, as on magnitude
// axes. The signed span carries that direction through zooming and panning.
TEST(PlotViewTest, ZoomKeepsTheValueUnderThePointer)
{
    const LightCurveAxis jd{2460000, 2460100, 10};
    const struct
    {
        double factor, fraction, min, max;
        const char* why;
    } cases[] = {
        {0.5, 0.5, 2460025, 2460075, "halves around the middle"},
        {0.5, 0.0, 2460000, 2460050, "around the left end"},
        {0.5, 0.8, 2460040, 2460090, "around a point right of the middle"},
        {2.0, 0.5, 2459950, 2460150, "out"},
        {1e-9, 0.5, 2460050 - SmallestTimeSpan / 2, 2460050 + SmallestTimeSpan / 2, "no closer than a minute"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        // The value under the pointer stays fixed and the new span is laid around it. For factor
        // 0.5 at fraction 0.8 that value is 2460080 and the span 50, so the start is 2460080 - 0.8
        // * 50 = 2460040.
        const LightCurveAxis zoomed = ZoomAxis(jd, c.factor, c.fraction, SmallestTimeSpan);
        EXPECT_NEAR(zoomed.min, c.min, 1e-6);
        EXPECT_NEAR(zoomed.max, c.max, 1e-6);
        EXPECT_NEAR(AxisValueAt(zoomed, c.fraction), AxisValueAt(jd, c.fraction), 1e-6);
        EXPECT_GT(zoomed.step, 0);
    }

    // A magnitude axis runs from the faint end up: zooming keeps its direction.
    const LightCurveAxis magnitude{14, 8, 1};
    // The span is -6 and the value at a quarter is 12.5. Halved to -3, the axis starts at 12.5 +
    // 0.75 = 13.25 and ends at 10.25.
    const LightCurveAxis closer = ZoomAxis(magnitude, 0.5, 0.25, SmallestMagnitudeSpan);
    EXPECT_DOUBLE_EQ(closer.min, 13.25);
    EXPECT_DOUBLE_EQ(closer.max, 10.25);
    EXPECT_DOUBLE_EQ(closer.step, 0.5);
}

TEST(PlotViewTest, StepTicksIncludeZeroAndTheEnds)
{
    using V = std::vector<double>;
    const struct
    {
        LightCurveAxis axis;
        V ticks;
    } cases[] = {
        {{-0.25, 1.25, 0.5}, V{0, 0.5, 1.0}},
        {{0, 1, 0.25}, V{0, 0.25, 0.5, 0.75, 1.0}},
        {{14.5, 8.2, 2}, V{14, 12, 10}},  // a magnitude axis: the faint end first
        {{0, 1, 0}, V{}},
        {{0, 1e6, 1}, V{}},  // too many to draw
    };
    for (const auto& c : cases)
    {
        // Ticks are multiples of the step inside the axis, not offsets from its start: from 14.5
        // to 8.2 by 2 they are 14, 12 and 10, as 8 lies past the end.
        const V ticks = StepTicks(c.axis);
        // The sizes must agree before the loop, which indexes the expected ticks by the count of
        // the actual ones.
        ASSERT_EQ(ticks.size(), c.ticks.size()) << c.axis.min;
        for (size_t i = 0; i < ticks.size(); ++i)
            EXPECT_NEAR(ticks[i], c.ticks[i], 1e-12);
    }
}

TEST(PlotViewTest, PanMovesBothEnds)
{
    const LightCurveAxis jd{100, 200, 20};
    // The shift is a fraction of the signed span: 0.1 * 100 moves both ends by 10, and below -0.5
    // * -6 moves them by +3. The step is kept.
    const LightCurveAxis right = PanAxis(jd, 0.1);
    EXPECT_DOUBLE_EQ(right.min, 110);
    EXPECT_DOUBLE_EQ(right.max, 210);
    EXPECT_DOUBLE_EQ(right.step, 20);
    const LightCurveAxis down = PanAxis({14, 8, 1}, -0.5);  // towards the faint end
    EXPECT_DOUBLE_EQ(down.min, 17);
    EXPECT_DOUBLE_EQ(down.max, 11);
}

TEST(PlotViewTest, StepsAndLabelDecimals)
{
    const struct
    {
        double span;
        double step;
        int decimals;
    } cases[] = {
        {100, 20, 0}, {60, 10, 0}, {7, 2, 0}, {3, 0.5, 1}, {0.3, 0.05, 2}, {0.6, 0.1, 1}, {0.01, 0.002, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.span);
        // The span is divided by six and raised to the next 1, 2 or 5 times a power of ten: 100 /
        // 6 = 16.7 gives 20, and 7 / 6 = 1.17 gives 2.
        EXPECT_DOUBLE_EQ(NiceStep(c.span, 6), c.step);
        EXPECT_EQ(LabelDecimals(c.step), c.decimals);
    }
    // An empty span still gets a usable step of 1.
    EXPECT_DOUBLE_EQ(NiceStep(0, 6), 1);
}

TEST(PlotViewTest, HitTestFindsTheNearestDrawnPoint)
{
    PlotMapping mapping;
    mapping.view = {{0, 100, 10}, {10, 0, 1}};
    mapping.area = {50, 20, 100, 100};  // one pixel a unit on both axes
    EXPECT_EQ(mapping.ColumnOf(0), 50);
    // The area is 100 rows from 20, so its last row is 20 + 100 - 1 = 119. Value 0 therefore lands
    // on 19, one row above it.
    EXPECT_EQ(mapping.RowOf(10), 119);  // the faint end on the bottom row
    EXPECT_EQ(mapping.RowOf(0), 19);
    EXPECT_DOUBLE_EQ(mapping.XFractionOf(75), 0.25);
    EXPECT_TRUE(mapping.Contains(50, 20));
    // The right edge is exclusive: columns 50 to 149 belong to the area.
    EXPECT_FALSE(mapping.Contains(150, 20));

    std::vector<VPlotData> points = {
        {40, 5, 0, 'v'},
        {43, 5, 0, 'V'},
        {60, 2, 0, 'v'},
    };
    const int row = mapping.RowOf(5);
    const struct
    {
        int column, row;
        // Only points with one of these marks can be hit, and upper and lower case differ. An
        // empty text lets each point be hit.
        const char* marks;
        int expected;
        const char* why;
    } cases[] = {
        {mapping.ColumnOf(40), row, "", 0, "on a point"},
        {mapping.ColumnOf(42), row, "", 1, "nearer the second"},
        {mapping.ColumnOf(42), row, "v", 0, "the second is not drawn"},
        {mapping.ColumnOf(50), row, "", -1, "too far from both"},
        {mapping.ColumnOf(60), mapping.RowOf(2) + 4, "", 2, "within the radius below"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.why);
        // The radius of 4 pixels is inclusive, as the last case is exactly 4 rows away. Column 50
        // is 7 and 10 pixels from its neighbours, so it gives -1.
        EXPECT_EQ(HitTest(points, mapping, c.marks, c.column, c.row, 4), c.expected);
    }
}
}  // namespace

namespace
{
TEST(PlotViewTest, PictureSizes)
{
    const struct
    {
        const char* text;
        bool ok;
        int width, height;
    } cases[] = {
        {"800 x 600", true, 800, 600}, {"1920X1080", true, 1920, 1080}, {" 50 x 50 ", true, 50, 50},
        {"49 x 600", false, 0, 0},     {"800 x", false, 0, 0},          {"800 x 600 x 2", false, 0, 0},
        {"800 * 600", false, 0, 0},    {"20000 x 600", false, 0, 0},
    };
    for (const auto& c : cases)
    {
        // A refused text must leave both numbers at zero, even when they could be read, as with
        // "49 x 600". The accepted sizes include 50, while 49 and 20000 are out of range.
        int width = 0, height = 0;
        EXPECT_EQ(ParsePictureSize(c.text, width, height), c.ok) << c.text;
        EXPECT_EQ(width, c.width) << c.text;
        EXPECT_EQ(height, c.height) << c.text;
    }
}
}  // namespace
