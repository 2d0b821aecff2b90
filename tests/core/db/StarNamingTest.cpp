// Variable-star naming rules and the reading of star list files.
#include "db/StarListReader.h"
#include "db/StarNaming.h"

#include <gtest/gtest.h>
#include <wx/mstream.h>

#include <cstring>

namespace
{
// The bytes of a list file, as the archive hands them out.
wxMemoryInputStream Bytes(const char* text)
{
    // The stream reads the text in place, so the text must outlive it; the string literals passed
    // here do. The length leaves out the terminating zero, which would otherwise arrive as a
    // character of the last line.
    return wxMemoryInputStream(text, std::strlen(text));
}
}  // namespace

TEST(StarNamingTest, Designations)
{
    // The letter names run out after 334 per constellation: 9 from R to Z, 45 from RR to ZZ and
    // 280 from AA to QZ without J. Numbers therefore start at V335, and V334 SGR fails. BA CAS
    // fails because the second letter may not come before the first. I BOO and N VEL pass while I
    // CAR does not, so such single letters hold only for certain constellations.
    const struct
    {
        const char* name;
        bool valid;
    } cases[] = {
        {"R CAR", true},      {"RR LYR", true},     {"V335 SGR", true},  {"ALF1 CEN", true},
        {"NSV 1234", true},   {"L-2 PUP", true},    {"r car", true},     {"ZZ CYG", true},
        {"V1500 CYG", true},  {"OMI2 CYG", true},   {"PI1 GRU", true},   {"PI AQR", true},   {"NSV  12 ", true},
        {"I BOO", true},      {"N VEL", true},      {"NSV1234", true},
        // MIC and PSA first occur in the abbreviation text off the three-letter grid.
        {"R MIC", true},      {"S PSA", true},      {"R APS", true},     {"R CMA", true},
        {"Q CAR", false},     {"BA CAS", false},    {"V334 SGR", false}, {"R XXX", false},
        {"NSV", false},       {"NSV 12A", false},   {"NSV -12", false},  {"RCAR", false},
        {"R DAN", false},     {"R ICA", false},     {"R CARX", false},   {"V+500 CYG", false},
        {"V33 CYG", false},   {"V123456 CYG", false}, {"I CAR", false},  {"A AND", false},
        {"", false},          {"R  CAR", false},
    };
    // EXPECT goes on after a failure, so one run reports every wrong case by its name.
    for (const auto& c : cases)
        EXPECT_EQ(IsVariableDesignation(c.name), c.valid) << c.name;
}

TEST(StarNamingTest, ConstellationsAreReadOnTheGridOnly)
{
    EXPECT_TRUE(IsConstellation("MIC"));
    EXPECT_TRUE(IsConstellation("psa"));
    EXPECT_TRUE(IsConstellation("VUL"));
    EXPECT_FALSE(IsConstellation("NDA"));  // "ANDANT" read one letter off
    // A shorter text could match at a valid position as the start of an abbreviation, so the
    // length must be exactly three.
    EXPECT_FALSE(IsConstellation("CA"));
    EXPECT_FALSE(IsConstellation("CARA"));
}

TEST(StarListReaderTest, SkipsCommentsAndBlankLinesAndSplitsFields)
{
    wxMemoryInputStream in = Bytes("; a comment\r\n"
                           ";Count:4\r\n"
                           "\n"
                           "|R AND|0018+38|M\r\n"
                           "000-BBB-111| T CRB |1555+26|\n"
                           "only one field\n"
                           "NOTE|\xc3\x89TA CAR\n");
    StarListReader list(in);
    wxArrayString fields;

    ASSERT_TRUE(list.Next(fields));
    // The count is known only after the first Next(), which reads past the comment and the count
    // line to reach the first data line. One line of 4 then gives 25 percent.
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetPercentage(), 25);
    EXPECT_EQ(wxJoin(fields, '/'), "/R AND/0018+38/M");

    ASSERT_TRUE(list.Next(fields));
    ASSERT_EQ(fields.size(), 4u);  // an empty last field still counts
    EXPECT_EQ(fields[1], "T CRB");
    EXPECT_EQ(fields[3], "");

    // A line without a separator is returned, not skipped, so a caller must check the number of
    // fields before it uses fields[1].
    ASSERT_TRUE(list.Next(fields));
    EXPECT_EQ(fields.size(), 1u);
    ASSERT_TRUE(list.Next(fields));
    EXPECT_EQ(fields[1], wxString::FromUTF8("\xc3\x89TA CAR"));
    EXPECT_EQ(list.GetPercentage(), 100);
    EXPECT_FALSE(list.Next(fields));
}

TEST(StarListReaderTest, PercentageNeedsAPositiveCount)
{
    wxMemoryInputStream in = Bytes(";Count:-5\nA|B\nC|D\n");
    StarListReader list(in);
    wxArrayString fields;
    ASSERT_TRUE(list.Next(fields));
    // A negative count is treated like a missing one, and the percentage is then -1, not a value
    // worked out from -5.
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetPercentage(), -1);

    // A list saved as Latin-1 is still read.
    wxMemoryInputStream latin = Bytes("ALF|\xc9TA CAR\n");
    // In UTF-8 the byte c9 needs a continuation byte, and "T" is not one, so the text cannot be
    // UTF-8. Read as Latin-1 it gives the same letter as the bytes c3 89.
    StarListReader latinList(latin);
    ASSERT_TRUE(latinList.Next(fields));
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[1], wxString::FromUTF8("\xc3\x89TA CAR"));
}
