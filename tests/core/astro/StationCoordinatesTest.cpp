// The station's longitude and latitude forms.
#include "astro/StationCoordinates.h"
#include "support/TestEnv.h"

// Pins down which typed texts pass as a station's longitude and latitude. Tables of accepted and
// refused strings go through IsValidLongitude and IsValidLatitude with a point as the separator;
// then a comma takes its place, and last CheckStation must name the faulty field.
TEST(StationCoordinates, LongitudeIsALetterAndDegreesUpTo180)
{
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {
        {"E19.05", true}, {"W0", true},     {"W180", true},    {"E180.0", true}, {"E0.5", true},
        {"e19.1", false}, {"X19.1", false}, {"E181", false},   {"E19.1x", false}, {"E180.01", false},
        {"E", false},     {"", false},      {"E-5", false},    {"E+5", false},    {" E5", false},
        {"E 5", false},   {"E1e2", false},  {"E0x10", false},  {"Enan", false},   {"E.5", false},
        {"E19.", false},  {"E19,1", false}, {"19.1", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidLongitude(c.text, '.'), c.accepted) << c.text;
}

TEST(StationCoordinates, LatitudeIsSignedDegreesUpTo90)
{
    const struct
    {
        const char* text;
        bool accepted;
    } cases[] = {
        {"+47.5", true}, {"-90", true},    {"90", true},    {"0", true},     {"-33.86", true},
        {"90.5", false}, {"-90.1", false}, {"N47", false},  {"", false},     {"+", false},
        {"47.5 ", false}, {"4e1", false},  {"--5", false},  {"47,5", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsValidLatitude(c.text, '.'), c.accepted) << c.text;
}

TEST(StationCoordinates, TheLocalesDecimalSeparatorIsTheOnlyOne)
{
    EXPECT_TRUE(IsValidLongitude("E19,1", ','));
    EXPECT_FALSE(IsValidLongitude("E19.1", ','));
    EXPECT_TRUE(IsValidLatitude("+47,5", ','));
    EXPECT_FALSE(IsValidLatitude("+47.5", ','));
}

TEST(StationCoordinates, TheFirstFaultyFieldIsNamed)
{
    EXPECT_EQ(CheckStation("E19.1", "+47.5", '.'), StationFault::None);
    // Both fields are faulty here and the longitude is reported; the next line has a good
    // longitude, so the latitude is named.
    EXPECT_EQ(CheckStation("X19.1", "+95", '.'), StationFault::Longitude);
    EXPECT_EQ(CheckStation("E19.1", "+95", '.'), StationFault::Latitude);
}
