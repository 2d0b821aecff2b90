// The shipped star elements: the fields of a line, and the whole list of the archive.
#include "db/StarElements.h"

#include "support/TestEnv.h"

#include <gtest/gtest.h>

#include <cmath>

// Checks the reading of star element lines, whose fields are separated by "|", and the lookup of
// stars by name in the shipped list. The first test parses literal lines and asks the result for
// its faintest magnitude, its range and whether it has light elements. The archive test goes
// through the whole list and the Find functions.
TEST(StarElementsTest, LinesGiveTheirFields)
{
    struct Case
    {
        const char* line;
        bool position;
        double maximum, minimum, amplitude, epoch, period;
        bool maximumIsLimit, minimumIsLimit;
    };
    // NaN marks a magnitude or amplitude that is not given; a missing epoch or period is 0
    // instead.
    const double n = NAN;
    // A value in parentheses in the minimum's place is an amplitude, so "(0.80)" leaves the
    // minimum unset. "<" or ">" sets the limit flag and the number is kept, as 14.0 for "<14.0".
    const Case cases[] = {
        {"R CAR|143.06083|-62.78888|3.9|10.5|V|2457040.|305.6|H", true, 3.9, 10.5, n, 2457040, 305.6, false, false},
        {"SX AND|23.40823|46.52267|8.7|<14.0|V|2453208.|332.8|G", true, 8.7, 14.0, n, 2453208, 332.8, false, true},
        {"X CAS|1.0|2.0|>13.8|(0.80)|p|||G", true, 13.8, n, 0.8, 0, 0, true, false},
        {"RZ AND|347.37517|53.04439|9.43||V|||H", true, 9.43, n, n, 0, 0, false, false},
        {"GZ AND||||||||h", false, n, n, n, 0, 0, false, false},
    };
    for (const Case& c : cases)
    {
        StarElements e;
        ASSERT_TRUE(ParseStarElements(c.line, e)) << c.line;
        EXPECT_EQ(e.hasPosition, c.position) << c.line;
        // NaN is not equal even to itself, so two missing values need a test of their own.
        auto same = [](double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; };
        EXPECT_TRUE(same(e.maximum, c.maximum)) << c.line << " max " << e.maximum;
        EXPECT_TRUE(same(e.minimum, c.minimum)) << c.line << " min " << e.minimum;
        EXPECT_TRUE(same(e.amplitude, c.amplitude)) << c.line << " amplitude " << e.amplitude;
        EXPECT_EQ(e.epoch, c.epoch) << c.line;
        EXPECT_EQ(e.period, c.period) << c.line;
        EXPECT_EQ(e.maximumIsLimit, c.maximumIsLimit) << c.line;
        EXPECT_EQ(e.minimumIsLimit, c.minimumIsLimit) << c.line;
    }
    StarElements e;
    // Lines that begin with ";" and lines with too few fields, here three, are refused.
    EXPECT_FALSE(ParseStarElements("; a comment", e));
    EXPECT_FALSE(ParseStarElements(";Count:3", e));
    EXPECT_FALSE(ParseStarElements("R CAR|143.0|-62.7", e));
    ASSERT_TRUE(ParseStarElements("X CAS|1.0|2.0|13.0|(0.80)|p|||G", e));
    // No minimum is given, so it follows from the maximum and the amplitude: 13.0 + 0.80 = 13.8.
    EXPECT_DOUBLE_EQ(e.Faintest(), 13.8);
    double bright = 0, faint = 0;
    EXPECT_TRUE(e.Range(bright, faint));
    EXPECT_FALSE(e.HasLightElements());
    // An uncertain period in parentheses; a limit counts as its value in the range.
    ASSERT_TRUE(ParseStarElements("V1147 CEN|||12.5|<16.0|p||(38.)|", e));
    EXPECT_DOUBLE_EQ(e.period, 38);
    ASSERT_TRUE(e.Range(bright, faint));
    EXPECT_DOUBLE_EQ(faint, 16.0);
    // The same record is parsed into again, so the 16.0 of the line before must be cleared. A
    // maximum alone gives no range.
    ASSERT_TRUE(ParseStarElements("RZ AND|347.37517|53.04439|9.43||V|||H", e));
    EXPECT_FALSE(e.Range(bright, faint));
}

using StarElementsArchiveTest = TesselTest;

// The shipped elements of the program's own archive: every star, found by name.
TEST_F(StarElementsArchiveTest, TheShippedElementsGiveEveryCatalogueStar)
{
    // The count belongs to the shipped list and has to change along with it.
    EXPECT_EQ(AllStarElements().size(), 50003u);
    StarPosition position;
    ASSERT_TRUE(FindStarPosition("R CAR", position));
    EXPECT_DOUBLE_EQ(position.ra, 143.06083);
    EXPECT_DOUBLE_EQ(position.dec, -62.78888);
    const StarElements* algol = FindStarElements("BET PER");
    ASSERT_NE(algol, nullptr);
    EXPECT_DOUBLE_EQ(algol->period, 2.8673043);
    EXPECT_DOUBLE_EQ(algol->epoch, 2445641.5135);
    EXPECT_TRUE(algol->HasLightElements());
    const StarElements* delta = FindStarElements("DEL CEP");
    ASSERT_NE(delta, nullptr);
    EXPECT_DOUBLE_EQ(delta->period, 5.366208);
    // An unknown name is reported by false here and by a null pointer from FindStarElements.
    EXPECT_FALSE(FindStarPosition("NO SUCH STAR", position));
    EXPECT_EQ(FindStarElements("NO SUCH STAR"), nullptr);
}
