// The format checks of the star dialog: names, Harvard designations, AUIDs and GCVS types.
#include "catalog/StarChecks.h"
#include "support/TestEnv.h"

TEST(StarChecksTest, HarvardDesignationsTakeTheCatalogueForm)
{
    struct Case
    {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    // Six bare digits get a plus sign after the fourth: "123456" becomes "1234+56". A minus typed
    // at the end moves to that place, and a component letter is upper-cased. Blank input is
    // accepted and becomes empty, as a star need not have a designation. The sign does not make up
    // for a missing digit, so "12345-" is refused.
    const Case cases[] = {
        {"123456", "1234+56"},    {"123456a", "1234+56A"}, {"123456-", "1234-56"}, {"1234-56a", "1234-56A"},
        {" 1234+56 ", "1234+56"}, {"1234-56", "1234-56"},  {"", ""},              {"   ", ""},
        {"12345", nullptr},       {"1234+5", nullptr},     {"1234*56", nullptr},   {"12345678", nullptr},
        {"12345-", nullptr},      {"123456AB", nullptr},   {"abcdef", nullptr},    {"1234+5A", nullptr},
    };
    for (const Case& c : cases)
    {
        wxString harvard = c.typed;
        EXPECT_EQ(NormalizeHarvard(harvard), c.stored != nullptr) << c.typed;
        // The argument is changed in place, but only on success. After a refusal it must still
        // hold what was typed, so the user can correct it.
        EXPECT_EQ(harvard, c.stored ? wxString(c.stored) : wxString(c.typed)) << c.typed;
    }
}

TEST(StarChecksTest, AuidsTakeTheirDashes)
{
    struct Case
    {
        const char* typed;
        const char* stored;  // nullptr: refused
    };
    // The form is three digits, three letters and three digits. Dashes may be left out, and case
    // and outer spaces do not matter, but another separator, a letter among the digits or a wrong
    // length is refused.
    const Case cases[] = {
        {"000bbc123", "000-BBC-123"}, {"000-BBC-123", "000-BBC-123"}, {" 000-bbc-123 ", "000-BBC-123"},
        {"", ""},                     {"000-BB1-123", nullptr},       {"000BBC12", nullptr},
        {"000_BBC_123", nullptr},     {"0A0BBC123", nullptr},         {"000-BBC-1234", nullptr},
    };
    for (const Case& c : cases)
    {
        wxString auid = c.typed;
        EXPECT_EQ(NormalizeAuid(auid), c.stored != nullptr) << c.typed;
        EXPECT_EQ(auid, c.stored ? wxString(c.stored) : wxString(c.typed)) << c.typed;
    }
}

TEST(StarChecksTest, TypesAreComparedPartByPartWithTheGcvsCodes)
{
    // The type is split at "+" and "/", and a colon after a part is ignored, so "UGSU+E:" is
    // looked up as UGSU and E. An empty type is accepted as a whole.
    for (const char* type : {"EA+DSCT", "EA/DM", "SRB:", "M", "?", "", "UGSU+E:", "NA/VV"})
        EXPECT_TRUE(IsGcvsCompliant(type)) << type;
    // One unknown part spoils the whole type. "EA+" leaves an empty part behind the plus, which is
    // refused although an empty type is not. Case counts, and a trailing space is not trimmed.
    for (const char* type : {"XYZ", "ea", "EA+", "EA+XYZ", "SRB ", "+"})
        EXPECT_FALSE(IsGcvsCompliant(type)) << type;
}

TEST(StarChecksTest, NamesAreTidiedAndRefusedWhenTheyCannotBeStored)
{
    // Besides upper-casing, runs of spaces shrink to one and the outer ones go, so differently
    // typed forms of a name compare equal.
    EXPECT_EQ(TidyStarName("  r   car  "), "R CAR");
    EXPECT_EQ(TidyStarName("nsv  1234"), "NSV 1234");

    // 64 characters is the longest name accepted; the row with one more letter is refused.
    const wxString longest(wxUniChar('A'), 64);
    const struct
    {
        wxString name;
        StarCheck check;
    } cases[] = {
        {"  my  star ", StarCheck::Ok},
        {longest, StarCheck::Ok},
        {longest + "B", StarCheck::BadName},
        {"    ", StarCheck::BadName},
        {"", StarCheck::BadName},
        // Filter strings separate their items with "|": such a name could never be selected.
        {"R CAR|T CRB", StarCheck::BadName},
    };
    for (const auto& c : cases)
    {
        // The other fields are empty or valid, so the result depends on the name alone.
        StarFields fields{c.name, "", "", "M"};
        EXPECT_EQ(CheckStarFields(fields), c.check) << c.name;
    }
}

TEST(StarChecksTest, FieldsAreCheckedInOrderAndKeptAsTypedOnAFault)
{
    StarFields fields{" new  star", "123456a", "000bbc123", "EA/DM"};
    // On success the fields are rewritten in place in their stored forms, ready to be saved.
    EXPECT_EQ(CheckStarFields(fields), StarCheck::Ok);
    EXPECT_EQ(fields.name, "NEW STAR");
    EXPECT_EQ(fields.harvard, "1234+56A");
    EXPECT_EQ(fields.auid, "000-BBC-123");
    EXPECT_EQ(fields.type, "EA/DM");

    // The name and the Harvard designation would pass, but they must stay as typed because the
    // AUID is wrong: nothing is converted until the formats are all right. The type is bad too,
    // and yet the AUID is what gets reported.
    StarFields badAuid{"new star", "123456", "000BBC12", "XYZ"};
    EXPECT_EQ(CheckStarFields(badAuid), StarCheck::BadAuid);
    EXPECT_EQ(badAuid.name, "new star");
    EXPECT_EQ(badAuid.harvard, "123456");

    // Both designations are wrong here, and the Harvard one is checked first.
    StarFields badHarvard{"new star", "12345", "000BBC12", "XYZ"};
    EXPECT_EQ(CheckStarFields(badHarvard), StarCheck::BadHarvard);

    // The type is asked about only once the formats are right, and not converted.
    StarFields otherType{"new star", "", "", "xyz"};
    // The name is tidied although the result is not Ok. A type outside the GCVS is a question and
    // not a fault, and the caller can go on with these fields if the answer is yes.
    EXPECT_EQ(CheckStarFields(otherType), StarCheck::NonGcvsType);
    EXPECT_EQ(otherType.name, "NEW STAR");
    EXPECT_EQ(otherType.type, "xyz");
}
