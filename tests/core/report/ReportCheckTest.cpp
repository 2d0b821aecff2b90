// The check of report files before they are sent.
#include "report/ReportCheck.h"
#include "support/CommaLocale.h"
#include "support/DataArchiveFixture.h"
#include "support/TestEnv.h"

#include <string>

namespace
{
// Runs the checker over report text built in memory and compares the problems it names, with their
// line numbers, against exact wording. Most AAVSO cases pass through ProblemsOf, which puts a good
// header before one record and calls Check, which supplies a fixed present moment. Cases about the
// headers themselves, or about formats without them, call Check directly with their whole content.
// The last test needs a data archive, as it compares magnitudes with a star's catalogued range.
const std::string VisualHeader =
    "#TYPE=VISUAL\r\n#SOFTWARE=Tessel, version 3.0.0 beta [Linux]\r\n#DELIM=,\r\n#OBSTYPE=Visual\r\n"
    "#OBSCODE=ABC\r\n#DATE=JD\r\n";
const std::string ExtendedHeader =
    "#TYPE=EXTENDED\r\n#SOFTWARE=Tessel, version 3.0.0 beta [Linux]\r\n#DELIM=,\r\n#OBSTYPE=CCD\r\n"
    "#OBSCODE=ABC\r\n#DATE=JD\r\n";
// A fixed present keeps the future test independent of the clock: 2456660.3 is 39.7 days before it
// and passes, 2456760.3 is 60.3 days after it and is refused.
constexpr double Now = 2456700.0;

std::vector<ReportProblem> Check(ReportFileKind kind, const std::string& content)
{
    return CheckReportText(kind, content, Now);
}

// The problems of one record line after a good header, as "line: text".
std::string ProblemsOf(ReportFileKind kind, const std::string& record)
{
    const std::string header = kind == ReportFileKind::AavsoExtended ? ExtendedHeader : VisualHeader;
    std::string all;
    // Each problem ends with a newline and no problem gives an empty string, which is what the
    // tests of good records compare with.
    for (const ReportProblem& p : Check(kind, header + record + "\r\n"))
        all += std::to_string(p.line) + ": " + std::string(p.text.utf8_str()) + "\n";
    return all;
}
}  // namespace

TEST(ReportCheckTest, GoodAavsoRecordsPass)
{
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "R CAR,2456660.3,<9.5,na,95,na,999999,na"), "");
    // The check is wider here than IsAavsoChart: chart 12AB passes, and so does a first comparison
    // of two values, 114;120.
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "SS CYG,2456665.413,11.8,BK,114;120,na,12AB,x"), "");
    // The semicolon in the notes is harmless, while a comma would split them into one more field.
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoExtended,
                         "SS CYG,2456666.4321,12.034,0.012,V,YES,STD,000-BCP-221,12.104,000-BCP-222,12.55,na,na,"
                         "13567EE,airmass 1.3; thin cirrus"),
              "");
}

TEST(ReportCheckTest, EveryBrokenRuleIsNamedOnItsLine)
{
    // The length cases are each one character over their limit: the star name has 31 characters
    // for 30, the date 17 for 16, the magnitude 9 for 8 and the error 7 for 6. Keep them at the
    // edge when a limit changes, or the limit is no longer pinned down.
    const struct
    {
        ReportFileKind kind;
        const char* record;
        // Without the last newline. Several problems of one record are joined by newlines in the
        // order of its fields, as with TRANS, CMAG and GROUP.
        const char* problem;
    } cases[] = {
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,na,95,na,999999,low, in twilight",
         "7: 9 fields instead of 8"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,< 9.5,na,95,na,999999,na", "7: MAG \"< 9.5\" is no magnitude"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,na,95,,999999,na",
         "7: COMP2 is empty (\"na\" stands for a missing value)"},
        {ReportFileKind::AavsoVisual, "R CAR,2014-01-03,9.5,na,95,na,999999,na", "7: DATE \"2014-01-03\" is no Julian Date"},
        {ReportFileKind::AavsoVisual, "R CAR,56660.3,9.5,na,95,na,999999,na",
         "7: DATE 56660.3 lies outside the years 1800 to 2099"},
        {ReportFileKind::AavsoVisual, "R CAR,2456760.3,9.5,na,95,na,999999,na", "7: DATE 2456760.3 lies in the future"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,BQ,95,na,999999,na",
         "7: COMMENTCODE \"BQ\" holds a letter that is no comment code"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,na,95,na,999999,K\xc3\xb6zel",
         "7: The line holds characters outside plain ASCII"},
        {ReportFileKind::AavsoExtended, "X,2456666.4,12.0,na,Z,NO,STD,na,na,na,na,na,na,1,na",
         "7: FILT \"Z\" is no AAVSO filter code"},
        {ReportFileKind::AavsoExtended, "X,2456666.4,12.0,na,V,yes,STD,na,12;5,na,na,na,x,1,na",
         "7: TRANS \"yes\" is neither YES nor NO\n7: CMAG \"12;5\" is neither a number nor \"na\"\n"
         "7: GROUP \"x\" is neither a whole number nor \"na\""},
        // The rules of the AAVSO's upload beyond the record's fields.
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9,na,95,na,999999,na", "7: MAG \"9\" has no decimal point"},
        {ReportFileKind::AavsoVisual, "V12345678901234567890123456 SGR,2456660.3,9.5,na,95,na,999999,na",
         "7: STARID \"V12345678901234567890123456 SGR\" is longer than 30 characters"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.312345678,9.5,na,95,na,999999,na",
         "7: DATE \"2456660.312345678\" is longer than 16 characters"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,12.345678,na,95,na,999999,na",
         "7: MAG \"12.345678\" is longer than 8 characters"},
        {ReportFileKind::AavsoExtended, "X,2456666.4,12.0,0.01234,V,NO,STD,na,na,na,na,na,na,1,na",
         "7: MERR \"0.01234\" is longer than 6 characters"},
        {ReportFileKind::AavsoExtended, "X,2456666.4,12.0,1.5,V,NO,STD,na,na,na,na,na,na,1,na",
         "7: MERR 1.5 is 1 or more: is it the measured error?"},
        {ReportFileKind::AavsoExtended, "X,2456666.4,12.0,0.01,V,NO,DIF,na,na,na,na,na,na,1,na",
         "7: MTYPE DIF needs a comparison star (CNAME)"},
        {ReportFileKind::AavsoExtended, "#OBSTYPE=Visual\r\nX,2456666.4,12.0,na,V,NO,STD,na,na,na,na,na,na,1,na",
         "7: #OBSTYPE \"Visual\" does not agree with #TYPE=EXTENDED (CCD, DSLR, PEP)"},
        {ReportFileKind::AavsoVisual, "#OBSTYPE=CCD\r\nR CAR,2456660.3,9.5,na,95,na,999999,na",
         "7: #OBSTYPE \"CCD\" does not agree with #TYPE=VISUAL (Visual, PTG)"},
        {ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,na,95,na,999999,na\r\n   ", "8: Empty line"},
    };
    // Whole texts are compared, so an extra problem fails a case just as a missing one does.
    for (const auto& c : cases)
        EXPECT_EQ(ProblemsOf(c.kind, c.record), std::string(c.problem) + "\n") << c.record;
}

TEST(ReportCheckTest, TheAavsoTakesFilesEndingInTxtCsvOrTsv)
{
    // The endings .vsn and .fed pass although the refusal names .txt, .csv and .tsv alone: files
    // of the other formats are not held to the AAVSO's rule.
    for (const char* name : {"ABCJAN14.visual.txt", "ABCJAN14.extended.txt", "ABCJAN14.vsn", "ABCJAN14.fed",
                             "mine.csv", "mine.tsv"})
        EXPECT_TRUE(CheckReportName(name).empty()) << name;
    for (const char* name : {"ABCJAN14.visual.aavso", "ABCJAN14.extended.aavso", "report.aavso"})
    {
        const auto problems = CheckReportName(name);
        // Must stop here on a wrong size, as the next lines read the first element.
        ASSERT_EQ(problems.size(), 1u) << name;
        EXPECT_EQ(problems[0].line, 0);
        EXPECT_EQ(problems[0].text, "The AAVSO takes only files whose names end in .txt, .csv or .tsv");
    }
}

TEST(ReportCheckTest, MissingHeadersAreNamedAtTheFirstRecord)
{
    const auto problems = Check(ReportFileKind::AavsoVisual, "#TYPE=VISUAL\r\n#DELIM=,\r\n#DATE=EXCEL\r\n"
                                                             "R CAR,2456660.3,9.5,na,95,na,999999,na\r\n");
    std::vector<std::string> texts;
    for (const ReportProblem& p : problems)
        texts.push_back(std::to_string(p.line) + ": " + std::string(p.text.utf8_str()));
    // A header with a wrong value is reported on its own line and does not count as missing. The
    // missing ones wait for the first record, since a header could still follow until then. The
    // comparison also fixes their order.
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "3: #DATE is \"EXCEL\"; this file's dates are Julian Dates (JD)",
                         "4: The header #OBSCODE is missing before the first record",
                         "4: The header #SOFTWARE is missing before the first record",
                         "4: The header #OBSTYPE is missing before the first record",
                     }));
}

TEST(ReportCheckTest, VsnetAndEclipsingRecordsAreChecked)
{
    EXPECT_TRUE(Check(ReportFileKind::Vsnet, "CARR       20140103.813 <9.5     ABC\r\n"
                                             "CYGSS      20140108.913 12.034V  ABC\r\n")
                    .empty());
    // Two faults in one record give two problems, the date's first: day 32 does not exist, and
    // 9.5x1 has a letter inside the number.
    const auto vsnet = Check(ReportFileKind::Vsnet, "CARR       20140132.813 9.5x1    ABC\r\n");
    ASSERT_EQ(vsnet.size(), 2u);
    EXPECT_EQ(vsnet[0].text, "The date \"20140132.813\" is not YYYYMMDD.ddd");
    EXPECT_EQ(vsnet[1].text, "The magnitude \"9.5x1\" is no magnitude");

    EXPECT_TRUE(Check(ReportFileKind::Eclipsing, "0235+69 RZ CAS  20140103191200UT   7.1    Vis  ABC\r\n").empty());
    // Differs from the good record above in the hour alone, 25 in place of 19.
    const auto eclipsing = Check(ReportFileKind::Eclipsing, "0235+69 RZ CAS  20140103251200UT   7.1    Vis  ABC\r\n");
    ASSERT_EQ(eclipsing.size(), 1u);
    EXPECT_EQ(eclipsing[0].line, 1);
}

TEST(ReportCheckTest, TheFaultyLinesAreMarkedInTheFilesText)
{
    // The problems are given by hand, so the marks follow from their line numbers and not from the
    // text: the third line looks as bad as the second but stays unmarked.
    const auto lines = MarkFaultyLines("#TYPE=VISUAL\r\nR CAR,x\r\nSS CYG,y\r\n", {{0, "whole file"}, {2, "bad"}});
    // The line end after the last record does not open a fourth line, and the texts compared below
    // have lost their line ends.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "#TYPE=VISUAL");
    EXPECT_FALSE(lines[0].faulty);
    // Numbers count from 1 while the vector counts from 0.
    EXPECT_EQ(lines[1].number, 2);
    EXPECT_EQ(lines[1].text, "R CAR,x");
    EXPECT_TRUE(lines[1].faulty);
    EXPECT_FALSE(lines[2].faulty);
}

using ReportRangeCheckTest = TesselTest;

TEST_F(ReportRangeCheckTest, MagnitudesFarOutsideTheCataloguedRangeAreWarnedAbout)
{
    // Supplies the catalogued maximum of 3.9 that the warnings quote, and has to exist before the
    // first check.
    DataArchiveFixture archive(env.Path("archive"));
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "R CAR,2456660.3,1.5,na,95,na,999999,na"),
              "7: Warning: R CAR 1.5 is brighter than its catalogued maximum 3.9.\n");
    // A limit is compared too, and more strictly than an estimate: <3.0 is 0.9 brighter than the
    // maximum and is warned about, while the plain 2.95 below, 0.95 brighter, passes.
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "R CAR,2456660.3,<3.0,na,95,na,999999,na"),
              "7: Warning: R CAR <3.0 is brighter than its catalogued maximum 3.9.\n");
    EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "R CAR,2456660.3,9.5,na,95,na,999999,na"), "");
    // The file's numbers are read with their '.' whatever the program's
    // locale: 2.95 read as 2 would be a magnitude too bright.
    const CommaLocale comma;
    // Where no such locale can be set, this part is passed over without a failure.
    if (comma.Active())
        EXPECT_EQ(ProblemsOf(ReportFileKind::AavsoVisual, "R CAR,2456660.3,2.95,na,95,na,999999,na"), "");
}
