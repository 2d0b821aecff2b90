// Typed variable-star names turned into the catalogue's spelling, and the names that may be stored.
#include "entry/NormalizeStarName.h"

#include "support/TestEnv.h"

namespace
{
struct NameCase
{
    const char* typed;
    const char* normalised;
};

void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << '"' << c.typed << '"';
}

class NormalizeStarNameTest : public ::testing::TestWithParam<NameCase>
{
};

const NameCase NameCases[] = {
    // Trimmed, upper case, designation and constellation apart.
    {"  alpha ori  ", "ALF ORI"},
    {"rcar", "R CAR"},
    {"v1500cyg", "V1500 CYG"},
    {"R    CAR", "R CAR"},
    {"eta car", "ETA CAR"},
    {"dzeta gem", "ZET GEM"},
    {"fi per", "PHI PER"},
    {"omicron cet", "OMI CET"},
    // MU and NU are Greek letters only where such a star exists, else
    // two-letter designations.
    {"mu cep", "MIU CEP"},
    {"mu sgr", "MIU SGR"},
    {"mu cas", "MU CAS"},
    {"nu gem", "NIU GEM"},
    {"nu vir", "NIU VIR"},
    {"nu cas", "NU CAS"},
    // A stem that is no designation is left alone.
    {"ba and", "BA AND"},
    {"hello ori", "HELLO ORI"},
    // One left-to-right pass over pairs of blanks.
    {"ab    cd", "AB  CD"},
    // Survey prefixes, longer ones first.
    {"asasj1234", "ASAS J1234"},
    {"ot j0123", "MASTER OT J0123"},
    {"master ot j0123", "MASTER OT J0123"},
    {"nsvs 123", "NSVS 123"},
    {"nsv1234", "NSV 1234"},
    {"rotse3j1", "ROTSE3 J1"},
    {"1rxsj0815", "1RXS J0815"},
    {"3c273", "3C 273"},
    {"oj  287", "OJ 287"},
    {"rx j1234", "RX J1234"},
    {"rx and", "RX AND"},  // a designation before a prefix
    // Novae, with each separator before the number.
    {"Nova Cyg 1975", "N CYG 1975"},
    {"N SGR 2012 NO. 3", "N SGR 2012#3"},
    {"nsgr 2012 no3", "N SGR 2012#3"},
    {"nova sco 2014/2", "N SCO 2014#2"},
    {"n sco 2014 # 2", "N SCO 2014#2"},
    {"ncyg", "N CYG"},
    {"nova xyz 2000", "NOVA XYZ 2000"},
    {"nova", "NOVA"},
    // Supernovae: a year (or nothing) after SN.
    {"sn2011fe", "SN 2011FE"},
    {"sn 2011fe", "SN 2011FE"},
    {"sn-123a", "SN -123A"},
    {"sn", "SN"},
    {"snake", "SNAKE"},
    // Short texts are only trimmed and upper-cased.
    {" r ", "R"},
    {"ab", "AB"},
    {"", ""},
};
}  // namespace

TEST_P(NormalizeStarNameTest, GivesTheCatalogueSpelling)
{
    EXPECT_EQ(NormalizeStarName(GetParam().typed), GetParam().normalised) << GetParam().typed;
}

INSTANTIATE_TEST_SUITE_P(Names, NormalizeStarNameTest, ::testing::ValuesIn(NameCases));

// Saving and the import normalise names the field has normalised already.
TEST(NormalizeStarName, LeavesCatalogueSpellingsAsTheyAre)
{
    for (const char* name : {"ALF ORI", "MIU CEP", "MU CAS", "V1500 CYG", "MASTER OT J0123", "NSVS 123",
                             "N SGR 2012#3", "N CYG 1975", "SN 2011FE", "NSV 1234"})
        EXPECT_EQ(NormalizeStarName(name), name);
}

// Guards against names that would break the "|"-separated filter strings.
TEST(StorableStarName, RefusesSeparatorsControlCharactersAndOverlongNames)
{
    EXPECT_TRUE(IsStorableStarName("R CAR"));
    EXPECT_TRUE(IsStorableStarName("N SGR 2012#3"));
    EXPECT_TRUE(IsStorableStarName(wxString('X', StarNameMaxLength)));
    EXPECT_FALSE(IsStorableStarName(wxString('X', StarNameMaxLength + 1)));
    EXPECT_FALSE(IsStorableStarName(""));
    EXPECT_FALSE(IsStorableStarName("R|CAR"));
    EXPECT_FALSE(IsStorableStarName("R CAR|"));
    EXPECT_FALSE(IsStorableStarName("R\tCAR"));
    EXPECT_FALSE(IsStorableStarName("R CAR\n"));
}
