// The release upgrade as start-up runs it: progress window, upgrade.log, once.
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ReleaseUpgrade.h"
#include "db/VStarDb.h"
#include "db/ui/StartupStarLists.h"
#include "support/LegacyFiles.h"
#include "support/UiTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

using UpgradeFromReleaseTest = MainFrameTest;

TEST_F(UpgradeFromReleaseTest, StarsOfAnOlderReleaseComeInOnceWithTheDatabaseKept)
{
    GetDatabase();  // the database of the older release
    VConfig::Get().Write(cfg::ProgramRelease, "2.0.0");
    const wxString dataFolder = VConfig::Get().GetPath(PATH_LOCALDATA, wxEmptyString);
    wxFileName::Mkdir(dataFolder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(WriteLegacyFile(dataFolder + "/stars.db", {LegacyStarRecordOf("SS CYG", "2138+43", "UGSS", 'F')}));
    // A log of an earlier run: the upgrade starts the log afresh.
    wxFFile(VConfig::Get().GetPath(PATH_DATABASE, "upgrade.log"), "w").Write("an earlier run\n");

    UpgradeFromRelease(m_frame);
    EXPECT_TRUE(m_frame->IsLiveUpdate());
    EXPECT_EQ(VConfig::Get().Read(cfg::ProgramRelease), "3.0.0");
    EXPECT_EQ(VStarDb::Get().Find("SS CYG").harvard, "2138+43");
    EXPECT_TRUE(wxFileExists(DatabaseCopyPath()));
    EXPECT_TRUE(wxFileExists(dataFolder + "/stars.db.backup"));
    wxString log;
    wxFFile(VConfig::Get().GetPath(PATH_DATABASE, "upgrade.log")).ReadAll(&log);
    EXPECT_TRUE(log.Contains("Upgrading stars.db")) << log;
    EXPECT_TRUE(log.Contains(DatabaseCopyPath())) << log;
    EXPECT_FALSE(log.Contains("an earlier run")) << log;

    // A second start does nothing.
    wxRemoveFile(DatabaseCopyPath());
    UpgradeFromRelease(m_frame);
    EXPECT_FALSE(wxFileExists(DatabaseCopyPath()));
}
