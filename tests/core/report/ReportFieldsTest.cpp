// The field rules of the report formats.
#include "db/Observation.h"
#include "report/AsciiText.h"
#include "report/formats/Aavso.h"
#include "report/formats/Eclipsing.h"
#include "report/formats/Vsnet.h"
#include "support/TestEnv.h"

// Compares the small functions that turn one value into one field of a report with the exact text
// expected. Most tests walk a table of inputs and results and print the input when a row fails.
// The functions take plain values or a bare Observation, so no database or report has to be set
// up. The last test covers the spelling of free text in plain ASCII.
TEST(ReportFieldsTest, VsnetDateRoundsTheFractionFirstAndCarriesIntoTheDate)
{
    // This is 31.9996 January, as 2456689.5 begins 1 February. The fraction .9996 rounds to 1.000,
    // which has to move the day on, and here the month too.
    EXPECT_EQ(VsnetDate(2456689.4996), "20140201.000");  // never 20140131.1000 or 20140132.000
    EXPECT_EQ(VsnetDate(2456663.375), "20140105.875");
    EXPECT_EQ(VsnetDate(2456663.5), "20140106.000");
    EXPECT_EQ(VsnetDate(2456688.9996), "20140131.500");
}

TEST(ReportFieldsTest, VsnetNamePutsTheConstellationFirst)
{
    const struct
    {
        const char* name;
        // Decides what an ambiguous name means: MU CEP at 2140+58 is the Greek letter and gives
        // CEPmu, at 0000+00 it is the pair of capitals and gives CEPMU.
        const char* harvard;
        // Not every name is turned round: NSV 1234 and R Car, whose constellation is not in
        // capitals, just lose their blank.
        const char* vsnet;
    } cases[] = {
        {"R CAR", "0930-62", "CARR"},
        {"SS CYG", "2138+43", "CYGSS"},
        {"V1234 SGR", "", "SGRV1234"},
        {"NSV 1234", "", "NSV1234"},
        {"MU CEP", "2140+58", "CEPmu"},
        {"MU CEP", "0000+00", "CEPMU"},
        {"CHI CYG", "1946+32", "CYGchi"},
        {"ETA CAR", "1041-59", "CAReta"},
        {"ASASSN-14AA", "", "ASASSN-14AA"},
        {"R Car", "", "RCar"},
        // The catalogue spells Greek letters as the GCVS does; MIU and NIU
        // are Greek letters whatever the star.
        {"BET PER", "0301+40", "PERbeta"},
        {"MIU CEP", "2140+58", "CEPmu"},
        {"MIU CEP", "", "CEPmu"},
        {"NIU PAV", "", "PAVnu"},
        {"KHI CYG", "1946+32", "CYGchi"},
        {"ALF1 CVN", "", "CVNalpha1"},
        {"TET APS", "", "APStheta"},
        {"OMI CET", "0214-03", "CETomi"},
        {"BETA PER", "", "PERbeta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VsnetName(c.name, c.harvard), c.vsnet) << c.name;
}

TEST(ReportFieldsTest, VsnetMagnitudePutsThePointInColumnThree)
{
    // The first character is kept for '<' and the next two for the whole magnitudes, so 9 is
    // padded with a blank and the point has three characters before it in every case that has one.
    EXPECT_EQ(VsnetMagnitude("9.5"), "  9.5");
    EXPECT_EQ(VsnetMagnitude("12.3"), " 12.3");
    EXPECT_EQ(VsnetMagnitude("<9.5"), "< 9.5");
    EXPECT_EQ(VsnetMagnitude("<12.3"), "<12.3");
    EXPECT_EQ(VsnetMagnitude("12"), " 12");
}

TEST(ReportFieldsTest, AavsoMagnitudesAlwaysHaveADecimalPoint)
{
    const struct
    {
        double magnitude;
        // Zero decimals still print one, so 9 becomes 9.0; the report check refuses a magnitude
        // without a point.
        int precision;
        bool fainter;
        const char* text;
    } cases[] = {{9, 0, false, "9.0"}, {9, 0, true, "<9.0"}, {11.95, 2, false, "11.95"}, {8.1, 1, true, "<8.1"},
                 {12.034, 3, false, "12.034"}};
    for (const auto& c : cases)
    {
        Observation o;
        o.magnitude = c.magnitude;
        o.magnitudePrecision = c.precision;
        o.fainter = c.fainter;
        EXPECT_EQ(AavsoMagnitude(o), c.text) << c.text;
    }
}

TEST(ReportFieldsTest, TheMagnitudeErrorKeepsItsOwnDecimals)
{
    // Printed with the magnitude's decimals, 0.015 of an 11.95 was sent as 0.01.
    const std::pair<double, const char*> cases[] = {{0.015, "0.015"}, {0.05, "0.05"}, {0.1, "0.1"},
                                                    {0.02, "0.02"},   {1.2, "1.2"},   {0, "na"}};
    // An error of 0 means none is known and gives "na".
    for (const auto& [error, text] : cases)
        EXPECT_EQ(AavsoMagnitudeError(error), text) << error;
}

TEST(ReportFieldsTest, JdDecimalsFollowTheFirstMatchingTypePrefix)
{
    // NA and NL share a first letter but need 4 and 3 decimals, so an entry for a longer prefix
    // must come before any shorter one it starts with. An empty type gives 2.
    const std::pair<const char*, int> cases[] = {{"M", 1},   {"EA", 2},  {"UGSS", 3}, {"NL", 3}, {"NA", 4},
                                                 {"SRB", 1}, {"IS", 3},  {"RV", 1},   {"", 2},   {"SN I", 4},
                                                 {"AM", 3},  {"LB", 1},  {"DSCT", 2}};
    for (const auto& [type, decimals] : cases)
        EXPECT_EQ(JdDecimalsForType(type), decimals) << type;
}

TEST(ReportFieldsTest, AavsoChartsAreSixDigitsOrFourLeadingDigits)
{
    // An empty chart and a '+' followed by digits pass as well.
    for (const char* chart : {"", "123456", "1234ABC", "2140+58c", "+12", "13567EE"})
        EXPECT_TRUE(IsAavsoChart(chart)) << chart;
    for (const char* chart : {"12AB", "X12345", "+", "AB"})
        EXPECT_FALSE(IsAavsoChart(chart)) << chart;
    // Four leading digits do not save a chart with a character outside ASCII.
    EXPECT_FALSE(IsAavsoChart(wxString::FromUTF8("1234é")));
}

TEST(ReportFieldsTest, BandsBecomeAavsoFilterCodes)
{
    // Case matters: "r" is TR while "Rc" is R. "Z" must become SZ, as the report check refuses a
    // plain Z.
    const std::pair<const char*, const char*> cases[] = {{"V", "V"},   {"Ic", "I"}, {"Rc", "R"}, {"r", "TR"},
                                                         {"g", "TG"},  {"b", "TB"}, {"CV", "CV"}, {"Z", "SZ"},
                                                         {"HA", "HA"}};
    for (const auto& [band, filter] : cases)
        EXPECT_EQ(AavsoFilter(band), filter) << band;
}

TEST(ReportFieldsTest, DurenMomentIsTheUtDateAndTime)
{
    // 2456661.3 is 2.8 days after 1 January 0h, so 3 January and 0.8 of a day, 19:12:00. The .3
    // has no exact binary form, so cutting the seconds instead of rounding could give 191159.
    EXPECT_EQ(DurenMoment(2456661.3), "20140103191200");
}

TEST(AsciiTextTest, AccentsAreDroppedAndOtherScriptsRefused)
{
    std::string out;
    EXPECT_TRUE(AppendAscii(out, wxString::FromUTF8("Hold közelében, felhős; Łódź ß Æ \u2013 \u201cx\u201d\tend")));
    EXPECT_EQ(out, "Hold kozeleben, felhos; Lodz ss AE - \"x\" end");

    // AppendAscii adds to what is there, so the string is emptied between uses.
    out.clear();
    wxUniChar bad;
    EXPECT_FALSE(AppendAscii(out, wxString::FromUTF8("R Жук"), &bad));
    // The first letter with no plain spelling, U+0416, is handed back for the message.
    EXPECT_EQ(bad, wxUniChar(0x416));
    // AsciiSpelling does not refuse: it leaves the star out and keeps the blank before it.
    EXPECT_EQ(AsciiSpelling(wxString::FromUTF8("Kovács ★")), "Kovacs ");
}
