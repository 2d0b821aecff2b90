// The star elements shipped in the data archive.
#include "catalog/StarElements.h"

#include "support/TestEnv.h"

#include <wx/sstream.h>

#include <gtest/gtest.h>

namespace
{
TEST(StarElementsTest, ReadsEveryFieldOfALine)
{
    // The three lines cover the ways a field can vary: a complete entry, then an amplitude in
    // parentheses with no epoch or period and a carriage return at the end, then a missing
    // position with a "<" limit and a period in parentheses. The lines that begin with ";" are not
    // counted as stars.
    wxStringInputStream in(";Source: a test\n;Count:3\n"
                           "BET PER|47.04222|40.95565|2.12|3.39|V|2445641.5135|2.8673043|H\n"
                           "V2500 OPH|269.45207|4.69328|9.55|(0.02)|V|||H\r\n"
                           "V1147 CEN|||12.5|<16.0|p||(38.)|\n");
    StarElementsTable table;
    ASSERT_TRUE(table.Read(in));
    EXPECT_EQ(table.size(), 3u);

    // The lookup ignores letter case and the spaces around the name.
    const std::optional<StarElements> algol = table.Find(" bet per ");
    ASSERT_TRUE(algol);
    EXPECT_EQ(algol->name, "BET PER");
    EXPECT_TRUE(algol->hasPosition);
    EXPECT_DOUBLE_EQ(algol->ra, 47.04222);
    EXPECT_DOUBLE_EQ(algol->dec, 40.95565);
    EXPECT_EQ(algol->band, "V");
    EXPECT_DOUBLE_EQ(algol->epoch, 2445641.5135);
    EXPECT_DOUBLE_EQ(algol->period, 2.8673043);
    EXPECT_TRUE(algol->HasLightElements());
    EXPECT_EQ(algol->positionSource, 'H');
    double bright = 0, faint = 0;
    ASSERT_TRUE(algol->Range(bright, faint));
    EXPECT_DOUBLE_EQ(bright, 2.12);
    EXPECT_DOUBLE_EQ(faint, 3.39);

    const std::optional<StarElements> small = table.Find("V2500 OPH");
    ASSERT_TRUE(small);
    EXPECT_FALSE(small->HasLightElements());
    ASSERT_TRUE(small->Range(bright, faint));
    // The parentheses make 0.02 a width rather than a magnitude, so the faint end is 9.55 + 0.02 =
    // 9.57.
    EXPECT_NEAR(faint, 9.57, 1e-9);  // an amplitude

    const std::optional<StarElements> nova = table.Find("V1147 CEN");
    ASSERT_TRUE(nova);
    EXPECT_FALSE(nova->hasPosition);
    EXPECT_EQ(nova->positionSource, 0);
    EXPECT_DOUBLE_EQ(nova->period, 38);
    // A period alone is not enough: the line has 38 days but no epoch.
    EXPECT_FALSE(nova->HasLightElements());
    ASSERT_TRUE(nova->Range(bright, faint));
    EXPECT_DOUBLE_EQ(faint, 16.0);  // a limit

    EXPECT_FALSE(table.Find("SS CYG"));
    wxStringInputStream empty(";Count:0\n");
    // Read returns false when the text holds no star, even if its header lines are well formed.
    EXPECT_FALSE(table.Read(empty));
}

TEST(StarElementsTest, TheShippedListHoldsEveryStar)
{
    TestEnv env;
    StarElementsTable table;
    ASSERT_TRUE(table.ReadShipped());
    // The exact count has to be changed together with the shipped list.
    EXPECT_EQ(table.size(), 50003u);
    const std::optional<StarElements> delta = table.Find("DEL CEP");
    ASSERT_TRUE(delta);
    EXPECT_DOUBLE_EQ(delta->period, 5.366208);
    const std::optional<StarElements> ssCyg = table.Find("SS CYG");
    ASSERT_TRUE(ssCyg);
    EXPECT_DOUBLE_EQ(ssCyg->epoch, 0);
    EXPECT_DOUBLE_EQ(ssCyg->period, 49.5);
}
}  // namespace
