// Magnitude texts of the observation record.
#include "db/Observation.h"

#include <gtest/gtest.h>

namespace
{
// Checks how an Observation reads a typed magnitude and prints it again, which designation it
// offers, and what a new record holds. Each case pairs a typed text with the number, precision and
// flags that SetMagnitudeText must set, and with the text FormatMagnitude then makes from them.
struct MagnitudeCase
{
    const char* typed;
    double magnitude;
    int precision;
    bool fainter;
    bool uncertain;
    const char* printed;
};

// The printed text is a normal form, not the typed one: blanks go, a comma becomes a point and the
// uncertain mark is dropped, so "9.8 :" prints as "9.8". "12" has two characters, hence precision
// 2 and "12.00".
const MagnitudeCase MagnitudeCases[] = {
    {"12", 12.0, 2, false, false, "12.00"},  // no decimals: every character counts
    {"10", 10.0, 2, false, false, "10.00"},
    {"< 11.5", 11.5, 1, true, false, "<11.5"},
    {"<9.5", 9.5, 1, true, false, "<9.5"},
    {"<12.3", 12.3, 1, true, false, "<12.3"},
    {"9.8 :", 9.8, 1, false, true, "9.8"},
    {"8.3:", 8.3, 1, false, true, "8.3"},
    {"11.523", 11.523, 3, false, false, "11.523"},
    {"10,5", 10.5, 1, false, false, "10.5"},  // a decimal comma counts like a point
    {"  7.25 ", 7.25, 2, false, false, "7.25"},
    {"-1.4", -1.4, 1, false, false, "-1.4"},
};

TEST(ObservationMagnitude, ReadsTypedTextsAndPrintsThemBack)
{
    for (const MagnitudeCase& c : MagnitudeCases)
    {
        Observation o;
        o.fainter = o.uncertain = true;  // flags of an earlier text are cleared
        o.SetMagnitudeText(c.typed);
        EXPECT_DOUBLE_EQ(o.magnitude, c.magnitude) << c.typed;
        EXPECT_EQ(o.magnitudePrecision, c.precision) << c.typed;
        EXPECT_EQ(o.fainter, c.fainter) << c.typed;
        EXPECT_EQ(o.uncertain, c.uncertain) << c.typed;
        EXPECT_EQ(o.FormatMagnitude(), c.printed) << c.typed;
    }
}

TEST(ObservationMagnitude, PrecisionNeverExceedsOneDigit)
{
    Observation o;
    // Eleven decimals are typed, but the precision stops at 9.
    o.SetMagnitudeText("12.12345678901");
    EXPECT_EQ(o.magnitudePrecision, 9);
}

TEST(ObservationMagnitude, PrintsWithTheRecordPrecision)
{
    Observation o;
    o.magnitude = 10.45;
    o.magnitudePrecision = 2;
    EXPECT_EQ(o.FormatMagnitude(), "10.45");
    // With precision 0 the decimal point goes too, so 10.45 prints as "10".
    o.magnitudePrecision = 0;
    EXPECT_EQ(o.FormatMagnitude(), "10");
    o.magnitude = 8.3;
    o.magnitudePrecision = 1;
    o.fainter = true;
    EXPECT_EQ(o.FormatMagnitude(), "<8.3");  // no blank between the mark and the digits
}

TEST(ObservationRecord, NameKeyIsHarvardElseAuid)
{
    Observation o;
    o.auid = "000-BBC-123";
    EXPECT_EQ(o.GetHarvardOrAuid(), "000-BBC-123");
    // The AUID is still set, so this shows that the Harvard designation wins when both are there.
    o.harvard = "0214-03";
    EXPECT_EQ(o.GetHarvardOrAuid(), "0214-03");
}

TEST(ObservationRecord, NewRecordValues)
{
    // A new record has -1 for star, scope and imager, but 0 for its own id.
    const Observation o;
    EXPECT_EQ(o.id, 0);
    EXPECT_EQ(o.type, OBS_UNSET);
    EXPECT_EQ(o.star, -1);
    EXPECT_EQ(o.scope, -1);
    EXPECT_EQ(o.imager, -1);
    EXPECT_FALSE(o.fainter);
    EXPECT_TRUE(o.observer.empty());
}
}  // namespace
