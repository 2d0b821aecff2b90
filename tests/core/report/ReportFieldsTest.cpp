// The field rules of the report formats.
#include "report/AsciiText.h"
#include "report/formats/Aavso.h"
#include "report/formats/Eclipsing.h"
#include "report/formats/Vsnet.h"
#include "support/TestEnv.h"

TEST(ReportFieldsTest, VsnetDateRoundsTheFractionFirstAndCarriesIntoTheDate)
{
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
        const char* harvard;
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
    };
    for (const auto& c : cases)
        EXPECT_EQ(VsnetName(c.name, c.harvard), c.vsnet) << c.name;
}

TEST(ReportFieldsTest, VsnetMagnitudePutsThePointInColumnThree)
{
    EXPECT_EQ(VsnetMagnitude("9.5"), "  9.5");
    EXPECT_EQ(VsnetMagnitude("12.3"), " 12.3");
    EXPECT_EQ(VsnetMagnitude("<9.5"), "< 9.5");
    EXPECT_EQ(VsnetMagnitude("<12.3"), "<12.3");
    EXPECT_EQ(VsnetMagnitude("12"), " 12");
}

TEST(ReportFieldsTest, JdDecimalsFollowTheFirstMatchingTypePrefix)
{
    const std::pair<const char*, int> cases[] = {{"M", 1},   {"EA", 2},  {"UGSS", 3}, {"NL", 3}, {"NA", 4},
                                                 {"SRB", 1}, {"IS", 3},  {"RV", 1},   {"", 2},   {"SN I", 4},
                                                 {"AM", 3},  {"LB", 1},  {"DSCT", 2}};
    for (const auto& [type, decimals] : cases)
        EXPECT_EQ(JdDecimalsForType(type), decimals) << type;
}

TEST(ReportFieldsTest, AavsoChartsAreSixDigitsOrFourLeadingDigits)
{
    for (const char* chart : {"", "123456", "1234ABC", "2140+58c", "+12", "13567EE"})
        EXPECT_TRUE(IsAavsoChart(chart)) << chart;
    for (const char* chart : {"12AB", "X12345", "+", "AB"})
        EXPECT_FALSE(IsAavsoChart(chart)) << chart;
    EXPECT_FALSE(IsAavsoChart(wxString::FromUTF8("1234é")));
}

TEST(ReportFieldsTest, BandsBecomeAavsoFilterCodes)
{
    const std::pair<const char*, const char*> cases[] = {{"V", "V"},   {"Ic", "I"}, {"Rc", "R"}, {"r", "TR"},
                                                         {"g", "TG"},  {"b", "TB"}, {"CV", "CV"}, {"Z", "SZ"},
                                                         {"HA", "HA"}};
    for (const auto& [band, filter] : cases)
        EXPECT_EQ(AavsoFilter(band), filter) << band;
}

TEST(ReportFieldsTest, DurenMomentIsTheUtDateAndTime)
{
    EXPECT_EQ(DurenMoment(2456661.3), "20140103191200");
}

TEST(AsciiTextTest, AccentsAreDroppedAndOtherScriptsRefused)
{
    std::string out;
    EXPECT_TRUE(AppendAscii(out, wxString::FromUTF8("Hold közelében, felhős; Łódź ß Æ \u2013 \u201cx\u201d\tend")));
    EXPECT_EQ(out, "Hold kozeleben, felhos; Lodz ss AE - \"x\" end");

    out.clear();
    wxUniChar bad;
    EXPECT_FALSE(AppendAscii(out, wxString::FromUTF8("R Жук"), &bad));
    EXPECT_EQ(bad, wxUniChar(0x416));
    EXPECT_EQ(AsciiSpelling(wxString::FromUTF8("Kovács ★")), "Kovacs ");
}
