// Reading the AAVSO's data download for an overlay.
#include "browse/AavsoDownload.h"

#include <gtest/gtest.h>

namespace
{
// Comma and tab files go through the same checks, then smaller texts cover blank separators, lines
// that can't be read, empty input and the star column.
TEST(AavsoDownloadTest, CommaTabAndBlankSeparatedFiles)
{
    // Both texts hold the same three observations: a plain estimate, a fainter-than one and one
    // marked uncertain. The comma text adds quoted fields with commas inside, "21,30" and "hazy,
    // low", which must not make the first line unreadable.
    const struct
    {
        const char* text;
        const char* why;
    } files[] = {
        {"JD,Magnitude,Uncertainty,HQuncertainty,Band,Observer Code,Comment Code(s),Comp Star 1,Comments\n"
         "2459900.5,2.2,,,Vis.,ABC,,\"21,30\",\"hazy, low\"\n"
         "2459901.5,<3.0,,,Vis.,ABC,,,\n"
         "2459902.5,3.25:,0.05,,V,XYZ,,,\n",
         "comma"},
        {"JD\tMagnitude\tUncertainty\tHQuncertainty\tBand\tObserver Code\n"
         "2459900.5\t2.2\t\t\tVis.\tABC\n"
         "2459901.5\t<3.0\t\t\tVis.\tABC\n"
         "2459902.5\t3.25:\t0.05\t\tV\tXYZ\n",
         "tab"},
    };
    for (const auto& f : files)
    {
        SCOPED_TRACE(f.why);
        const DownloadedFile read = ReadAavsoDownload(f.text);
        // The checks below index up to observations[2], so the test has to stop here when the
        // count is wrong.
        ASSERT_EQ(read.observations.size(), 3u);
        EXPECT_EQ(read.skipped, 0);
        const DownloadedObservation& first = read.observations[0];
        EXPECT_DOUBLE_EQ(first.jd, 2459900.5);
        EXPECT_DOUBLE_EQ(first.magnitude, 2.2);
        EXPECT_EQ(first.band, "Vis.");
        EXPECT_EQ(first.observer, "ABC");
        // "<3.0" comes apart into a flag and a plain number, 3.0.
        EXPECT_TRUE(read.observations[1].fainter);
        EXPECT_DOUBLE_EQ(read.observations[1].magnitude, 3.0);
        const DownloadedObservation& last = read.observations[2];
        // The colon behind 3.25 sets the uncertain flag and stays out of the number.
        EXPECT_TRUE(last.uncertain);
        EXPECT_DOUBLE_EQ(last.magnitude, 3.25);
        EXPECT_DOUBLE_EQ(last.error, 0.05);
        EXPECT_EQ(last.band, "V");
    }

    // Blanks; a line that is no observation is counted, never guessed at.
    const DownloadedFile blanks =
        ReadAavsoDownload("JD Magnitude Uncertainty HQ Band Observer\n2459900.5 2.2 0.1 0.1 V ABC\nbroken line\n\n");
    // After the header come one observation, "broken line" and an empty line. With skipped at 1,
    // the empty line does not count as skipped.
    ASSERT_EQ(blanks.observations.size(), 1u);
    EXPECT_EQ(blanks.observations[0].observer, "ABC");
    EXPECT_EQ(blanks.skipped, 1);
    EXPECT_TRUE(ReadAavsoDownload("").observations.empty());

    // The star of each line, where the header names the column.
    const DownloadedFile named = ReadAavsoDownload("JD,Magnitude,Uncertainty,HQ,Band,Observer Code,HJD,Star Name\n"
                                                   "2459900.5,8.2,,,Vis.,ABC,,SS CYG\n"
                                                   "2459901.5,8.4,,,Vis.,ABC,,SS Cyg\n");
    ASSERT_EQ(named.observations.size(), 2u);
    EXPECT_EQ(named.observations[0].star, "SS CYG");
    // The second line spells the name "SS Cyg". The empty answer shows that a difference in case
    // does not make another star; asked for U GEM, the answer is the first line's spelling.
    EXPECT_EQ(OtherStarOf(named, "SS CYG"), "");
    EXPECT_EQ(OtherStarOf(named, "U GEM"), "SS CYG");
    EXPECT_EQ(OtherStarOf(blanks, "U GEM"), "");  // no names: nothing to tell
    EXPECT_TRUE(ReadAavsoDownload("JD,Magnitude\n12,3.0\n").observations.empty());  // no Julian Date
}
}  // namespace
