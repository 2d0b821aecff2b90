// The readers of observation files, line by line.
#include "import/Ferox3CumulativeObservationParser.h"
#include "import/NewAAVSOObservationParser.h"
#include "import/OldAAVSOObservationParser.h"
#include "import/RibalRawObservationParse.h"
#include "support/TestEnv.h"

#include <wx/intl.h>

namespace
{
// Feeds single header and data lines to the readers of the new AAVSO, old AAVSO, Ferox and Ribal
// formats and compares the fields they fill. ParseHeader and ParseData return an empty string on
// success and the error text otherwise. Headers change the parser's state, such as delimiter,
// record type, kind of date and observer, and the data lines after them are read by it, so their
// order matters. CleanPlaceholders is a separate step after ParseData that empties fields holding
// words like "na".
struct MagnitudeCase
{
    const char* text;
    double magnitude;
    // Decimals as written, but at least 1: "9.51" gives 2, while "12" and "8" give 1.
    int precision;
    // Set by a leading "<", as in "<12"; a trailing ":" sets the next field instead.
    bool fainter;
    bool uncertain;
};

// Carries one row of the table into the test. It has no state of its own, because the test makes a
// new parser for each row.
class MagnitudeRulesTest : public ::testing::TestWithParam<MagnitudeCase>
{
};

// Reads a visual record whose magnitude field is `magnitude` ("|" between
// the fields, so that a decimal comma can be tried).
wxString ReadVisual(NewAAVSOObservationParser& parser, const wxString& magnitude)
{
    // Set directly instead of through a #DELIM header. The value stays in the parser afterwards,
    // so a caller that goes on with comma-separated lines has to set it back.
    parser.delimiter = "|";
    return parser.ParseData("R CAR|2456293.5|" + magnitude + "|na|80|82|na|na");
}
}  // namespace

TEST_P(MagnitudeRulesTest, ReadsPrecisionAndMarks)
{
    const MagnitudeCase& c = GetParam();
    NewAAVSOObservationParser parser;
    // Stops the row when the record is refused, since the fields compared below would then mean
    // nothing.
    ASSERT_EQ(ReadVisual(parser, c.text), "") << c.text;
    EXPECT_DOUBLE_EQ(parser.magnitude, c.magnitude) << c.text;
    EXPECT_EQ(parser.magnitudePrecision, c.precision) << c.text;
    EXPECT_EQ(parser.fainter, c.fainter) << c.text;
    EXPECT_EQ(parser.uncertain, c.uncertain) << c.text;
}

// The marks are taken off before the number is read: "12:" is 12.0 with precision 1. A blank after
// "<" is allowed, and a decimal comma counts like a point, so "10,45" is 10.45 with precision 2.
INSTANTIATE_TEST_SUITE_P(Texts, MagnitudeRulesTest,
                         ::testing::Values(MagnitudeCase{"<12", 12.0, 1, true, false},
                                           MagnitudeCase{"9.51:", 9.51, 2, false, true},
                                           MagnitudeCase{"12:", 12.0, 1, false, true},
                                           MagnitudeCase{"< 9.5", 9.5, 1, true, false},
                                           MagnitudeCase{"10,45", 10.45, 2, false, false},
                                           MagnitudeCase{"8", 8.0, 1, false, false}));

TEST(ObservationParserTest, MagnitudesAndDatesThatAreNoNumbersAreRecordErrors)
{
    NewAAVSOObservationParser parser;
    // "nan" and "inf" are in the list because common number conversions accept them, and "12a"
    // because they may stop quietly at the letter.
    for (const char* bad : {"bright", "", "<", "12a", "1.2.3", "nan", "inf", "--1"})
        EXPECT_NE(ReadVisual(parser, bad), "") << bad;
    parser.delimiter = ",";
    // A date must be a plain number within a range: 999999.9 is too small, and 3000000.1 is too
    // large although it has seven digits before the point like a valid JD. "1e6" is refused as
    // well.
    for (const char* date : {"12345.5", "999999.9", "3000000.1", "24562x93", "", "1e6"})
        EXPECT_NE(parser.ParseData(wxString("R CAR,") + date + ",8.0,na,80,82,na,na"), "") << date;
    // The comma turns 2456293,5 into two fields, which makes nine instead of eight.
    EXPECT_EQ(parser.ParseData("R CAR,2456293,5,8.0,na,80,82,na,na"), _("Visual record must have 8 fields."))
        << "a comma in the JD splits it";
}

// Follows one visual record through parsing and cleaning. Such a line names neither observer nor
// scope: the first comes from the #OBSCODE header, the second from the scopeRecord set by the
// caller.
TEST(ObservationParserTest, VisualRecordFieldsCodesAndPlaceholders)
{
    NewAAVSOObservationParser parser;
    parser.scopeRecord.id = 42;
    EXPECT_EQ(parser.ParseHeader("#OBSCODE=ABC"), "");
    ASSERT_EQ(parser.ParseData("SS CYG,2456293.60,9.5,HMT,000,na,999999,na"), "");
    // Has to come before the checks below: "000", "na" and "999999" stand in the comparison, check
    // and chart fields and must all end up empty.
    parser.CleanPlaceholders();
    EXPECT_EQ(parser.starName, "SS CYG");
    EXPECT_DOUBLE_EQ(parser.jd, 2456293.60);
    // The zero in 2456293.60 counts, so the precision comes from the text; the number alone would
    // give 1.
    EXPECT_EQ(parser.jdPrecision, 2);
    EXPECT_EQ(parser.type, OBS_VISUAL);
    EXPECT_EQ(parser.visualFlags, "UBK");
    EXPECT_EQ(parser.comparison, "");
    EXPECT_EQ(parser.check, "");
    EXPECT_EQ(parser.chart, "");
    EXPECT_EQ(parser.remarks, "");
    EXPECT_EQ(parser.observer, "ABC");
    EXPECT_EQ(parser.scope, 42);

    EXPECT_EQ(ConvertVisualFlags("na"), "");
    // A repeated letter is dropped and the first one keeps its place.
    EXPECT_EQ(ConvertVisualFlags("KBKZ"), "KBZ");
}

// Empty fields at the end of a line do not count, those inside do. "X123,," therefore leaves seven
// fields and is refused, while ",," in the middle still makes eight.
TEST(ObservationParserTest, FieldCountsAndTrailingDelimiters)
{
    NewAAVSOObservationParser parser;
    EXPECT_EQ(parser.ParseData("R LEO,2456293.7,8.2,na,80,82,na"), _("Visual record must have 8 fields."));
    EXPECT_EQ(parser.ParseData("T CEP,2456293.8,6.5,na,62,65,X123,,"), _("Visual record must have 8 fields."));
    EXPECT_EQ(parser.ParseData("T CEP,2456293.8,6.5,na,,65,X123,x"), "") << "an empty field inside counts";
    // Blanks and tabs in a row act as one separator, so this gives a, b and c. With commas the gap
    // is kept: "a,,b,," gives a, an empty field and b.
    EXPECT_EQ(SplitFields("a  b\t c ", " \t").size(), 3u);
    EXPECT_EQ(SplitFields("a,,b,,", ",").size(), 3u);
}

// The band TG of the file becomes the colour "g". The check star keeps its name and magnitude
// while the comparison pair, given as "na", is emptied. The line refused further down has 14
// fields.
TEST(ObservationParserTest, ExtendedRecordMapsBandsAndEmptiesPlaceholders)
{
    NewAAVSOObservationParser parser;
    EXPECT_EQ(parser.ParseHeader("#TYPE=Extended"), "");
    EXPECT_FALSE(parser.visual);
    ASSERT_EQ(parser.ParseData("SS CYG,2456293.61234,11.234,0.012,TG,NO,STD,na,na,105,10.5,na,na,X12345,na"), "");
    parser.CleanPlaceholders();
    EXPECT_EQ(parser.type, OBS_CCD);
    EXPECT_EQ(parser.colour, "g");
    EXPECT_DOUBLE_EQ(parser.magnitudeError, 0.012);
    EXPECT_EQ(parser.comparison, "");
    EXPECT_EQ(parser.comparisonMagnitude, "");
    EXPECT_EQ(parser.check, "105");
    EXPECT_EQ(parser.checkMagnitude, "10.5");
    EXPECT_EQ(parser.chart, "X12345");
    EXPECT_EQ(parser.ParseData("SS CYG,2456293.6,11.2,0.01,V,NO,STD,na,na,105,10.5,na,na,X1"),
              _("Extended record must have 15 fields."));
    EXPECT_EQ(parser.ParseHeader("#TYPE=photometry"), _("Value of the #TYPE header must be 'VISUAL' or 'EXTENDED'."));
}

// What Tessel's own reports write comes back as it was: the transformed
// flag, the Sloan z band (SZ) and the uncertain mark, which the visual format
// carries as the code Z.
TEST(ObservationParserTest, TransformedSloanZAndUncertainComeBackFromReports)
{
    NewAAVSOObservationParser parser;
    EXPECT_EQ(parser.ParseHeader("#TYPE=EXTENDED"), "");
    ASSERT_EQ(parser.ParseData("SS CYG,2456293.61234,11.234,0.012,SZ,YES,STD,na,na,na,na,na,na,X12345,na"), "");
    parser.CleanPlaceholders();
    EXPECT_EQ(parser.colour, "Z");
    EXPECT_TRUE(parser.transformed);
    // The same parser reads YES and then NO, so the flag must be set anew for each record and not
    // linger from the last one.
    ASSERT_EQ(parser.ParseData("SS CYG,2456293.61234,11.234,0.012,V,NO,STD,na,na,na,na,na,na,X12345,na"), "");
    EXPECT_FALSE(parser.transformed);

    struct Case
    {
        const char* line;
        bool uncertain;
        const char* codes;
    };
    // Either the code Z or a trailing ":" makes a magnitude uncertain, but ":" adds no code to the
    // flags. With "<" the code Z is kept and the magnitude does not count as uncertain.
    const Case cases[] = {
        {"R CAR,2456293.6,9.2,UZ,89,95,1234ABC,na", true, "UZ"},
        {"R CAR,2456293.6,9.2:,na,89,95,1234ABC,na", true, ""},
        {"R CAR,2456293.6,9.2,U,89,95,1234ABC,na", false, "U"},
        {"R CAR,2456293.6,<9.2,Z,89,95,1234ABC,na", false, "Z"},
    };
    // Switches the parser from extended back to visual; without it these lines of 8 fields would
    // be refused for not having 15.
    EXPECT_EQ(parser.ParseHeader("#TYPE=VISUAL"), "");
    for (const Case& c : cases)
    {
        ASSERT_EQ(parser.ParseData(c.line), "") << c.line;
        EXPECT_EQ(parser.uncertain, c.uncertain) << c.line;
        EXPECT_EQ(parser.visualFlags, c.codes) << c.line;
    }
}

// Length and characters both matter: "A-C" has three characters but a hyphen, and "ÁBC" has a
// letter outside ASCII. Blanks around a good code are trimmed.
TEST(ObservationParserTest, ObserverCodeHeaderMustBeThreeLettersOrDigits)
{
    for (const char* bad : {"ABCD", "AB", "A-C", "", "ÁBC"})
    {
        // A new parser for each code, so that an empty fileObserver proves the refusal and is not
        // left over from another case.
        NewAAVSOObservationParser parser;
        EXPECT_NE(parser.ParseHeader(wxString::FromUTF8("#OBSCODE=") + wxString::FromUTF8(bad)), "") << bad;
        EXPECT_EQ(parser.fileObserver, "") << bad;
    }
    NewAAVSOObservationParser parser;
    EXPECT_EQ(parser.ParseHeader("#OBSCODE= XY9 "), "");
    EXPECT_EQ(parser.fileObserver, "XY9");
}

// With #DATE=EXCEL the date field may be a day's serial number or a month/day/year text with a
// time. The precision follows the form: 4 decimals with minutes, 5 with seconds, and for a serial
// number the decimals written.
TEST(ObservationParserTest, ExcelDatesAreConvertedAndOtherDatesRefused)
{
    NewAAVSOObservationParser parser;
    EXPECT_EQ(parser.ParseHeader("#DATE=EXCEL"), "");
    // For example, 12:59:59 a.m. is 3599 seconds after midnight, and midnight of 12/31/2007 is JD
    // 2454465.5. The serial number 41275.5 is noon of 1/1/2013, JD 2456294.0.
    const struct
    {
        const char* date;
        double jd;  // 0: refused
        int precision;
    } cases[] = {
        {"41275.5", 2456294.0, 1},                                        // the serial number of a day
        {"12/31/2007 12:59:59 a.m.", 2454465.5 + 3599.0 / 86400, 5},      // NOW() as the AAVSO shows it
        {"1/1/2013 12:00 p.m.", 2456294.0, 4},                            // noon, without seconds
        {"1/1/2013 11:30 PM", 2456294.5 - 0.5 / 24, 4},
        {"2/29/2012 18:00", 2455987.25, 4},                               // a 24-hour time
        {"2/29/2013 18:00", 0, 0},                                        // no such day
        {"13/1/2013 1:00 a.m.", 0, 0},                                    // day and month the other way round
        {"1/1/2013 13:00 p.m.", 0, 0},
        {"2456294.5", 0, 0},                                              // a JD is no day number
        {"yesterday", 0, 0},
    };
    for (const auto& c : cases)
    {
        const wxString error = parser.ParseData(wxString("R CAR,") + c.date + ",8.0,na,80,82,na,na");
        if (c.jd == 0)
        {
            // The refusal shows a sample of the expected form. There is no date to compare then,
            // so the loop goes on with the next case.
            EXPECT_TRUE(error.Contains("12/31/2007 12:59:59 a.m.")) << c.date << ": " << error;
            continue;
        }
        ASSERT_EQ(error, "") << c.date;
        // Allows half a second, given in days.
        EXPECT_NEAR(parser.jd, c.jd, 0.5 / 86400) << c.date;
        EXPECT_EQ(parser.jdPrecision, c.precision) << c.date;
    }
    EXPECT_EQ(parser.ParseHeader("#DATE=HJD"), "");
    EXPECT_TRUE(parser.heliocentric);
    EXPECT_NE(parser.ParseHeader("#DATE=BJD"), "");
    // This line is fine as a plain JD. It is refused because the #DATE header before it was: an
    // unknown kind of date must not let records in with a wrong time.
    EXPECT_NE(parser.ParseData("R CAR,2456294.5,8.0,na,80,82,na,na"), "");
}

// The delimiter may be given as a word, in either case for tab, or as the character itself. A
// comparison of "80" shows that the line was split in the right places.
TEST(ObservationParserTest, DelimiterWordsAndPlaceholderChart)
{
    const struct
    {
        const char* header;
        const char* line;
    } cases[] = {
        {"#DELIM=tab", "R CAR\t2456294.5\t8.0\tna\t80\t82\tna\tna"},
        {"#DELIM=TAB", "R CAR\t2456294.5\t8.0\tna\t80\t82\tna\tna"},
        {"#DELIM=comma", "R CAR,2456294.5,8.0,na,80,82,na,na"},
        {"#DELIM=;", "R CAR;2456294.5;8.0;na;80;82;na;na"},
    };
    for (const auto& c : cases)
    {
        NewAAVSOObservationParser parser;
        ASSERT_EQ(parser.ParseHeader(c.header), "") << c.header;
        ASSERT_EQ(parser.ParseData(c.line), "") << c.header;
        parser.CleanPlaceholders();
        EXPECT_EQ(parser.comparison, "80") << c.header;
        EXPECT_EQ(parser.chart, "") << c.header << ": a chart \"na\" is no chart";
    }
}

TEST(ObservationParserTest, OldReaderFixedColumnsCodesAndBand)
{
    OldAAVSOObservationParser parser;
    // Blanks cannot separate these fields: "<12" follows the JD directly, and the comparison "110
    // 113" contains one. The positions in the sample lines matter, so keep the spacing when
    // editing them.
    const wxString visual = "0942-62 R CAR     2456293.5123<12   HMT   110 113     070613  ABC  first";
    const wxString ccd = "2138+43 SS CYG    2456293.60  9.51:  TG   105         X12345  ABC  ccd";
    EXPECT_TRUE(parser.IsDataLine(visual));
    EXPECT_FALSE(parser.IsDataLine("AAVSO report of ABC"));
    EXPECT_FALSE(parser.IsDataLine("0942"));
    ASSERT_EQ(parser.ParseData(visual), "");
    EXPECT_EQ(parser.starName, "R CAR");
    EXPECT_EQ(parser.type, OBS_VISUAL);
    EXPECT_TRUE(parser.fainter);
    EXPECT_EQ(parser.visualFlags, "UBK");
    EXPECT_EQ(parser.comparison, "110 113");
    EXPECT_EQ(parser.chart, "070613");
    EXPECT_EQ(parser.observer, "ABC");
    EXPECT_EQ(parser.remarks, "first");
    // The band TG stands where the visual record has its codes, and it makes this a CCD record.
    // Reading it after a visual one shows that the type is decided line by line.
    ASSERT_EQ(parser.ParseData(ccd), "");
    parser.CleanPlaceholders();
    EXPECT_EQ(parser.type, OBS_CCD);
    EXPECT_EQ(parser.colour, "g");
    EXPECT_TRUE(parser.uncertain);
    // Cut to 50 characters, the record is below the minimum of 67 and is refused by its length.
    EXPECT_EQ(parser.ParseData(visual.Left(50)), wxString::Format(_("Length of record must contain at least %d "
                                                                    "characters."),
                                                                  67));
}

// The version and the observer come from the text of header lines, and "|" separates the fields
// without a #DELIM header. The last record has seven fields and is refused like any other short
// visual record.
TEST(ObservationParserTest, FeroxHeaderObserverAndSevenFields)
{
    Ferox3CumulativeObservationParser parser;
    EXPECT_EQ(parser.ParseHeader("#Ferox 2.0 export"), _("This is not Ferox Version 3.x file."));
    EXPECT_EQ(parser.ParseHeader("#Ferox Version 3.2"), "");
    EXPECT_EQ(parser.ParseHeader("#Cumulative observations By ABC"), "");
    EXPECT_EQ(parser.fileObserver, "ABC");
    EXPECT_EQ(parser.ParseHeader("#TYPE=EXTENDED"), "");
    EXPECT_TRUE(parser.visual) << "a Ferox file is always visual";
    ASSERT_EQ(parser.ParseData("R CAR|2456293.5|8.1|na|80|82|070613|na"), "");
    EXPECT_EQ(parser.observer, "ABC");
    EXPECT_EQ(parser.ParseData("SS CYG|2456293.6|9.0|na|89|92|na"), _("Visual record must have 8 fields."));
}

// Columns are fixed here too, and the one after the magnitude decides the type: "H" is a visual
// code and becomes "U", while "V" is a band and makes a CCD record.
TEST(ObservationParserTest, RibalColumnsLengthAndBand)
{
    RibalRawObservationParse parser;
    const wxString visual =
        "0942-62 1001 R CAR            2456300.5      8.1   H        ABC   80 82      070613  ribal visual";
    const wxString ccd =
        "2138+43 1002 SS CYG           2456300.6      11.5   V       ABC   105        X12345  ribal ccd";
    ASSERT_EQ(parser.ParseData(visual), "");
    EXPECT_EQ(parser.starName, "R CAR");
    EXPECT_EQ(parser.type, OBS_VISUAL);
    EXPECT_EQ(parser.visualFlags, "U");
    EXPECT_EQ(parser.observer, "ABC");
    EXPECT_EQ(parser.comparison, "80 82");
    ASSERT_EQ(parser.ParseData(ccd), "");
    EXPECT_EQ(parser.type, OBS_CCD);
    EXPECT_EQ(parser.colour, "V");
    // One character short of the 85 required, which tests the limit exactly.
    EXPECT_EQ(parser.ParseData(wxString(visual.Left(84))),
              wxString::Format(_("Length of record must contain at least %d characters."), 85));
}
