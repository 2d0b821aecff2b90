// The upgrade from an older release: which release, the settings moved, the
// database copy kept and put back when the upgrade fails.
#include "app/BasePercentageReporter.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ReleaseUpgrade.h"
#include "db/VStarDb.h"
#include "support/LegacyFiles.h"
#include "support/TestEnv.h"

#include "StarTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

using ReleaseUpgradeTest = TesselTest;

TEST_F(ReleaseUpgradeTest, WhichReleaseIsUpgradedAndOnlyOnce)
{
    const struct
    {
        const char* stored;
        int index;
    } cases[] = {{"", -1}, {"3.0.0", -1}, {"9.9.9", -1}, {"1", -1}, {"2.1.1", 13}, {"1.0.0", 0}, {"2.0.0", 9}};
    for (const auto& c : cases)
    {
        VConfig::Get().Write(cfg::ProgramRelease, wxString(c.stored));
        EXPECT_EQ(PreviousRelease(), c.index) << c.stored;
        RecordCurrentRelease();
        EXPECT_EQ(VConfig::Get().Read(cfg::ProgramRelease), "3.0.0");
        EXPECT_EQ(PreviousRelease(), -1) << "a second start does nothing";
    }
}

TEST_F(ReleaseUpgradeTest, SettingsOf211AreMoved)
{
    VConfig& config = VConfig::Get();
    config.Write(TextKey{"Report/Device", ""}, "1");
    config.Write(cfg::LanguageFile, "hu_HU/magyar.dll");
    config.Write(cfg::Users, "ABCXYZ");
    config.Write(cfg::UserLongitude("ABC"), "E19.5");
    config.Write(cfg::UserLongitude("XYZ"), "W5,5");
    MoveReleaseSettings(ReleaseIndex("2.1.1"));
    for (int destination = 1; destination <= 4; ++destination)
        EXPECT_EQ(config.Read(cfg::ReportDevice(destination)), 1) << destination;
    EXPECT_FALSE(config.HasEntry("Report/Device"));
    EXPECT_EQ(config.Read(cfg::LanguageFile), "hu_HU/magyar.mo");
    const wxString separator = wxString::Format("%1.1f", 1.1).Mid(1, 1);
    EXPECT_EQ(config.Read(cfg::UserLongitude("ABC")), "E19" + separator + "5");
    EXPECT_EQ(config.Read(cfg::UserLongitude("XYZ")), "W5" + separator + "5");
}

TEST_F(ReleaseUpgradeTest, SettingsOf200StayWhereTheyAre)
{
    VConfig& config = VConfig::Get();
    config.Write(TextKey{"ObsReport/Device", ""}, "1");
    config.Write(cfg::LanguageFile, "hu_HU/magyar");
    MoveReleaseSettings(ReleaseIndex("2.0.0"));
    EXPECT_TRUE(config.HasEntry("ObsReport/Device"));
    EXPECT_EQ(config.Read(cfg::LanguageFile), "hu_HU/magyar");
}

TEST_F(ReleaseUpgradeTest, TheDatabaseIsCopiedFirstAndPutBackWhenTheUpgradeFails)
{
    GetDatabase();  // an existing database of the older release
    NewStar("SS CYG").Id(1).Source("U").Add();
    CloseDatabase();
    VConfig::Get().Write(cfg::Users, "ABC");
    const wxString folder = VConfig::Get().GetPath(PATH_DATABASE, wxEmptyString);
    // An observation file whose star cannot be stored: the observation table refuses it.
    ASSERT_TRUE(WriteLegacyFile(folder + "/ABC.obs", {LegacyObservationRecordOf("NEW", 1, "9", "", "", "", "", "")}));
    // Stars would come in, but the catalogue is not empty, so the star file stays.
    BasePercentageReporter progress;
    GetDatabase().ExecuteUpdate("create trigger refuse before insert on observation begin select raise(abort,'no'); end");
    CloseDatabase();
    EXPECT_FALSE(UpgradeReleaseData(ReleaseIndex("2.0.0"), progress));
    EXPECT_TRUE(wxFileExists(DatabaseCopyPath()));
    // The star the failed upgrade added is gone with the restored database.
    EXPECT_EQ(VStarDb::Get().Count(), 1);
}

TEST_F(ReleaseUpgradeTest, ARerunOfAnUpgradeCutShortKeepsTheCopyOfTheDatabaseBeforeIt)
{
    GetDatabase();
    NewStar("SS CYG").Id(1).Source("U").Add();
    CloseDatabase();
    BasePercentageReporter progress;
    // The first attempt copied the database, then was killed after changing it.
    ASSERT_TRUE(wxCopyFile(GetDatabaseFilePath(), DatabaseCopyPath()));
    NewStar("R CAR").Id(2).Source("U").Add();
    CloseDatabase();

    EXPECT_TRUE(UpgradeReleaseData(ReleaseIndex("2.0.0"), progress));
    wxSQLite3Database copy;
    copy.Open(DatabaseCopyPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from star"), 1) << "the state before the first attempt";
    copy.Close();

    // A copy cut short by the kill is made again, whole.
    wxRemoveFile(DatabaseCopyPath());
    wxFFile(UpgradeCopyInProgress(), "w").Write("SQLite format 3");
    EXPECT_TRUE(UpgradeReleaseData(ReleaseIndex("2.0.0"), progress));
    EXPECT_FALSE(wxFileExists(UpgradeCopyInProgress()));
    copy.Open(DatabaseCopyPath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from star"), 2);
}
