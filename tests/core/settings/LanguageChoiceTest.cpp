// How catalogues are shown, stored and found again.
#include "settings/LanguageChoice.h"
#include "support/TestEnv.h"

// Checks the conversions between a catalogue's path, the name shown for it, the file name stored
// for it and its place in the list of catalogues. The stored name is derived from the shown one,
// so the display name must keep everything but the folders, the letter case and the last
// extension: "deutsch.v2.mo" is shown as "Deutsch.v2" and must lead back to "deutsch.v2.mo".
TEST(LanguageChoiceTest, ShownAndStoredNames)
{
    const struct
    {
        const char* catalogue;
        const char* shown;
        const char* stored;
    } cases[] = {
        {"en_EN/english.mo", "English", "english.mo"},
        {"hu_HU/MAGYAR.MO", "Magyar", "magyar.mo"},
        {"hu_HU\\magyar.mo", "Magyar", "magyar.mo"},
        {"de_DE/LC_MESSAGES/deutsch.v2.mo", "Deutsch.v2", "deutsch.v2.mo"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(CatalogueDisplayName(c.catalogue), c.shown) << c.catalogue;
        EXPECT_EQ(CatalogueFileName(CatalogueDisplayName(c.catalogue)), c.stored) << c.catalogue;
    }
}

TEST(LanguageChoiceTest, TheCatalogueInUseIsFoundElseTheFirst)
{
    wxArrayString catalogues;
    catalogues.Add("en_EN/english.mo");
    catalogues.Add("hu_HU/magyar.mo");
    // Folder and letter case in the setting do not matter. An unknown or empty setting gives 0,
    // the same index as a real match on the first catalogue.
    const struct
    {
        const char* setting;
        int index;
    } cases[] = {
        {"magyar.mo", 1},
        {"hu_HU/magyar.mo", 1},
        {"MAGYAR.MO", 1},
        {"english.mo", 0},
        {"klingon.mo", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CatalogueIndexOf(catalogues, c.setting), c.index) << c.setting;
}
