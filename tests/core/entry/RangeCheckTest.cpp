// Estimates against the catalogued range: which ones the entry dialog questions.
#include "entry/RangeCheck.h"

#include "support/DataArchiveFixture.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

TEST(RangeCheckTest, EstimatesOutsideTheRangeByMoreThanAMagnitude)
{
    struct Case
    {
        const char* elements;
        double magnitude;
        bool fainter;
        RangeVerdict verdict;
        // The end of the range that was passed, which the question quotes. It isn't compared when
        // the estimate fits.
        double catalogued;
    };
    const char* const rCar = "R CAR|143.06083|-62.78888|3.9|10.5|V|2457040.|305.6|H";
    // The bracketed 0.80 is added to the maximum of 9.0, giving a minimum of 9.8. With the margin
    // of one magnitude, 10.8 still fits and 10.9 doesn't.
    const char* const amplitude = "X CAS|1.0|2.0|9.0|(0.80)|p|||G";
    // Both ends are mere limits, so neither 2.0 nor 17.0 can be called out of range.
    const char* const limits = "SX AND|23.40823|46.52267|>8.7|<14.0|V|2453208.|332.8|G";
    // Without a maximum or a minimum there is nothing to judge by, and the estimate fits.
    const char* const noRange = "GZ AND||||||||h";
    const Case cases[] = {
        {rCar, 1.5, false, RangeVerdict::BrighterThanMaximum, 3.9},
        {rCar, 2.9, false, RangeVerdict::Fits, 0},  // exactly a magnitude brighter
        {rCar, 2.8, false, RangeVerdict::BrighterThanMaximum, 3.9},
        {rCar, 11.5, false, RangeVerdict::Fits, 0},
        {rCar, 11.6, false, RangeVerdict::FainterThanMinimum, 10.5},
        {rCar, 7.0, false, RangeVerdict::Fits, 0},
        // A fainter-than: questioned when brighter than the maximum itself,
        // never for being faint.
        {rCar, 3.5, true, RangeVerdict::BrighterThanMaximum, 3.9},
        {rCar, 4.0, true, RangeVerdict::Fits, 0},
        {rCar, 14.0, true, RangeVerdict::Fits, 0},
        // The range as an amplitude: the faintest is the maximum plus it.
        {amplitude, 10.8, false, RangeVerdict::Fits, 0},
        {amplitude, 10.9, false, RangeVerdict::FainterThanMinimum, 9.8},
        // Limits are not judged on their side.
        {limits, 2.0, false, RangeVerdict::Fits, 0},
        {limits, 17.0, false, RangeVerdict::Fits, 0},
        {noRange, 1.0, false, RangeVerdict::Fits, 0},
    };
    for (const Case& c : cases)
    {
        StarElements e;
        ASSERT_TRUE(ParseStarElements(c.elements, e)) << c.elements;
        const RangeCheck check = CheckRange(c.magnitude, c.fainter, e);
        EXPECT_EQ(c.verdict, check.verdict) << c.elements << " " << c.magnitude << (c.fainter ? " fainter" : "");
        if (!check.Fits())
        {
            // The minimum of 9.8 is the sum of 9.0 and 0.80, which needn't equal the literal to
            // the last bit.
            EXPECT_NEAR(c.catalogued, check.catalogued, 1e-9) << c.elements << " " << c.magnitude;
        }
    }
}

// The estimate is quoted as the text passed in, while the catalogued value is formatted from a
// number. A result that fits gives an empty question, so there is nothing to ask.
TEST(RangeCheckTest, QuestionsNameTheStarTheEstimateAndTheRange)
{
    EXPECT_EQ("R CAR 1.5 is brighter than its catalogued maximum 3.9. Store it?",
              RangeQuestion("R CAR", "1.5", {RangeVerdict::BrighterThanMaximum, 3.9}));
    EXPECT_EQ("R CAR 11.6 is fainter than its catalogued minimum 10.5. Store it?",
              RangeQuestion("R CAR", "11.6", {RangeVerdict::FainterThanMinimum, 10.5}));
    EXPECT_EQ("", RangeQuestion("R CAR", "7.0", {}));
}

using RangeCheckArchiveTest = TesselTest;

// This overload finds the elements by star name. A name that isn't found counts as fitting, so
// such a star raises no question.
TEST_F(RangeCheckArchiveTest, StarsAreLookedUpInTheShippedElements)
{
    // Has to exist before the first lookup, and stays alive until both are done.
    DataArchiveFixture archive(env.Path("archive"));
    EXPECT_EQ(RangeVerdict::BrighterThanMaximum, CheckRange(1.5, false, "R CAR").verdict);
    EXPECT_TRUE(CheckRange(1.5, false, "NO SUCH").Fits());
}
