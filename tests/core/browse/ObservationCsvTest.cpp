// The browser's list as CSV and the point's description.
#include "browse/InstrumentNames.h"
#include "browse/ObservationCsv.h"
#include "core/db/ObservationFixture.h"

#include <wx/tokenzr.h>

namespace
{
using ObservationCsvTest = ObservationFixture;

// Pins down the CSV export of observations and the text shown for a single point. Observations are
// filled in by hand on top of the fixture's Make. The instrument cell is looked up by scope id
// through InstrumentNames, so a scope has to be in the database before the export runs.
TEST_F(ObservationCsvTest, FieldsAreQuotedOnlyWhenTheyMustBe)
{
    const struct
    {
        const char* in;
        const char* out;
    } cases[] = {
        {"95", "95"},         {"95,102", "\"95,102\""},        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""}, {" padded", "\" padded\""}, {"", ""},
        {"\xc3\xa9g", "\xc3\xa9g"},  // UTF-8 passes as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(CsvField(c.in), c.out) << c.in;
}

TEST_F(ObservationCsvTest, OneHeaderAndALinePerRow)
{
    VScope scope;
    scope.name = "Dob";
    scope.type = SCOPE_REFLECTOR;
    ASSERT_GT(VScopeDb::Get().Insert(scope), 0);
    // The export rounds the date to five decimals, so .512345 becomes .51235 in the first row.
    Observation visual = Make(1, 2456300.512345, 9.5);
    visual.type = OBS_VISUAL;
    visual.magnitudePrecision = 1;
    visual.uncertain = true;
    visual.scope = scope.id;
    visual.comparison = "95";
    visual.check = "102";
    visual.chart = "X123";
    visual.visualFlags = "B";
    visual.remarks = "hazy, moon";
    visual.starName = "R CAR";
    Observation limit = Make(2, 2456301.25, 12.3);
    limit.type = OBS_VISUAL;
    limit.magnitudePrecision = 1;
    limit.fainter = true;
    // Scope -1 stands for no instrument and leaves that cell empty.
    limit.scope = -1;
    Observation ccd = Make(3, 2456302.5, 11.234);
    ccd.type = OBS_CCD;
    ccd.magnitudePrecision = 3;
    ccd.colour = "V";
    ccd.scope = -1;
    ccd.starName = "SS CYG";
    const ObservationList list(0, 0, {visual, limit, ccd});
    InstrumentNames names;

    // Splitting on the line feed alone leaves the carriage return at the end of each expected
    // line. The final line feed adds no fifth token.
    const wxArrayString lines = wxStringTokenize(wxString::FromUTF8(ObservationCsv(list, {}, names)), "\n");
    ASSERT_EQ(lines.size(), 4u);
    // Each row names its star: the list holds the observations of many.
    EXPECT_EQ(lines[0], "JD,Star,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r");
    EXPECT_EQ(lines[1], "2456300.51235,R CAR,9.5:,Vis.,Dob,95,102,X123,B,\"hazy, moon\"\r");
    EXPECT_EQ(lines[2], "2456301.25000,,<12.3,Vis.,,,,,,\r");
    EXPECT_EQ(lines[3], "2456302.50000,SS CYG,11.234,V,,,,,,\r");

    // The second argument holds zero-based indexes into the list: {2} picks the CCD row, while the
    // empty one above exported the whole list. The header is written either way, hence two lines.
    const wxArrayString chosen = wxStringTokenize(wxString::FromUTF8(ObservationCsv(list, {2}, names)), "\n");
    ASSERT_EQ(chosen.size(), 2u);
    EXPECT_TRUE(chosen[1].StartsWith("2456302.50000,SS CYG,11.234,V"));
}

TEST_F(ObservationCsvTest, TheDescriptionOfAPoint)
{
    ScopedTimeZone zone("Europe/Budapest");
    Observation o = Make(1, 2456293.5, 9.5);
    o.type = OBS_VISUAL;
    o.magnitudePrecision = 1;
    o.starName = "R CAR";
    o.comparison = "95";
    o.check = "102";
    o.remarks = "hazy";
    InstrumentNames names;
    // 2456293.5 is midnight UT, because Julian days begin at noon, and winter time in Budapest is
    // an hour ahead.
    EXPECT_EQ(DescribeObservation(o, names, false),
              "2013.01.01 01:00 CET  (JD 2456293.5000)\nR CAR  9.5 Vis.\nComparison stars: 95,102\nhazy");
    EXPECT_TRUE(DescribeObservation(o, names, true).StartsWith("2013.01.01 00:00 UT"));
}
}  // namespace
