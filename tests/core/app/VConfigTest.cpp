// The configuration store: keys and defaults, folders, and the shared parsers.
#include "app/VConfig.h"
#include "support/TestEnv.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/textfile.h>
#include <wx/utils.h>

using VConfigTest = TesselTest;

TEST_F(VConfigTest, MissingKeysReadTheirDefaults)
{
    const struct
    {
        ConfigKey key;
        const char* expected;
    } cases[] = {
        {cfg::Users, ""},          {cfg::LanguageFile, "english.mo"}, {cfg::UseTooltips, "No"},
        {cfg::Attachment, "Yes"},  {cfg::TimeSet, "0"},               {cfg::JDDec, "2"},
        {cfg::LcFilters, "v"},     {cfg::DateSelect, "0"},            {cfg::LastVersionCheckTime, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VConfig::Get().Read(c.key), c.expected) << c.key.name;
    EXPECT_EQ(VConfig::Get().ReadUser("ABC", cfg::UserVisualMode), "Yes");
    EXPECT_EQ(VConfig::Get().ReadUser("ABC", cfg::UserHorizon), "0");
}

TEST_F(VConfigTest, WritesReachTheFileNamedByTesselConfigAtOnce)
{
    VConfig::Get().Write(cfg::Users, "ABCXYZ");
    VConfig::Get().WriteUser("ABC", cfg::UserName, "Ann Brown");

    wxTextFile file(env.Path("config/tessel-test.conf"));
    ASSERT_TRUE(file.Open());
    wxString text;
    for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
        text += line + "\n";
    EXPECT_NE(text.Find("Users=ABCXYZ"), wxNOT_FOUND);
    EXPECT_NE(text.Find("Name=Ann Brown"), wxNOT_FOUND);

    // A new store object reads back what the old one wrote.
    VConfig::Destroy();
    EXPECT_EQ(VConfig::Get().ReadUser("ABC", cfg::UserName), "Ann Brown");
}

// A first start: the configuration folder does not exist yet.
TEST_F(VConfigTest, TheFirstWriteMakesTheConfigurationFolder)
{
    VConfig::Destroy();
    wxUnsetEnv("TESSEL_CONFIG");
    VConfig::Get().Write(cfg::Users, "ABC");
    EXPECT_TRUE(wxFileExists(env.Path("config/Tessel/Tessel.conf")));
}

TEST_F(VConfigTest, ValuesStayLiteral)
{
    VConfig::Get().Write(cfg::DateSelectSpec, "  $HOME %d \\x \"q\" ");
    VConfig::Destroy();
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelectSpec), "  $HOME %d \\x \"q\" ");
}

TEST_F(VConfigTest, FlagsAreOnOnlyForExactlyYes)
{
    for (const char* text : {"no", "YES", "yes", "1", ""})
    {
        VConfig::Get().Write(cfg::UseCharts, text);
        EXPECT_FALSE(VConfig::Get().IsOn(cfg::UseCharts)) << text;
    }
    VConfig::Get().WriteFlag(cfg::UseCharts.name, true);
    EXPECT_TRUE(VConfig::Get().IsOn(cfg::UseCharts));
    EXPECT_TRUE(VConfig::Get().IsOn(cfg::Attachment));  // its default is "Yes"
}

TEST_F(VConfigTest, NumbersReadAsPlainIntegerConversion)
{
    VConfig::Get().Write(cfg::JDDec, "4abc");
    EXPECT_EQ(VConfig::Get().ReadNumber(cfg::JDDec), 4);
    VConfig::Get().Write(cfg::JDDec, "abc");
    EXPECT_EQ(VConfig::Get().ReadNumber(cfg::JDDec), 0);
    EXPECT_EQ(VConfig::Get().ReadNumber("List/brCol3", 55), 55);
    VConfig::Get().WriteNumber("List/brCol3", 120);
    EXPECT_EQ(VConfig::Get().ReadNumber("List/brCol3", 55), 120);
}

TEST_F(VConfigTest, DatabaseFolderWithOrWithoutTrailingSeparator)
{
    const wxString expected = env.Path("logs/tessel.db");
    VConfig::Get().Write(cfg::DataPath, env.Path("logs"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_DATABASE, "tessel.db"), expected);
    VConfig::Get().Write(cfg::DataPath, env.Path("logs/"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_DATABASE, "tessel.db"), expected);
}

TEST_F(VConfigTest, DefaultFoldersFollowXdgAndHome)
{
    EXPECT_EQ(VConfig::Get().GetPath(PATH_DATABASE, "tessel.db"), env.Path("data/Tessel/tessel.db"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"), env.Path("data/Tessel/tessel.rpt"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_REPORT, ""), env.Path("home/Documents/Tessel/"));
    EXPECT_EQ(VConfig::Get().GetPath(99, "name"), "name");
    EXPECT_TRUE(VConfig::Get().GetPath(PATH_RESOURCES, "").EndsWith("resources/"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_SHARED, ""), VConfig::Get().GetPath(PATH_RESOURCES, ""));
}

TEST_F(VConfigTest, DataArchiveEntriesOpenThroughTheVirtualFileSystem)
{
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    const wxString path = VConfig::Get().GetDataArchivePath("products.txt");
    EXPECT_TRUE(path.EndsWith("tessel.data#zip:products.txt"));
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(path));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->GetStream()->IsOk());
}

TEST_F(VConfigTest, CataloguesAlwaysOfferEnglishAndNeverTheToolkitsOwn)
{
    wxArrayString list;
    const int count = VConfig::Get().ListCatalogues(list);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    EXPECT_NE(list.Index("en_EN/english.mo"), wxNOT_FOUND);
    for (const wxString& name : list)
        EXPECT_FALSE(name.Contains("wxstd")) << name;
}

TEST(ConfigParsers, SplitList)
{
    const struct
    {
        const char* text;
        std::vector<wxString> items;
    } cases[] = {
        {"U|B|V|", {"U", "B", "V"}},
        {"a||b|", {"a", "", "b"}},
        {"a|b", {"a", "b"}},
        {"", {}},
        {"|", {""}},
    };
    for (const auto& c : cases)
    {
        const wxArrayString items = SplitList(c.text);
        EXPECT_EQ(std::vector<wxString>(items.begin(), items.end()), c.items) << c.text;
    }
}

TEST(ConfigParsers, ParseNumberAcceptsEitherSeparator)
{
    const struct
    {
        const char* text;
        double value;
    } cases[] = {
        {"19,5", 19.5}, {"19.5", 19.5}, {"-0,25", -0.25}, {" 7", 7.0},
        {"1,5.3", 1.5}, {"1.5,3", 1.5}, {"abc", 0.0},     {"", 0.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
}

TEST(ConfigParsers, DefaultStationFollowsTheZoneMeridian)
{
    EXPECT_EQ(DefaultLongitude(60), "E15.0");
    EXPECT_EQ(DefaultLongitude(-300), "W75.0");
    EXPECT_EQ(DefaultLongitude(330), "E82.5");
    EXPECT_EQ(DefaultLatitude(), "+45.0");
}
