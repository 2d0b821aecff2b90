// The remarks codes: read in any case and order, stored once each in the fixed order.
#include "entry/VisualFlags.h"

#include "support/TestEnv.h"

TEST(VisualFlags, StoresEachCodeOnceInTheFixedOrder)
{
    const std::pair<const char*, const char*> cases[] = {
        {"kzb", "BKZ"}, {"XBbx", "B"}, {"B K", "BK"}, {"", ""}, {"zyxwvutsrqponmlkjihgfedcba", "BDIKLSUVWYZ"},
    };
    for (const auto& [codes, stored] : cases)
        EXPECT_EQ(VisualFlagsText(VisualFlagsMask(codes)), stored) << codes;
}

TEST(VisualFlags, EachCodeHasItsOwnBit)
{
    unsigned all = 0;
    for (const char* c = VisualFlagLetters; *c; ++c)
    {
        EXPECT_EQ(all & VisualFlagBit(*c), 0u) << *c;
        all |= VisualFlagBit(*c);
    }
    EXPECT_EQ(VisualFlagBit('A'), 0u);
    EXPECT_EQ(VisualFlagsText(all), VisualFlagLetters);
}
