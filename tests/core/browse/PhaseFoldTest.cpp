// Folding a light curve on a star's elements.
#include "browse/PhaseFold.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Folds observation times on a star's epoch and period, repeats the points over a phase range
// wider than one cycle, and places the marks for minima. PhaseOf gives a phase from 0 up to 1,
// FoldPoints copies each point wherever its phase falls in the range, and MinimumPhases lists the
// whole phases in it.
TEST(PhaseFoldTest, PhaseOfAMoment)
{
    // The epoch comes first, then the period in days. Dates before the epoch wrap upwards: 3.9
    // periods earlier gives -3.9 - (-4) = 0.1.
    const LightElements algol{2445641.5135, 2.8673043};
    const struct
    {
        double jd, phase;
    } cases[] = {
        {2445641.5135, 0}, {2445641.5135 + 2.8673043 * 1000.25, 0.25}, {2445641.5135 - 2.8673043 * 0.5, 0.5},
        {2445641.5135 - 2.8673043 * 3.9, 0.1},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(PhaseOf(c.jd, algol), c.phase, 1e-7) << c.jd;
}

TEST(PhaseFoldTest, PointsRepeatOverTheRange)
{
    const LightElements elements{100, 10};
    VPlotData early(101, 9.0, 2, 'V');  // phase 0.1
    // The source is carried into each copy, so a folded point can be traced back to its original.
    early.source = 0;
    VPlotData late(109, 8.0, 0, 'v');  // phase 0.9
    late.source = 1;
    const std::vector<VPlotData> points{early, late};

    const std::vector<VPlotData> folded = FoldPoints(points, elements, PhaseRange());
    std::vector<std::pair<int, double>> got;
    for (const VPlotData& p : folded)
        got.emplace_back(p.source, p.x);
    // Sorting by source, then phase, makes the comparison independent of the order in which copies
    // are produced.
    std::sort(got.begin(), got.end());
    ASSERT_EQ(got.size(), 4u);
    // -0.25 to 1.25: 0.1 and 1.1; -0.1 and 0.9.
    EXPECT_EQ(got[0].first, 0);
    EXPECT_NEAR(got[0].second, 0.1, 1e-9);
    EXPECT_NEAR(got[1].second, 1.1, 1e-9);
    EXPECT_NEAR(got[2].second, -0.1, 1e-9);
    EXPECT_NEAR(got[3].second, 0.9, 1e-9);
    EXPECT_EQ(folded[0].y, 9.0);
    EXPECT_EQ(folded[0].mark, 'V');

    EXPECT_EQ(FoldPoints(points, elements, PhaseRange{0, 1}).size(), 2u);
    // A zero period, a reversed range and one eleven cycles wide each give no points.
    EXPECT_TRUE(FoldPoints(points, LightElements{100, 0}, PhaseRange()).empty());
    EXPECT_TRUE(FoldPoints(points, elements, PhaseRange{1, 0}).empty());
    EXPECT_TRUE(FoldPoints(points, elements, PhaseRange{0, 11}).empty());
}

TEST(PhaseFoldTest, MinimaMarkedForEclipsingStarsOnly)
{
    const struct
    {
        const char* type;
        PhaseRange range;
        // Both ends of the range count, so -2 to -1 yields two minima, while 0.1 to 0.9 contains
        // no whole phase.
        std::vector<double> phases;
    } cases[] = {
        {"EA/SD", PhaseRange(), {0, 1}},
        {"EW", {-1.5, 2.5}, {-1, 0, 1, 2}},
        {"EB", {0.1, 0.9}, {}},
        {"EA", {-2, -1}, {-2, -1}},
        {"M", PhaseRange(), {}},
        {"SR", {-1.5, 2.5}, {}},
        {"", PhaseRange(), {}},
        {"EA", {1, 0}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MinimumPhases(c.type, c.range), c.phases) << c.type << " " << c.range.from << ".." << c.range.to;
}
}  // namespace
