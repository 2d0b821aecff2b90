// The filter string both ways, and the profiles kept in the configuration.
#include "app/VConfig.h"
#include "browse/BrowseSettings.h"
#include "browse/FilterRecord.h"
#include "browse/VFilterProfile.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"


namespace
{
using FilterRecordTest = TesselTest;

TEST_F(FilterRecordTest, EncodesBothHalves)
{
    // The string has a date half and a star half, each a mode number followed by its values, with
    // "|" after every field.
    FilterRecord between;
    between.dateMode = FILTER_BETWEEN_DATES;
    between.fromJd = 2456293.5;
    between.toJd = 2456324.5;
    between.starMode = FILTER_BY_GROUP;
    between.typeGroup = 0;
    // Dates are written with six decimals and 0.00005 of a day, about 4 seconds, added: 2456293.5
    // becomes 2456293.500050.
    EXPECT_EQ(between.Encode(), "1|2456293.500050|2456324.500050|1|0|");

    FilterRecord byName;
    byName.dateMode = FILTER_BY_CATEGORY;
    byName.dateCategory = 1;
    byName.starMode = FILTER_BY_NAME;
    byName.starName = "R CAR";
    EXPECT_EQ(byName.Encode(), "0|1|0|R CAR|");

    FilterRecord types;
    types.dateMode = FILTER_BY_CATEGORY;
    types.dateCategory = 5;
    types.starMode = FILTER_BY_TYPES;
    // The list brings its own semicolons, which don't clash with the "|" between fields.
    types.starCondition = "EA;EW;";
    EXPECT_EQ(types.Encode(), "0|5|2|EA;EW;|");

    EXPECT_EQ(FilterRecord().Encode(), "");  // neither half set
}

TEST_F(FilterRecordTest, DatesKeepTheirPointUnderACommaLocale)
{
    // A decimal comma in the string would make it depend on the locale it was written under, so
    // the point has to hold here too.
    const CommaLocale comma;
    // Without such a locale the check would prove nothing, so the test is reported as skipped, not
    // as passed.
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    FilterRecord record;
    record.dateMode = FILTER_BETWEEN_DATES;
    record.fromJd = 2456293.5;
    record.toJd = 2456294.5;
    // The star half was never set, so the string ends after the dates.
    EXPECT_EQ(record.Encode(), "1|2456293.500050|2456294.500050|");
}

TEST_F(FilterRecordTest, ParsesWhatItEncodesAndCommas)
{
    // Values of the mode not in use stay at their start: -1 for category and group, 0 for dates.
    // The condition follows from the star mode: "=" and the name, a type list as written, or the
    // list of the group, where group 2 begins with "~". Dates keep the added 0.00005, as Parse()
    // does not take it off. The third text has decimal commas and no closing "|", and reads all
    // the same.
    const struct
    {
        const char* text;
        int dateMode, category;
        double from, to;
        int starMode;
        const char* name;
        int group;
        const char* condition;
    } cases[] = {
        {"0|1|1|3|", 0, 1, 0, 0, 1, "", 3, "AM;CV;FU;GCAS;I;IA;IB;IN;INA;INB;INS;INSA;INSB;INST;INT;IS;ISA;ISB;IST;"
                                          "N;NA;NB;NC;NL;NR;RCB;SDOR;SN;UG;UGSS;UGSU;UGZ;ZAND;ZANDE;"},
        {"1|2456293.500050|2456324.500050|0|R CAR|", 1, -1, 2456293.50005, 2456324.50005, 0, "R CAR", -1, "=R CAR"},
        {"1|2456293,5|2456324,25|2|EA;EW|", 1, -1, 2456293.5, 2456324.25, 2, "", -1, "EA;EW"},
        {"0|5|1|2|", 0, 5, 0, 0, 1, "", 2, "~E;EA;EB;EW;ELL;"},
        {"x|y|z|", 0, 0, 0, 0, 0, "", -1, "="},  // numbers that are none read as 0
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        FilterRecord record;
        ASSERT_TRUE(record.Parse(c.text));
        EXPECT_EQ(record.dateMode, c.dateMode);
        EXPECT_EQ(record.dateCategory, c.category);
        EXPECT_DOUBLE_EQ(record.fromJd, c.from);
        EXPECT_DOUBLE_EQ(record.toJd, c.to);
        EXPECT_EQ(record.starMode, c.starMode);
        EXPECT_EQ(record.starName, c.name);
        EXPECT_EQ(record.typeGroup, c.group);
        EXPECT_EQ(record.starCondition, c.condition);
    }
    // An empty string returns false and leaves both modes at -1, the value that marks a half as
    // not set.
    FilterRecord untouched;
    EXPECT_FALSE(untouched.Parse(""));
    EXPECT_EQ(untouched.dateMode, -1);
    EXPECT_EQ(untouched.starMode, -1);
}

TEST_F(FilterRecordTest, ProfilesAreKeptByName)
{
    FilterProfiles::Write("Novae", "0|3|1|3|");
    FilterProfiles::Write("Last", "0|2|0|R CAR|");
    // This entry is not a profile, so it must not turn up among the names; an empty profile name
    // reads it instead.
    VConfig::Get().Write(cfg::DateSelectSpec, "0|1|1|1|");

    wxArrayString names = FilterProfiles::Names();
    // Sorted so that the check does not rest on the order in which the configuration lists its
    // entries.
    names.Sort();
    EXPECT_EQ(wxJoin(names, ','), "Last,Novae");

    FilterRecord record;
    ASSERT_TRUE(VFilterProfile("Novae").Parse(record));
    EXPECT_EQ(record.dateCategory, 3);
    // Compared with the group's own list, so a change to the types of group 3 needs no change
    // here.
    EXPECT_EQ(record.starCondition, TypeGroupCondition(3));
    EXPECT_EQ(VFilterProfile("").GetFilter(), "0|1|1|1|");  // the browser's own last special filter

    FilterProfiles::Delete("Novae");
    EXPECT_EQ(FilterProfiles::Names().size(), 1u);
    // A deleted profile reads like an empty filter: Parse() returns false and the record stays
    // unset.
    FilterRecord missing;
    EXPECT_FALSE(VFilterProfile("Novae").Parse(missing));
    EXPECT_EQ(missing.dateMode, -1);
}

TEST_F(FilterRecordTest, BrowserSettingsLoadAsSaved)
{
    // Checked before anything is written, so these are the defaults of an empty configuration.
    EXPECT_EQ(BrowseSettings::Loaded().dateSelect, 0);
    EXPECT_EQ(BrowseSettings::Loaded().specialFilter, "");
    // Written directly and before Save(), because showCharts is read with the other settings but
    // is not theirs to store. The checks after Save() tell whether the entry came through.
    VConfig::Get().Write(cfg::UseCharts, true);
    BrowseSettings saved;
    saved.dateSelect = 5;
    saved.specialFilter = "0|1|1|1|";
    saved.Save();
    // Read by the entry's name to see the stored text itself, not the number made of it.
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelect.name, ""), "5");
    EXPECT_TRUE(VConfig::Get().Read(cfg::UseCharts));  // the folder options own it

    const BrowseSettings loaded = BrowseSettings::Loaded();
    EXPECT_EQ(loaded.dateSelect, 5);
    EXPECT_EQ(loaded.specialFilter, "0|1|1|1|");
    EXPECT_EQ(BrowseSettings::ReadSpecialFilter(), "0|1|1|1|");
    EXPECT_TRUE(loaded.showCharts);
}

TEST_F(FilterRecordTest, LightCurveDefaultsDifferBetweenBrowserAndPage)
{
    // The two defaults differ only while nothing is stored, so both must be read before Save().
    // Afterwards the stored "v<" holds for the browser as well.
    EXPECT_EQ(LightCurveOptions::ForBrowser().filters, "v");
    EXPECT_EQ(LightCurveOptions::ForOptionsPage().filters, "v<");
    LightCurveOptions options = LightCurveOptions::ForOptionsPage();
    options.showGrid = true;
    options.Save();
    EXPECT_TRUE(VConfig::Get().Read(cfg::LcShowGrid));
    EXPECT_EQ(LightCurveOptions::ForBrowser().filters, "v<");
    EXPECT_TRUE(LightCurveOptions::ForBrowser().showGrid);
}
}  // namespace
