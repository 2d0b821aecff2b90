// Saving the folder options: folders made, the database moved or kept, the report told.
#include "settings/FolderOptions.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "core/settings/SettingsTestSupport.h"
#include "settings/wxRpt.h"
#include "support/TestEnv.h"

// Saves folder options in a scratch environment and checks what ends up in the configuration, on
// disk, in the prompts and in the report. SetUp leaves a live database in the old folder, a closed
// report holding only its header, and options loaded from that state; the tests then change the
// options or the prepared answers and save. The prompts object both supplies the answers and keeps
// the questions, so a test can also show that nothing was asked. The order in SetUp matters: the
// data folder must be configured before the first preference is stored, since that decides where
// tessel.db is created.
class FolderOptionsTest : public TesselTest
{
protected:
    void SetUp() override
    {
        from = env.Path("old/");
        to = env.Path("new/");
        MakeFolder(from);
        VConfig::Get().Write(cfg::DataPath, from);
        ASSERT_EQ(SetPref("owner", "ABC"), 1);  // opens and creates tessel.db in the old folder
        wxRpt::Get().Open(env.Path("tessel.rpt"));
        wxRpt::Get().Close();
        options = FolderOptions::Loaded();
    }

    FolderSaveResult Save(const wxString& databaseFolder, bool noMove = false)
    {
        options.databaseFolder = databaseFolder;
        return options.Save(from, noMove, prompts);
    }

    wxString Report() { return ReadText(env.Path("tessel.rpt")); }

    wxString from;
    wxString to;
    FolderOptions options;
    RecordingPrompts prompts;
};

TEST_F(FolderOptionsTest, LoadGivesTheFoldersInUseAndTheFeatures)
{
    VConfig::Get().Write(cfg::UseCharts, true);
    // Writing by the bare name stores text instead of a bool. "yes" is not read as true, so the
    // loaded option is expected to be false.
    VConfig::Get().Write(cfg::UseTooltips.name, "yes");
    const FolderOptions loaded = FolderOptions::Loaded();
    EXPECT_EQ(loaded.databaseFolder, from);
    // No report folder has been configured at this point, so Loaded fills in the default one below
    // the home folder.
    EXPECT_EQ(loaded.reportFolder, env.Path("home/Documents/Tessel/"));
    EXPECT_TRUE(loaded.useCharts);
    EXPECT_FALSE(loaded.useTooltips);
}

TEST_F(FolderOptionsTest, SavingAnUnchangedDatabaseFolderAsksNothing)
{
    options.useCharts = true;
    // Given without the closing slash, the path must still count as equal to the stored "old/";
    // otherwise the move question would be asked.
    EXPECT_EQ(Save(env.Path("old")), FolderSaveResult::Saved);
    EXPECT_TRUE(prompts.asked.empty());
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), from);
    EXPECT_TRUE(VConfig::Get().Read(cfg::UseCharts));
    EXPECT_FALSE(VConfig::Get().Read(cfg::UseTooltips));
    // The default report folder was made and is now stored.
    EXPECT_TRUE(wxDirExists(env.Path("home/Documents/Tessel")));
    EXPECT_EQ(VConfig::Get().Read(cfg::ReportPath), env.Path("home/Documents/Tessel/"));
    // The report folder went from nothing stored to the default, so it is the only change told.
    // The third line break after the header words belongs to the entry, which starts with an empty
    // line.
    EXPECT_EQ(Report(), "Report File\n\n\nConfiguration changed\n\t info : Report folder moved to '" +
                            env.Path("home/Documents/Tessel/") + "'\n");
    EXPECT_EQ(GetPref("owner"), "ABC");
}

TEST_F(FolderOptionsTest, MovingTheDatabaseTakesItAlong)
{
    EXPECT_EQ(Save(env.Path("new")), FolderSaveResult::Saved);
    // The target folder does not exist yet and holds no tessel.db, so agreeing to the move is
    // enough: neither a "create" nor an "overwrite" question follows.
    EXPECT_EQ(prompts.asked, std::vector<wxString>{"move"});
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), to);
    EXPECT_FALSE(wxFileExists(from + "tessel.db"));
    // The connection was closed: the next use opens the moved file.
    EXPECT_EQ(GetPref("owner"), "ABC");
    EXPECT_TRUE(Report().Contains("\t info : Data folder moved from '" + from + "' to '" + to + "'\n"));
}

TEST_F(FolderOptionsTest, AnsweringNoChangesTheFolderAndMovesNothing)
{
    prompts.moveAnswer = false;
    EXPECT_EQ(Save(to), FolderSaveResult::Saved);
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), to);
    EXPECT_TRUE(wxFileExists(from + "tessel.db"));
    // The setting now leads to a folder without the old log, so this read finds no owner; "ABC" is
    // still in the file left behind in the old folder.
    EXPECT_EQ(GetPref("owner"), "");
    EXPECT_TRUE(wxFileExists(to + "tessel.db"));
    // The entry tells of the changed folder setting, so it is written although no file was moved.
    EXPECT_TRUE(Report().Contains("Data folder moved from"));
}

TEST_F(FolderOptionsTest, ADatabaseThatStaysBehindKeepsTheOldFolderSetting)
{
    MakeFolder(to);
    // A file of this name in the target is what brings up the overwrite question. Its content is
    // only compared as text later, to show that it was left alone.
    WriteText(to + "tessel.db", "another log");
    prompts.overwriteAnswer = false;
    options.useTooltips = true;

    EXPECT_EQ(Save(to), FolderSaveResult::DatabaseStayed);
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), from);
    // Save also puts the old folder back into the options object, so that it agrees with the
    // stored setting.
    EXPECT_EQ(options.databaseFolder, from);
    EXPECT_EQ(prompts.told, std::vector<wxString>{"stays " + from});
    EXPECT_EQ(ReadText(to + "tessel.db"), "another log");
    EXPECT_EQ(GetPref("owner"), "ABC");
    // The other settings are stored all the same.
    EXPECT_TRUE(VConfig::Get().Read(cfg::UseTooltips));
    EXPECT_FALSE(Report().Contains("Data folder moved"));
}

TEST_F(FolderOptionsTest, AtStartUpAChangedFolderIsOnlyStored)
{
    // With noMove set there is no move question, only the one about making the missing folder. The
    // "~" is replaced by the home folder and a closing slash is added before the path is asked
    // about and stored.
    EXPECT_EQ(Save("~/observations", true), FolderSaveResult::Saved);
    EXPECT_EQ(prompts.asked, std::vector<wxString>{"create " + env.Path("home/observations/")});
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), env.Path("home/observations/"));
    EXPECT_TRUE(wxDirExists(env.Path("home/observations")));
    EXPECT_TRUE(wxFileExists(from + "tessel.db"));
}

TEST_F(FolderOptionsTest, AtStartUpAMissingDatabaseFolderIsMadeOnlyWhenAgreed)
{
    // The drive of the configured folder is gone.
    const wxString gone = env.Path("unplugged/Tessel/");
    VConfig::Get().Write(cfg::DataPath, gone);
    // SetUp's connection still belongs to the old folder, so it is closed once the setting points
    // elsewhere.
    CloseDatabase();
    prompts.createAnswer = false;
    options.databaseFolder = gone;
    // The folder passed as the current one equals the one in the options, so nothing is to be
    // moved; the question arises only because the folder is missing. Declining leaves the disk and
    // the stored setting as they were.
    EXPECT_EQ(options.Save(gone, true, prompts), FolderSaveResult::DatabaseFolderDeclined);
    EXPECT_EQ(prompts.asked, std::vector<wxString>{"create " + gone});
    EXPECT_FALSE(wxDirExists(gone));
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), gone);

    prompts.createAnswer = true;
    EXPECT_EQ(options.Save(gone, true, prompts), FolderSaveResult::Saved);
    EXPECT_TRUE(wxDirExists(gone));

    // The first run (no folder configured yet) makes its folder without asking.
    VConfig::Get().Write(cfg::DataPath, "");
    prompts.asked.clear();
    options.databaseFolder = env.Path("first/");
    EXPECT_EQ(options.Save(from, true, prompts), FolderSaveResult::Saved);
    EXPECT_TRUE(prompts.asked.empty());
}

TEST_F(FolderOptionsTest, AFolderThatCannotBeMadeStoresNothing)
{
    // A folder cannot be made below a plain file, whatever rights the user running the test has.
    WriteText(env.Path("plain-file"), "x");
    options.reportFolder = env.Path("plain-file/reports");
    EXPECT_EQ(Save(to), FolderSaveResult::ReportFolderInvalid);
    // With a usable report folder in place, the next two saves can only fail over the database
    // folder: one cannot be made, the other is empty.
    options.reportFolder = env.Path("reports");
    EXPECT_EQ(Save(env.Path("plain-file/db")), FolderSaveResult::DatabaseFolderInvalid);
    EXPECT_EQ(Save(""), FolderSaveResult::DatabaseFolderInvalid);
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), from);
    // The second and third saves had a usable report folder, yet it was not stored either: one bad
    // folder holds back both settings.
    EXPECT_EQ(VConfig::Get().Read(cfg::ReportPath), "");
    EXPECT_TRUE(prompts.asked.empty());
}

TEST(ConfiguredFoldersTest, OnlyAConfiguredFolderThatIsGoneCountsAsMissing)
{
    TestEnv env;
    MakeFolder(env.Path("here"));
    const struct
    {
        const char* data;
        const char* report;
        bool missing;
    } cases[] = {
        {"", "", false},
        {"here", "", false},
        {"", "gone", true},
        {"gone", "here", true},
        {"here", "here", false},
    };
    for (const auto& c : cases)
    {
        // An empty name has to stay empty, meaning "not configured". Passed through env.Path it
        // would become a path inside the test environment instead.
        const auto folder = [&](const char* name) { return *name ? env.Path(name) : wxString(); };
        VConfig::Get().Write(cfg::DataPath, folder(c.data));
        VConfig::Get().Write(cfg::ReportPath, folder(c.report));
        EXPECT_EQ(ConfiguredFoldersMissing(), c.missing) << c.data << " " << c.report;
    }
}
