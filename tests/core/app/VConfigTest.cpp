// The configuration store: keys and defaults, folders, and the shared parsers.
#include "app/VConfig.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/textfile.h>
#include <wx/utils.h>

using VConfigTest = TesselTest;

// A key carries its own default, which is what a read gives while nothing is stored. Keys made for
// one observer, such as UserHorizon("ABC"), work the same way.
TEST_F(VConfigTest, MissingKeysReadTheirDefaults)
{
    const VConfig& config = VConfig::Get();
    EXPECT_EQ(config.Read(cfg::Users), "");
    EXPECT_EQ(config.Read(cfg::LanguageFile), "english.mo");
    EXPECT_EQ(config.Read(cfg::LcFilters), "v");
    EXPECT_EQ(config.Read(cfg::LastVersionCheckTime), "");
    EXPECT_FALSE(config.Read(cfg::UseTooltips));
    EXPECT_TRUE(config.Read(cfg::Attachment));
    EXPECT_EQ(config.Read(cfg::TimeSet), 0);
    EXPECT_EQ(config.Read(cfg::JDDec), 2);
    EXPECT_EQ(config.Read(cfg::DateSelect), 0);
    EXPECT_TRUE(config.Read(cfg::UserVisualMode("ABC")));
    EXPECT_EQ(config.Read(cfg::UserHorizon("ABC")), "0");
    EXPECT_EQ(config.Read(NumberKey{"Test/Number", 1.5}), 1.5);
    // The default of a list is text in the stored form and is split like a stored value: "U|B|"
    // gives two items, as the last bar ends an item and does not begin a third.
    EXPECT_EQ(config.Read(ListKey{"Test/List", "U|B|"}).size(), 2u);
}

// The file is read while the store is still open, with no Flush or Destroy before it, so a write
// that was merely held in memory would fail here.
TEST_F(VConfigTest, WritesReachTheFileNamedByTesselConfigAtOnce)
{
    VConfig::Get().Write(cfg::Users, "ABCXYZ");
    VConfig::Get().Write(cfg::UserName("ABC"), "Ann Brown");

    wxTextFile file(env.Path("config/tessel-test.conf"));
    ASSERT_TRUE(file.Open());
    wxString text;
    for (wxString line = file.GetFirstLine(); !file.Eof(); line = file.GetNextLine())
        text += line + "\n";
    EXPECT_NE(text.Find("Users=ABCXYZ"), wxNOT_FOUND);
    EXPECT_NE(text.Find("Name=Ann Brown"), wxNOT_FOUND);

    // A new store object reads back what the old one wrote.
    VConfig::Destroy();
    EXPECT_EQ(VConfig::Get().Read(cfg::UserName("ABC")), "Ann Brown");
}

// A first start: the configuration folder does not exist yet.
TEST_F(VConfigTest, TheFirstWriteMakesTheConfigurationFolder)
{
    // The store has to go before the variable is removed: the next Get then makes a new one, which
    // has to find its file without TESSEL_CONFIG.
    VConfig::Destroy();
    wxUnsetEnv("TESSEL_CONFIG");
    VConfig::Get().Write(cfg::Users, "ABC");
    EXPECT_TRUE(wxFileExists(env.Path("config/Tessel/Tessel.conf")));
}

TEST_F(VConfigTest, ValuesStayLiteral)
{
    // Each part of this value is something a configuration store may alter: outer blanks, an
    // environment variable, a percent sign, a backslash and quotes. wxConfig, for one, expands
    // variables like $HOME by default.
    VConfig::Get().Write(cfg::DateSelectSpec, "  $HOME %d \\x \"q\" ");
    // Without a new store the value could come from memory, and the way it is escaped in the file
    // would go untested.
    VConfig::Destroy();
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelectSpec), "  $HOME %d \\x \"q\" ");
}

TEST_F(VConfigTest, FlagsReadTheirStoredTextByTheKeysRule)
{
    VConfig& config = VConfig::Get();
    // Most flags are on only for exactly "Yes"; Attachment is on for anything but "No".
    const struct
    {
        const char* text;
        bool onlyWhenYes;
        bool offOnlyWhenNo;
    } cases[] = {
        {"Yes", true, true}, {"No", false, false}, {"yes", false, true},
        {"YES", false, true}, {"1", false, true},  {"", false, true},
    };
    for (const auto& c : cases)
    {
        // Writing by the key's name stores the raw text. The typed write below only produces "Yes"
        // or "No" and could not set up the other cases.
        config.Write(cfg::UseCharts.name, c.text);
        config.Write(cfg::Attachment.name, c.text);
        EXPECT_EQ(config.Read(cfg::UseCharts), c.onlyWhenYes) << c.text;
        EXPECT_EQ(config.Read(cfg::Attachment), c.offOnlyWhenNo) << c.text;
    }
    // The typed write uses the two spellings on which both rules agree, so a flag reads back as
    // written under either of them.
    config.Write(cfg::UseCharts, true);
    EXPECT_EQ(config.Read(cfg::UseCharts.name, ""), "Yes");
    config.Write(cfg::UseCharts, false);
    EXPECT_EQ(config.Read(cfg::UseCharts.name, ""), "No");
}

// Leading digits count and the rest is dropped, so "4abc" reads as 4. Text without digits reads as
// 0 and not as the default 3, which is kept for a missing key.
TEST_F(VConfigTest, NumbersReadAsPlainIntegerConversion)
{
    VConfig& config = VConfig::Get();
    const WholeKey number{"Test/Whole", 3};
    config.Write(number.name, "4abc");
    EXPECT_EQ(config.Read(number), 4);
    config.Write(number.name, "abc");
    EXPECT_EQ(config.Read(number), 0);
    config.Write(number, -12L);
    EXPECT_EQ(config.Read(number.name, ""), "-12");
    EXPECT_EQ(config.Read(number), -12);
}

// Each key declares its range and what a value outside it reads as. JDDec takes 1 to 4 and falls
// back to its default 2; "abc" converts to 0, which is out of range, and so reads as 2. TimeSet
// reads 3 and -1 as 1, although its default is 0; there "abc" stays 0, because 0 is in range.
TEST_F(VConfigTest, NumbersOutsideTheirRangeReadAsTheKeyDeclares)
{
    VConfig& config = VConfig::Get();
    const struct
    {
        WholeKey key;
        const char* stored;  // nullptr: key missing
        long read;
    } cases[] = {
        {cfg::JDDec, nullptr, 2}, {cfg::JDDec, "1", 1}, {cfg::JDDec, "4", 4},    {cfg::JDDec, "0", 2},
        {cfg::JDDec, "5", 2},     {cfg::JDDec, "-3", 2}, {cfg::JDDec, "abc", 2}, {cfg::JDDec, "3abc", 3},
        {cfg::TimeSet, nullptr, 0}, {cfg::TimeSet, "0", 0}, {cfg::TimeSet, "2", 2}, {cfg::TimeSet, "3", 1},
        {cfg::TimeSet, "-1", 1},    {cfg::TimeSet, "abc", 0},
    };
    for (const auto& c : cases)
    {
        // Several cases in a row use the same key, so the text of the previous one must go before
        // a missing key can be tested.
        config.DeleteEntry(c.key.name);
        if (c.stored)
            config.Write(c.key.name, c.stored);
        EXPECT_EQ(config.Read(c.key), c.read) << c.key.name << "=" << (c.stored ? c.stored : "(missing)");
        // Reading leaves the stored text as it was.
        EXPECT_EQ(config.Read(c.key.name, "(missing)"), c.stored ? c.stored : "(missing)");
    }
}

// A decimal comma is understood when read, but numbers are written with a point. In a list a bar
// follows every item, so the empty one in the middle survives as "U||V|" and reads back as three
// items.
TEST_F(VConfigTest, DecimalNumbersAndListsKeepTheirStoredForm)
{
    VConfig& config = VConfig::Get();
    const NumberKey number{"Test/Number", 0};
    config.Write(number.name, "19,5");
    EXPECT_DOUBLE_EQ(config.Read(number), 19.5);
    config.Write(number, 0.25);
    EXPECT_EQ(config.Read(number.name, ""), "0.25");

    const ListKey list{"Test/List", ""};
    wxArrayString items;
    items.Add("U");
    items.Add("");
    items.Add("V");
    config.Write(list, items);
    EXPECT_EQ(config.Read(list.name, ""), "U||V|");
    EXPECT_EQ(config.Read(list), items);
}

// A settings file written by the program before its keys were typed: every
// key read through its typed accessor and written back leaves the file as it was.
TEST_F(VConfigTest, AStoredFileIsReadAndWrittenBackByteForByte)
{
    // The sample includes texts that a conversion would change, such as the comma in "+47,5" and
    // the equals sign and quotes in DateSelectSpec. They survive because their keys are text keys.
    // The flags are all "Yes" or "No" and the numbers lie within their ranges, as the typed keys
    // would write other values back differently.
    const char* const stored = "Users=ABCXYZ\n"
                               "LanguageFile=hu_HU/magyar.mo\n"
                               "ProgramRelease=3.0.0\n"
                               "[Features]\n"
                               "UseTooltips=Yes\n"
                               "UseCharts=No\n"
                               "AutoScope=Yes\n"
                               "TimeSet=2\n"
                               "Attachment=No\n"
                               "JDDec=4\n"
                               "[Directories]\n"
                               "DataPath=/home/ann/tessel data\n"
                               "ValidationFileDate=2024.03.01\n"
                               "[ObsBrowser]\n"
                               "DateSelect=3\n"
                               "DateSelectSpec=NAME=\"R CAR\" %d\n"
                               "[ObsBrowser/Lc]\n"
                               "Filters=v<\n"
                               "ShowGrid=Yes\n"
                               "[User]\n"
                               "LastUsed=ABC\n"
                               "[User/ABC]\n"
                               "Name=Ann Brown\n"
                               "Longitude=E19.5\n"
                               "Latitude=+47,5\n"
                               "Horizon=5\n"
                               "VisualMode=No\n"
                               "LastUsedScope=10x50\n"
                               "[User/ABC/Report]\n"
                               "Initials1=ABD\n"
                               "[ScopeList]\n"
                               "brCol0=120\n";
    const wxString path = env.Path("config/tessel-test.conf");
    // An open store would not know of the text put into the file behind its back, and could write
    // its own content over it. The next Get starts from the new file.
    VConfig::Destroy();
    {
        wxFFile file(path, "wb");
        ASSERT_TRUE(file.IsOpened());
        file.Write(wxString::FromUTF8(stored), wxConvUTF8);
    }

    VConfig& config = VConfig::Get();
    for (const TextKey& key : {cfg::Users, cfg::LanguageFile, cfg::ProgramRelease, cfg::DataPath,
                               cfg::ValidationFileDate, cfg::DateSelectSpec, cfg::LcFilters, cfg::LastUser,
                               cfg::UserName("ABC"), cfg::UserLongitude("ABC"), cfg::UserLatitude("ABC"),
                               cfg::UserHorizon("ABC"), cfg::UserLastScope("ABC"), cfg::UserInitials("ABC", 1)})
        config.Write(key, config.Read(key));
    // A flag goes through bool and back to text, so this also checks that each one is read by its
    // own rule: Attachment=No must not come back as "Yes".
    for (const FlagKey& key : {cfg::UseTooltips, cfg::UseCharts, cfg::AutoScope, cfg::Attachment, cfg::LcShowGrid,
                               cfg::UserVisualMode("ABC")})
        config.Write(key, config.Read(key));
    for (const WholeKey& key : {cfg::TimeSet, cfg::JDDec, cfg::DateSelect, cfg::ColumnWidth("ScopeList", 0)})
        config.Write(key, config.Read(key));
    // A change made and taken back makes the store write the whole file anew.
    config.Write(TextKey{"Touched/Key", ""}, "x");
    // The group made for this key has to vanish with it, since a "[Touched]" line left in the file
    // would fail the comparison below.
    config.DeleteEntry("Touched/Key");
    ASSERT_TRUE(config.Flush());

    wxString written;
    {
        wxFFile file(path, "rb");
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.ReadAll(&written, wxConvUTF8));
    }
    // The whole text is compared, so the order of groups and keys counts as well as their values.
    EXPECT_EQ(written, wxString::FromUTF8(stored));
}

// The separator is added only when the setting lacks one; both spellings must give the same path,
// without a double slash.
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
    // An empty name gives the folder itself with its trailing separator, ready for a file name to
    // be appended.
    EXPECT_EQ(VConfig::Get().GetPath(PATH_REPORT, ""), env.Path("home/Documents/Tessel/"));
    // A folder number that is not known adds nothing, and the name comes back as it was given.
    EXPECT_EQ(VConfig::Get().GetPath(99, "name"), "name");
    EXPECT_TRUE(VConfig::Get().GetPath(PATH_RESOURCES, "").EndsWith("resources/"));
    EXPECT_EQ(VConfig::Get().GetPath(PATH_SHARED, ""), VConfig::Get().GetPath(PATH_RESOURCES, ""));
}

// The steps build on each other: every new file, folder or variable adds a place that ranks above
// those found before, while the earlier ones stay. Their order therefore tests the precedence and
// must be kept.
TEST_F(VConfigTest, AnInstalledCopyFindsItsDataBesideItsOwnPrefix)
{
    // Regression: a copy installed under another prefix than the one it was
    // built for looked only in that one and started with nothing.
    const wxString built = env.Path("usr/local/share/tessel");
    const wxString prefix = env.Path("opt/tessel");
    ASSERT_TRUE(wxFileName::Mkdir(prefix + "/bin", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(wxFileName::Mkdir(prefix + "/share/tessel", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The share/tessel folder exists by now, but a folder without tessel.data does not count. The
    // built-in path is the last resort and is returned even though this test never creates it.
    EXPECT_EQ(FindResourceFolder(prefix + "/bin", built), built);  // no data archive yet
    // An empty file is enough, as the search asks only whether the archive is there and does not
    // open it.
    wxFFile(prefix + "/share/tessel/tessel.data", "w").Close();
    EXPECT_EQ(FindResourceFolder(prefix + "/bin", built), prefix + "/share/tessel");

    // The build tree's resources beside the program, and TESSEL_RESOURCES, come first.
    ASSERT_TRUE(wxFileName::Mkdir(prefix + "/bin/resources", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The resources folder beside the program wins over the complete share folder, and needs no
    // archive in it.
    EXPECT_EQ(FindResourceFolder(prefix + "/bin", built), prefix + "/bin/resources");
    wxSetEnv("TESSEL_RESOURCES", env.Path("mine/"));
    // The variable is taken at its word: the test makes no such folder, and still gets the path
    // back, less its trailing slash.
    EXPECT_EQ(FindResourceFolder(prefix + "/bin", built), env.Path("mine"));
    // The environment belongs to the whole process, and a value left here would redirect the
    // resources of later tests.
    wxUnsetEnv("TESSEL_RESOURCES");
}

TEST_F(VConfigTest, DataArchiveEntriesOpenThroughTheVirtualFileSystem)
{
    // Handlers are registered for the whole process, so one is added only if no other opens zip
    // paths yet. wxFileSystem takes ownership of it, which is why it is not deleted here.
    if (!wxFileSystem::HasHandlerForPath("x.zip#zip:a"))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    const wxString path = VConfig::Get().GetDataArchivePath("products.txt");
    EXPECT_TRUE(path.EndsWith("tessel.data#zip:products.txt"));
    wxFileSystem fs;
    // The caller owns the opened file. OpenFile gives null when the archive or the entry is
    // missing, so the pointer is checked before its stream is used.
    std::unique_ptr<wxFSFile> file(fs.OpenFile(path));
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->GetStream()->IsOk());
}

// The names come as "folder/file.mo", the form in which LanguageFile stores a choice. The
// toolkit's wxstd catalogues lie in the same folders and have to be filtered out, as they hold
// none of the program's texts.
TEST_F(VConfigTest, CataloguesAlwaysOfferEnglishAndNeverTheToolkitsOwn)
{
    wxArrayString list;
    const int count = VConfig::Get().ListCatalogues(list);
    EXPECT_EQ(count, static_cast<int>(list.size()));
    EXPECT_NE(list.Index("en_EN/english.mo"), wxNOT_FOUND);
    for (const wxString& name : list)
        EXPECT_FALSE(name.Contains("wxstd")) << name;
}

// A bar ends an item instead of standing between two. So "|" is one empty item and an empty text
// is none, while a last item without its bar, as in "a|b", is still kept.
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
        // Copied into a standard vector so that it can be compared with the expected items in one
        // step.
        EXPECT_EQ(std::vector<wxString>(items.begin(), items.end()), c.items) << c.text;
    }
}

// The first comma or point is the decimal separator and a second one ends the number, so "1,5.3"
// and "1.5,3" both give 1.5. Text without a number gives 0 and no error.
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

namespace
{
// One number with its format and the expected text. The width is a minimum that is filled with
// blanks on the left; 0 asks for no padding.
struct DecimalCase
{
    double value;
    int decimals, width;
    const char* text;
};
// Both tests below share this table, so the result has to be the same under either locale.
// 2456293.5 with 4 decimals is 12 characters long: width 12 adds nothing, width 14 adds two
// blanks. With 0 decimals, 7.6 is rounded to 8 and the point is left out.
const DecimalCase decimalCases[] = {
    {2456293.5, 4, 0, "2456293.5000"},       {2456293.5, 4, 12, "2456293.5000"}, {2456293.5, 4, 14, "  2456293.5000"},
    {2456293.50005, 6, 0, "2456293.500050"}, {9.5, 1, 4, " 9.5"},                {12.34, 1, 4, "12.3"},
    {-0.25, 2, 0, "-0.25"},                  {8.0, 3, 6, " 8.000"},              {7.6, 0, 3, "  8"},
};
}  // namespace

TEST(ConfigParsers, FormatDecimalWritesAPointPaddedOnTheLeft)
{
    for (const DecimalCase& c : decimalCases)
        EXPECT_EQ(FormatDecimal(c.value, c.decimals, c.width), c.text) << c.text;
}

TEST(ConfigParsers, FormatDecimalWritesAPointUnderACommaLocale)
{
    // The object has to live until the loop is done, as the formatting must run while the comma
    // locale is set.
    const CommaLocale comma;
    // Without such a locale the loop would merely repeat the test above, so the test is reported
    // as skipped and not as passed.
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    for (const DecimalCase& c : decimalCases)
        EXPECT_EQ(FormatDecimal(c.value, c.decimals, c.width), c.text) << c.text;
}

// The offset is in minutes east of Greenwich, and the earth turns one degree in 4 minutes: 330 / 4
// = 82.5 gives "E82.5", and -300 / 4 = -75 gives "W75.0". A time zone says nothing about the
// latitude, so that one is a fixed value.
TEST(ConfigParsers, DefaultStationFollowsTheZoneMeridian)
{
    EXPECT_EQ(DefaultLongitude(60), "E15.0");
    EXPECT_EQ(DefaultLongitude(-300), "W75.0");
    EXPECT_EQ(DefaultLongitude(330), "E82.5");
    EXPECT_EQ(DefaultLatitude(), "+45.0");
}
