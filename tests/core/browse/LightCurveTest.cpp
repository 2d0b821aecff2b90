// Light-curve points, marks and axes, and the plot's arithmetic.
#include "browse/LightCurve.h"
#include "browse/PlotLayout.h"
#include "browse/PlotScale.h"

#include <gtest/gtest.h>

namespace
{
// Builds a CCD observation whose time and magnitude are fixed, so that the band and the fainter
// flag alone decide the symbol and the mark.
Observation Photometry(const wxString& band, bool fainter = false)
{
    Observation o;
    o.type = OBS_CCD;
    o.colour = band;
    o.fainter = fainter;
    o.jd = 2456300.5;
    o.magnitude = 11.2;
    return o;
}

TEST(LightCurveTest, PointsOfVisualEstimatesAndPhotometry)
{
    Observation visual;
    visual.type = OBS_VISUAL;
    visual.jd = 2456301.25;
    visual.magnitude = 9.5;
    // x is the JD and y the magnitude. The mark is the letter that the filters go by, the symbol
    // class decides how the point is drawn, and the two are chosen separately.
    const VPlotData estimate = LightCurvePoint(visual);
    EXPECT_EQ(estimate.x, 2456301.25);
    EXPECT_EQ(estimate.y, 9.5);
    EXPECT_EQ(estimate.symbolClass, SYMBOL_OTHER);
    EXPECT_EQ(estimate.mark, 'v');
    EXPECT_EQ(estimate.error, 0);
    EXPECT_FALSE(estimate.uncertain);
    visual.uncertain = true;
    visual.magnitudeError = 0.15;
    EXPECT_TRUE(LightCurvePoint(visual).uncertain);
    EXPECT_DOUBLE_EQ(LightCurvePoint(visual).error, 0.15);
    // For a visual estimate the flag changes both mark and symbol class. For photometry, checked
    // at the end of this test, the class changes but the mark stays that of the band.
    visual.fainter = true;
    EXPECT_EQ(LightCurvePoint(visual).mark, '<');
    EXPECT_EQ(LightCurvePoint(visual).symbolClass, SYMBOL_FAINTER);

    // Case matters: "B" and "b" share a symbol class but have their own marks. Rc and Ic count as
    // R and I. "TB" has the mark of "b" but not its symbol, and a band that is empty or not known
    // falls back to 'v', the mark of visual estimates.
    const struct
    {
        const char* band;
        int symbolClass;
        char mark;
    } bands[] = {
        {"U", SYMBOL_U, 'U'},  {"B", SYMBOL_B, 'B'},   {"b", SYMBOL_B, 'b'},   {"V", SYMBOL_V, 'V'},
        {"g", SYMBOL_V, 'g'},  {"z", SYMBOL_V, 'z'},   {"R", SYMBOL_R, 'R'},   {"Rc", SYMBOL_R, 'R'},
        {"r", SYMBOL_R, 'r'},  {"I", SYMBOL_IR, 'I'},  {"Ic", SYMBOL_IR, 'I'}, {"J", SYMBOL_IR, 'J'},
        {"H", SYMBOL_IR, 'H'}, {"K", SYMBOL_IR, 'K'},
        // Bands whose first letter has no box on the options page.
        {"CV", SYMBOL_V, 'V'}, {"CR", SYMBOL_R, 'R'},  {"TG", SYMBOL_OTHER, 'g'}, {"TB", SYMBOL_OTHER, 'b'},
        {"TR", SYMBOL_OTHER, 'r'}, {"Z", SYMBOL_OTHER, 'z'}, {"SZ", SYMBOL_OTHER, 'v'}, {"", SYMBOL_OTHER, 'v'},
    };
    const wxString pageMarks = "v<rgbUBVRIJHKz";
    for (const auto& b : bands)
    {
        SCOPED_TRACE(b.band);
        // Checks the mark as well as the class, since a mark missing from pageMarks would leave
        // the point with no box to turn it on.
        const VPlotData point = LightCurvePoint(Photometry(b.band));
        EXPECT_EQ(point.symbolClass, b.symbolClass);
        EXPECT_EQ(point.mark, b.mark);
        EXPECT_NE(pageMarks.Find(point.mark), wxNOT_FOUND);  // some box of the page shows it
    }
    EXPECT_EQ(LightCurvePoint(Photometry("V", true)).symbolClass, SYMBOL_FAINTER);
    EXPECT_EQ(LightCurvePoint(Photometry("V", true)).mark, 'V');
}

TEST(LightCurveTest, AxesOfASingleObservationAndOfAWideOne)
{
    ObservationList one;
    Observation o;
    o.jd = 2456300;
    o.magnitude = 10;
    one.push_back(o);
    // One observation has no extent, so the axes are widened around it: 50 days to each side of
    // 2456300 and 2 magnitudes to each side of 10.
    const LightCurveAxes single = ChooseLightCurveAxes(one);
    EXPECT_DOUBLE_EQ(single.jd.min, 2456250);
    EXPECT_DOUBLE_EQ(single.jd.max, 2456350);
    EXPECT_DOUBLE_EQ(single.jd.step, 20);
    EXPECT_DOUBLE_EQ(single.magnitude.min, 12);  // the faint end at the bottom
    EXPECT_DOUBLE_EQ(single.magnitude.max, 8);
    EXPECT_DOUBLE_EQ(single.magnitude.step, 1);

    // The list now spans 3000 days and magnitudes 3 to 10. The margins are 25 days and half a
    // magnitude, giving 10.5 to 2.5, and the magnitude step grows from 1 to 2 as the axis goes
    // from 4 to 8 magnitudes.
    o.jd = 2459300;
    o.magnitude = 3;
    one.push_back(o);
    const LightCurveAxes wide = ChooseLightCurveAxes(one);
    EXPECT_DOUBLE_EQ(wide.jd.min, 2456275);
    EXPECT_DOUBLE_EQ(wide.jd.max, 2459325);
    EXPECT_DOUBLE_EQ(wide.magnitude.min, 10.5);
    EXPECT_DOUBLE_EQ(wide.magnitude.max, 2.5);
    EXPECT_DOUBLE_EQ(wide.magnitude.step, 2);
}

TEST(LightCurveTest, JdTickSteps)
{
    // The step grows with the range so that the number of intervals stays readable, here from 4.7
    // (700 days by 150) to 6.1 (3050 by 500).
    const struct
    {
        double days, step;
    } cases[] = {{100, 20}, {150, 25}, {260, 50}, {400, 75}, {549, 100}, {700, 150}, {960, 200}, {3050, 500}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(JdTickStep(c.days), c.step) << c.days;
}

TEST(PlotScaleTest, TickValues)
{
    // Ticks are multiples of the step, not counted from the end of the axis: from 12.5 down to 7.5
    // they are 12 to 8. A min above max is the normal case for magnitudes and is walked downwards.
    EXPECT_EQ(TickValues(12.5, 7.5, 1), (std::vector<double>{12, 11, 10, 9, 8}));
    EXPECT_EQ(TickValues(100, 170, 20), (std::vector<double>{120, 140, 160}));  // none at an ascending min
    EXPECT_EQ(TickValues(12, 8, 2), (std::vector<double>{12, 10}));               // a descending min gets one
    EXPECT_TRUE(TickValues(0, 10, 0).empty());                                    // no step: no endless loop
    EXPECT_TRUE(TickValues(0, 10, -1).empty());
}

TEST(PlotScaleTest, BrighterIsHigherAndLaterIsFurtherRight)
{
    const PlotLayout layout = LayOutPlot(420, 240, 1, {5, 30, 40, 5});
    // A value becomes an offset from the min end of the axis, and the layout turns this into a
    // pixel row. Rows are counted from the top, so offset 0 is the bottom row and fainter
    // magnitudes have the larger numbers.
    const auto row = [&](double magnitude) {
        return layout.RowOf(ValueToOffset(magnitude, 12, 8, layout.area.height));
    };
    EXPECT_GT(row(12), row(8));
    EXPECT_EQ(row(12), layout.area.y + layout.area.height - 1);  // min on the bottom row
    // The offset of max is the full height, one more than the last row inside the area.
    EXPECT_EQ(row(8), layout.area.y - 1);                        // max one above the top
    const auto column = [&](double jd) { return layout.ColumnOf(ValueToOffset(jd, 100, 200, layout.area.width)); };
    EXPECT_LT(column(120), column(180));
    // With min equal to max there is nothing to divide by, so the offset is 0.
    EXPECT_EQ(ValueToOffset(5, 3, 3, 100), 0);  // an axis without extent
}

TEST(PlotScaleTest, AxisLabelsThatWouldOverlapAreLeftOut)
{
    // Centred on their ticks; the last, kept inside the band, would cover
    // the one before, so it is left out, not drawn over it.
    EXPECT_EQ(HorizontalLabelLefts({100, 180, 260, 290}, {60, 60, 60, 60}, 300, 5),
              (std::vector<int>{70, 150, 230, -1}));
    // The last label, centred on 280, would run from 250 to 310. It is moved to 240 to end at 300,
    // and as the one before ends at 210, it stays.
    EXPECT_EQ(HorizontalLabelLefts({100, 180, 280}, {60, 60, 60}, 300, 5), (std::vector<int>{70, 150, 240}));
    EXPECT_EQ(HorizontalLabelLefts({100, 170}, {60, 60}, 300, 5), (std::vector<int>{70, 140}));
    // The first label ends at 130 and the second would begin at 134, closer than the gap of 5, so
    // it gets -1. In the line above it begins at 140 and is kept.
    EXPECT_EQ(HorizontalLabelLefts({100, 164}, {60, 60}, 300, 5), (std::vector<int>{70, -1}));
}

TEST(PlotScaleTest, LayoutAndBands)
{
    // The top and right sides get the margin of 5 whatever the flags say. At the bottom and left
    // the first flag adds the size given, 12 or 40, and the second adds another 5 and the 10.
    EXPECT_EQ(AxisBandSize(SIDE_TOP, true, true, 12, 5, 10), 5);
    EXPECT_EQ(AxisBandSize(SIDE_RIGHT, true, true, 40, 5, 10), 5);
    EXPECT_EQ(AxisBandSize(SIDE_BOTTOM, true, true, 12, 5, 10), 5 + 12 + 5 + 10);
    EXPECT_EQ(AxisBandSize(SIDE_LEFT, true, false, 40, 5, 10), 45);
    EXPECT_EQ(AxisBandSize(SIDE_LEFT, false, false, 40, 5, 10), 5);

    // The second band size is the bottom one and the third the left one, and the border of 1
    // counts on both sides. The bands meet the plot area without a gap: the left one ends at 1 +
    // 45 = 46, where the area begins, and the bottom one starts at 207, which is 6 + 201.
    const PlotLayout layout = LayOutPlot(420, 240, 1, {5, 32, 45, 5});
    EXPECT_EQ(layout.area.x, 46);
    EXPECT_EQ(layout.area.y, 6);
    EXPECT_EQ(layout.area.width, 420 - 2 - 45 - 5);
    EXPECT_EQ(layout.area.height, 240 - 2 - 5 - 32);
    EXPECT_EQ(layout.xBand.y, 240 - 1 - 32);
    EXPECT_EQ(layout.xBand.height, 32);
    EXPECT_EQ(layout.yBand.x, 1);
    EXPECT_EQ(layout.yBand.width, 45);
}
}  // namespace
