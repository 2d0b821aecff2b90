// The instrument dialog's decisions: value ranges, parameter texts and filter letters.
#include "catalog/ScopeParameters.h"
#include "support/TestEnv.h"

namespace
{
// Takes the values as texts, as they would be typed, because part of the checking is how such
// texts are read.
ScopeInput Telescope(int type, const wxString& first, const wxString& second, const wxString& name = "Main")
{
    ScopeInput input;
    input.type = type;
    input.name = name;
    input.first = first;
    input.second = second;
    return input;
}

// Leaves both values empty, so an Ok for this input shows that an imager is not asked for them.
ScopeInput Imager(int type, const wxString& ticked)
{
    ScopeInput input;
    input.type = type;
    input.name = "Cam";
    input.filters = ticked;
    return input;
}
}  // namespace

TEST(ScopeParametersTest, TelescopeValuesAreCheckedAgainstTheirRanges)
{
    struct Case
    {
        int type;
        const char* first;
        const char* second;
        ScopeInputCheck expected;
    };
    // For binoculars 4 and 200 are still accepted as the first value and 3 is not; for the second,
    // 25 and 250 pass while 20 and 251 fail. A reflector may go up to 10000 and 100000, and one
    // more is refused in either field. A number too long for an integer must come out as too large
    // and not wrap round into the range. Missing texts get their own results, apart from bad ones.
    const Case cases[] = {
        {SCOPE_BINOCULARS, "10", "50", ScopeInputCheck::Ok},
        {SCOPE_BINOCULARS, "4", "25", ScopeInputCheck::Ok},
        {SCOPE_BINOCULARS, "200", "250", ScopeInputCheck::Ok},
        {SCOPE_BINOCULARS, "3", "50", ScopeInputCheck::BadFirst},
        {SCOPE_BINOCULARS, "10", "20", ScopeInputCheck::BadSecond},
        {SCOPE_BINOCULARS, "10", "251", ScopeInputCheck::BadSecond},
        {SCOPE_REFRACTOR, "80", "400", ScopeInputCheck::Ok},
        {SCOPE_REFRACTOR, "30", "400", ScopeInputCheck::BadFirst},
        {SCOPE_REFRACTOR, "80", "90", ScopeInputCheck::BadSecond},
        {SCOPE_REFRACTOR, "80", "abc", ScopeInputCheck::BadSecond},  // reads as 0
        {SCOPE_REFLECTOR, "200", "1000", ScopeInputCheck::Ok},
        {SCOPE_REFLECTOR, "10000", "100000", ScopeInputCheck::Ok},
        {SCOPE_REFLECTOR, "10001", "1000", ScopeInputCheck::BadFirst},
        {SCOPE_REFLECTOR, "200", "100001", ScopeInputCheck::BadSecond},
        {SCOPE_REFLECTOR, "200mm", "1000", ScopeInputCheck::Ok},        // leading digits count
        {SCOPE_REFLECTOR, "99999999999999999999", "1000", ScopeInputCheck::BadFirst},
        {SCOPE_REFLECTOR, "-200", "1000", ScopeInputCheck::BadFirst},
        {SCOPE_OTHER, "", "1000", ScopeInputCheck::NoFirst},
        {SCOPE_OTHER, "200", " ", ScopeInputCheck::NoSecond},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckScopeInput(Telescope(c.type, c.first, c.second)), c.expected)
            << c.type << " " << c.first << " " << c.second;
}

TEST(ScopeParametersTest, ANameIsNeededAndImagersNeedNoValues)
{
    EXPECT_EQ(CheckScopeInput(Telescope(SCOPE_REFLECTOR, "200", "1000", "  ")), ScopeInputCheck::NoName);
    // With everything empty the name is reported first, before the missing values.
    EXPECT_EQ(CheckScopeInput(Telescope(SCOPE_REFLECTOR, "", "", "")), ScopeInputCheck::NoName);
    // Incomplete means that something was left out. A value that is there but out of range is a
    // different case and does not count.
    EXPECT_TRUE(IsIncomplete(ScopeInputCheck::NoSecond));
    EXPECT_FALSE(IsIncomplete(ScopeInputCheck::BadFirst));
    EXPECT_EQ(CheckScopeInput(Imager(SCOPE_CCD, "")), ScopeInputCheck::Ok);
    // Without a type the input is treated as unfinished even though it has the name "Cam".
    EXPECT_EQ(CheckScopeInput(Imager(SCOPE_UNKNOWN, "")), ScopeInputCheck::NoName);
}

TEST(ScopeParametersTest, StoredParametersJoinTheValuesOrListTheFilters)
{
    struct Case
    {
        ScopeInput input;
        const char* parameter;
    };
    // The type decides the form: "x" between the values for binoculars, "/" for telescopes, filter
    // letters for cameras. Spaces round a value are dropped. With no ticks a CCD stores an empty
    // text, while a DSLR stores "rgb".
    const Case cases[] = {
        {Telescope(SCOPE_BINOCULARS, "10", "50"), "10x50"},
        {Telescope(SCOPE_REFLECTOR, " 200 ", "1000"), "200/1000"},
        {Imager(SCOPE_CCD, "IRVB"), "BVRI"},              // in stored order, whatever the ticking order
        {Imager(SCOPE_CCD, "zKHJ"), "HJKz"},
        {Imager(SCOPE_CCD, ""), ""},
        {Imager(SCOPE_DSLR, ""), "rgb"},
        {Imager(SCOPE_DSLR, "UB"), "UB"},                 // disabled boxes keep their ticks
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParameterOf(c.input), c.parameter);
}

TEST(ScopeParametersTest, StoringWritesEverythingButTheStatus)
{
    VScope scope;
    // The status is set in the table by ticking and is not part of the input, so storing must
    // carry it through untouched.
    scope.status = SCOPE_IN_USE;
    ScopeInput input = Telescope(SCOPE_REFLECTOR, "200", "1000", " Dob ");
    input.product = "Sky-Watcher Explorer 200P ";
    // Name and product lose their outer spaces here. A name stored with them would not match the
    // same name typed without them.
    StoreScopeInput(input, scope);
    EXPECT_EQ(scope.name, "Dob");
    EXPECT_EQ(scope.product, "Sky-Watcher Explorer 200P");
    EXPECT_EQ(scope.type, SCOPE_REFLECTOR);
    EXPECT_EQ(scope.parameter, "200/1000");
    EXPECT_EQ(scope.status, SCOPE_IN_USE);
}

TEST(ScopeParametersTest, AnInstrumentOpensWithItsValuesOrTicks)
{
    VScope bino;
    bino.type = SCOPE_BINOCULARS;
    bino.parameter = "10x50";
    // The parameter is split at the separator that belongs to the type, so "10x50" opens as 10 and
    // 50.
    EXPECT_EQ(ScopeInputOf(bino).first, "10");
    EXPECT_EQ(ScopeInputOf(bino).second, "50");

    VScope noSeparator;
    noSeparator.name = "Dob";
    noSeparator.type = SCOPE_REFLECTOR;
    noSeparator.parameter = "200";
    // Without a "/" the text cannot be divided, so both fields open empty instead of 200 being
    // taken for the first one. The check then asks for the first value.
    const ScopeInput bare = ScopeInputOf(noSeparator);
    EXPECT_TRUE(bare.first.empty());
    EXPECT_TRUE(bare.second.empty());
    EXPECT_EQ(CheckScopeInput(bare), ScopeInputCheck::NoFirst);

    VScope camera;
    camera.type = SCOPE_CCD;
    camera.parameter = "BVRI";
    // For a camera the parameter text is the list of ticks itself, with no splitting.
    EXPECT_EQ(ScopeInputOf(camera).filters, "BVRI");
}

TEST(ScopeParametersTest, DslrCamerasShowColourFiltersTicked)
{
    EXPECT_EQ(DslrTicks(""), "rgb");
    EXPECT_EQ(DslrTicks("UI"), "UIrgb");
    EXPECT_EQ(DslrTicks("V"), "V");
    EXPECT_EQ(DslrTicks("g"), "g");
    for (wxUniChar letter : wxString("UIJHKz"))
        EXPECT_TRUE(IsCcdOnlyFilter(letter));
    for (wxUniChar letter : wxString("rgbBVR"))
        EXPECT_FALSE(IsCcdOnlyFilter(letter));
}

TEST(ScopeParametersTest, TheTypeChoiceOffersTheTelescopesThenTheImagers)
{
    // The position in this list is the index in the choice, so the order matters: SCOPE_RC comes
    // fifth at index 4 and SCOPE_OTHER last at index 8, after the imagers.
    EXPECT_EQ(ScopeDialogTypes(), (std::vector<int>{1, 2, 3, 5, 11, 6, 7, 10, 8}));
    EXPECT_EQ(ScopeDialogTypeIndex(SCOPE_RC), 4);
    EXPECT_EQ(ScopeDialogTypeIndex(SCOPE_OTHER), 8);
    // A type the dialog does not offer, here the unknown one and 4, falls back to index 0, so the
    // choice has a valid entry to select.
    EXPECT_EQ(ScopeDialogTypeIndex(SCOPE_UNKNOWN), 0);
    EXPECT_EQ(ScopeDialogTypeIndex(4), 0);
    EXPECT_EQ(LeadingInteger("12abc"), 12);
    // A text without leading digits reads as 0, which lies below the value ranges and so is
    // refused there instead of needing a check of its own.
    EXPECT_EQ(LeadingInteger("abc"), 0);
}
