// Length limits of the general text entry.
#include "catalog/TextLimits.h"
#include "support/TestEnv.h"

TEST(TextLimits, MinimumMaximumAndNoLimits)
{
    const struct
    {
        int minimum, maximum;
        const char* text;
        bool allowed;
    } cases[] = {
        {3, 3, "ABC", true}, {3, 3, "AB", false}, {3, 3, "ABCD", false}, {3, 3, "", false},
        // A maximum below the minimum is raised to it.
        {3, 1, "ABC", true}, {3, 1, "ABCD", false},
        // -1: anything goes.
        {-1, 0, "", true}, {-1, 0, "a long text", true},
        {0, 5, "", true},    {0, 5, "123456", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextLimits(c.minimum, c.maximum).Allows(c.text), c.allowed) << c.minimum << " " << c.text;
    EXPECT_EQ(TextLimits(3, 1).Maximum(), 3);
    EXPECT_FALSE(TextLimits(-1, 8).Active());
    EXPECT_EQ(TextLimits(2, 4).Problem(), "Text size must be between 2 and 4");
}
