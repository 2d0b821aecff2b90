// Choosing and loading the translation catalogues named by LanguageFile.
#include "app/Catalogues.h"
#include "app/VConfig.h"
#include "support/TestEnv.h"

#include <wx/translation.h>

#include <libintl.h>

using CataloguesTest = TesselTest;

// The language is the first folder of the setting, the domain is the file name without ".mo", and
// the folder is the path with forward slashes. So "hu_HU/LC_MESSAGES/magyar.mo" still gives the
// language "hu_HU", while its folder keeps LC_MESSAGES. A bare name that is found nowhere keeps
// its domain but has no folder to load from.
TEST_F(CataloguesTest, ResolvesTheLanguageFileSetting)
{
    const struct
    {
        const char* setting;
        const char* language;
        const char* domain;
        const char* folder;
    } cases[] = {
        {"hu_HU/magyar.mo", "hu_HU", "magyar", "hu_HU"},
        {"hu_HU\\magyar.mo", "hu_HU", "magyar", "hu_HU"},
        {"hu_HU/LC_MESSAGES/magyar.mo", "hu_HU", "magyar", "hu_HU/LC_MESSAGES"},
        // A bare name (the value when the key is missing) finds its folder.
        {"english.mo", "en_EN", "english", "en_EN"},
        {"nowhere.mo", "", "nowhere", ""},
        // The setting never reaches outside the locale folder.
        {"../../etc/evil.mo", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& c : cases)
    {
        const CatalogueChoice choice = ResolveCatalogue(c.setting);
        EXPECT_EQ(choice.language, c.language) << c.setting;
        EXPECT_EQ(choice.domain, c.domain) << c.setting;
        EXPECT_EQ(choice.folder, c.folder) << c.setting;
    }
}

// The catalogue name has to match as a whole: "xmagyar.mo" and "magyar.mo.bak" both contain it and
// still count as not Hungarian.
TEST_F(CataloguesTest, TheInterfaceIsHungarianWhenTheMagyarCatalogueIsChosen)
{
    const struct
    {
        const char* setting;  // nullptr: key missing
        bool hungarian;
    } cases[] = {
        {"magyar.mo", true},
        {"hu_HU/magyar.mo", true},
        {"hu_HU\\magyar.mo", true},
        {"hu_HU/LC_MESSAGES/magyar.mo", true},
        {"hu_HU/magyar", true},  // the loader adds ".mo"
        {nullptr, false},
        {"english.mo", false},
        {"en_EN/english.mo", false},
        {"", false},
        {"xmagyar.mo", false},
        {"magyar.mo.bak", false},
        {"../magyar.mo", false},  // outside the locale folder: never loaded
    };
    for (const auto& c : cases)
    {
        // All cases share one store. Without the deletion, the null case would still read
        // "hu_HU/magyar" from the case before it and answer true.
        if (c.setting)
            VConfig::Get().Write(cfg::LanguageFile, c.setting);
        else
            VConfig::Get().DeleteEntry(cfg::LanguageFile.name);
        EXPECT_EQ(IsHungarianInterface(), c.hungarian) << (c.setting ? c.setting : "(missing)");
    }
}

TEST_F(CataloguesTest, LoadsTheChosenCatalogueAndTheToolkitsOfTheSameFolder)
{
    // A local object keeps the loaded catalogues out of the global translations that other tests
    // read through.
    wxTranslations translations;
    ASSERT_TRUE(LoadCatalogues(translations, "hu_HU/magyar.mo"));
    EXPECT_TRUE(translations.IsLoaded("magyar"));
    EXPECT_TRUE(translations.IsLoaded("wxstd"));
    const wxString* moon = translations.GetTranslatedString("Moonphase");
    // The lookup gives null when there is no translation, so the test has to stop here before the
    // pointer is used.
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(*moon, wxString::FromUTF8("Holdfázis"));
    const wxString* cancel = translations.GetTranslatedString("Cancel", "wxstd");
    ASSERT_NE(cancel, nullptr);
    // The exact wording belongs to the toolkit's catalogue, so it is enough that the text differs
    // from the English.
    EXPECT_NE(*cancel, "Cancel");
}

// "english.mo" is the default of the LanguageFile key. The English catalogue is a real one: it
// turns the program's own spelling "Sideral Time" into "Sidereal Time", so loading none would show
// different texts.
TEST_F(CataloguesTest, MissingSettingLoadsTheEnglishCatalogue)
{
    wxTranslations translations;
    ASSERT_TRUE(LoadCatalogues(translations, "english.mo"));
    EXPECT_TRUE(translations.IsLoaded("english"));
    const wxString* sidereal = translations.GetTranslatedString("Sideral Time");
    ASSERT_NE(sidereal, nullptr);
    EXPECT_EQ(*sidereal, "Sidereal Time");
}

TEST_F(CataloguesTest, UnknownCatalogueLoadsNothing)
{
    wxTranslations translations;
    EXPECT_FALSE(LoadCatalogues(translations, "xx_XX/nothing.mo"));
    EXPECT_FALSE(translations.IsLoaded("nothing"));
    EXPECT_EQ(translations.GetTranslatedString("Moonphase"), nullptr);
}

TEST_F(CataloguesTest, TheToolkitsStockLabelsFollowTheChosenLanguage)
{
    // GTK's own catalogue, installed with the toolkit, labels the stock buttons.
    ASSERT_TRUE(UseCatalogues("hu_HU/magyar.mo"));
    // dgettext returns the very text it was given when it finds no translation, so a different
    // text proves that the Hungarian catalogue of GTK is in use.
    EXPECT_STRNE(dgettext("gtk30", "_Cancel"), "_Cancel");
    ASSERT_TRUE(UseCatalogues("english.mo"));
    // Changing back within the same process must take effect too, not just the first choice.
    EXPECT_STREQ(dgettext("gtk30", "_Cancel"), "_Cancel");
    // The other tests read the program's texts as written.
    wxTranslations::Set(nullptr);
}
