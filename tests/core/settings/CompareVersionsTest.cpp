// Versions compared as numbers, and versions found in the texts libraries print.
#include "settings/CompareVersions.h"

#include <gtest/gtest.h>

// Runs tables of version strings through CompareVersions and ExtractVersion. The first compares
// the numbers between the dots, with missing ones counting as zero; the second finds a version in
// a longer text.
TEST(CompareVersionsTest, ComparesNumberByNumberNotAsText)
{
    const struct
    {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        // Compared as text, "10.0" would count as older than "4.7".
        {"10.0", "4.7", 1},  {"4.71", "4.7", 1}, {"4.0", "4.7", -1},    {"4.7", "4.7", 0},
        {"3.2", "3.2.0", 0}, {"3.2.10", "3.2.9", 1}, {"3.40.1", "3.7.17", 1}, {"3.2.2-1", "3.2.2", 0},
        {"", "1.0", -1},     {"", "", 0},
    };
    for (const auto& c : cases)
    {
        const int result = CompareVersions(c.a, c.b);
        // Only the sign of the result counts, so it is reduced to -1, 0 or 1: a result of 3 gives
        // 1 - 0 = 1.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ((CompareVersions(c.b, c.a) > 0) - (CompareVersions(c.b, c.a) < 0), -c.sign) << c.b << " vs " << c.a;
    }
}

// Digits that are part of a word do not count: "libsqlite3" gives an empty string, "version 2"
// gives "2".
TEST(CompareVersionsTest, ExtractsTheVersionStandingAlone)
{
    const struct
    {
        const char* text;
        const char* version;
    } cases[] = {
        {"wxSQLite3 4.9.1", "4.9.1"}, {"xdg-email 1.1.3", "1.1.3"}, {"3.40.1", "3.40.1"},
        {"libsqlite3", ""},           {"version 2", "2"},          {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtractVersion(c.text), c.version) << c.text;
}
