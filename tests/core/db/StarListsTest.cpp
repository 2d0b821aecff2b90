// The star lists shipped in tessel.data reach the catalogue once, and again
// only when they are newer or their last update failed.
#include "app/VConfig.h"
#include "db/Backups.h"
#include "db/StarElements.h"
#include "db/StarListReader.h"
#include "db/StarLists.h"
#include "db/VStarDb.h"
#include "StarTestSupport.h"
#include "support/DataArchiveFixture.h"
#include "support/FileSizeLimit.h"
#include "support/TestEnv.h"

#include <wx/datetime.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>

#include <memory>

using namespace startest;

namespace
{
// The star names of the shipped validation list, read from the archive.
wxArrayString ShippedNames()
{
    const wxString location = VConfig::Get().GetDataArchivePath("validation.txt");
    if (!wxFileSystem::HasHandlerForPath(location))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    wxArrayString names;
    if (!file)
        return names;
    StarListReader list(*file->GetStream());
    wxArrayString fields;
    while (list.Next(fields))
        names.Add(fields[1]);
    return names;
}

wxString DayBefore(const wxString& date)
{
    wxDateTime day;
    day.ParseFormat(date, "%Y.%m.%d");
    return (day - wxDateSpan::Day()).Format("%Y.%m.%d");
}
}  // namespace

using StarListsTest = TesselTest;

// The whole shipped GCVS, on purpose: the other tests use the small lists.
TEST_F(StarListsTest, AFreshDatabaseGetsTheShippedCatalogueOnce)
{
    LogCatcher log;
    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), 2);

    const wxArrayString names = ShippedNames();
    ASSERT_EQ(names.size(), 50003u);
    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 50003);
    EXPECT_EQ(Scalar("select count(*) from star where source='F'"), 50003);
    // Every name follows the naming rules, MIC and PSA stars included.
    for (const wxString& name : names)
        EXPECT_TRUE(IsVariableDesignation(name)) << name;
    EXPECT_EQ(stars.Find("MIRA", FIND_ALIAS).name, "OMI CET");
    EXPECT_EQ(stars.Find("HIP 27989", FIND_ALIAS).name, "ALF ORI");
    EXPECT_EQ(stars.Find("BETELGEUSE", FIND_ALIAS).name, "ALF ORI");
    EXPECT_EQ(stars.Find("R CAR").harvard, "0929-62");
    // Stars beyond the Hipparcos variables.
    EXPECT_EQ(stars.Find("SS CYG").harvard, "2138+43");
    EXPECT_EQ(stars.Find("U GEM").harvard, "0749+22");
    EXPECT_TRUE(stars.Find("Z CAM").Exists());
    EXPECT_EQ(stars.Find("ss c", FIND_PREFIX | FIND_ALIAS_TEXT).name.Left(4), "SS C");
    EXPECT_EQ(Scalar("select count(*) from alias"), 19873);
    EXPECT_FALSE(VConfig::Get().Read(cfg::ValidationFileDate).empty());
    EXPECT_FALSE(VConfig::Get().Read(cfg::AliasFileDate).empty());
    EXPECT_TRUE(log.HasStart("Upgrading validation list: ")) << wxJoin(log.lines, '\n');
    EXPECT_TRUE(log.HasStart("Stars: updates 0, inserts 50003,")) << wxJoin(log.lines, '\n');

    // The same day again: both lists are current.
    RecordingReporter again;
    EXPECT_EQ(RefreshStarLists(again), 0);
    EXPECT_EQ(again.messages, 0);
    EXPECT_EQ(again.percentages, 0);
}

class SmallListsTest : public TesselTest
{
protected:
    DataArchiveFixture lists{env.Path("resources")};
};

TEST_F(SmallListsTest, ADatabaseWithoutStarsTakesTheListsAgain)
{
    // The first run fills the default folder; then the observer picks another.
    RecordingReporter progress;
    ASSERT_EQ(RefreshStarLists(progress), 2);
    CloseDatabase();
    wxMkdir(env.Path("chosen"));
    VConfig::Get().Write(cfg::DataPath, env.Path("chosen"));

    RecordingReporter again;
    EXPECT_EQ(RefreshStarLists(again), 2);
    EXPECT_EQ(VStarDb::Get().Count(), FixtureStarCount);
}

TEST_F(SmallListsTest, ListsAreComparedByWholeDays)
{
    RecordingReporter progress;
    ASSERT_EQ(RefreshStarLists(progress), 2);
    VConfig& config = VConfig::Get();
    const wxString validationDay = config.Read(cfg::ValidationFileDate);
    const wxString aliasDay = config.Read(cfg::AliasFileDate);

    config.Write(cfg::AliasFileDate, DayBefore(aliasDay));
    EXPECT_EQ(RefreshStarLists(progress), 1);
    EXPECT_EQ(config.Read(cfg::AliasFileDate), aliasDay);
    EXPECT_EQ(progress.GetMessage(), "Update variable star aliases");

    // A newer validation list brings the aliases with it.
    config.Write(cfg::ValidationFileDate, DayBefore(validationDay));
    EXPECT_EQ(RefreshStarLists(progress), 2);
    EXPECT_EQ(config.Read(cfg::ValidationFileDate), validationDay);

    config.Write(cfg::ValidationFileDate, "not a date");
    EXPECT_EQ(RefreshStarLists(progress), 2);

    config.Write(cfg::ValidationFileDate, "2099.01.01");
    config.Write(cfg::AliasFileDate, "2099.01.01");
    EXPECT_EQ(RefreshStarLists(progress), 0);
    EXPECT_EQ(VStarDb::Get().Count(), FixtureStarCount);
}

TEST_F(SmallListsTest, AFailedUpdateIsTriedAgainNextTime)
{
    VConfig::Get().Write(cfg::DataPath, env.Path("no such folder"));
    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), -1);
    EXPECT_EQ(VConfig::Get().Read(cfg::ValidationFileDate), "");
    EXPECT_EQ(VConfig::Get().Read(cfg::AliasFileDate), "");

    VConfig::Get().Write(cfg::DataPath, "");
    CloseDatabase();
    EXPECT_EQ(RefreshStarLists(progress), 2);
    EXPECT_EQ(VStarDb::Get().Count(), FixtureStarCount);
}

TEST_F(SmallListsTest, AListTheDatabaseCannotStoreIsReportedAndNotDated)
{
    // A full disk refuses the new rows.
    GetDatabase().ExecuteUpdate(
        "create trigger full before insert on star begin select raise(abort, 'database or disk is full'); end");
    LogCatcher log;
    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), -1);
    EXPECT_EQ(VStarDb::Get().Count(), 0);
    EXPECT_EQ(VConfig::Get().Read(cfg::ValidationFileDate), "");
    EXPECT_EQ(VConfig::Get().Read(cfg::AliasFileDate), "");
    // The log says what happened, and nothing that did not.
    EXPECT_TRUE(log.Has("  The database failed; the validation list was not applied.")) << wxJoin(log.lines, '\n');
    EXPECT_FALSE(log.HasStart("Stars: updates")) << wxJoin(log.lines, '\n');
    EXPECT_FALSE(log.HasStart("Upgrading variable star alias list")) << wxJoin(log.lines, '\n');
    EXPECT_TRUE(StarListsNotStoredMessage().Contains(GetDatabaseFilePath()));

    // Room again: the next start stores them.
    GetDatabase().ExecuteUpdate("drop trigger full");
    EXPECT_EQ(RefreshStarLists(progress), 2);
    EXPECT_EQ(VStarDb::Get().Count(), FixtureStarCount);
}

TEST_F(SmallListsTest, AnUpdateStartsFromACopyAndStopsWhenTheCopyFails)
{
    NewStar("R CAR").Id(1).Type("M").Add();
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    RecordingReporter progress;
    wxString stopped;
    {
        FileSizeLimit full(6000);
        EXPECT_EQ(RefreshStarLists(progress, &stopped), StarListsNotBackedUp);
    }
    EXPECT_TRUE(stopped.Contains(GetDatabaseFilePath())) << stopped;
    EXPECT_EQ(VStarDb::Get().Count(), 1);
    EXPECT_EQ(VConfig::Get().Read(cfg::ValidationFileDate), "");
    EXPECT_TRUE(ListDatabaseBackups().empty());

    EXPECT_EQ(RefreshStarLists(progress, &stopped), 2);
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    ASSERT_EQ(copies.size(), 1u);
    wxSQLite3Database copy;
    copy.Open(copies[0].path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from star"), 1);
    // Current lists: no update, so no copy.
    EXPECT_EQ(RefreshStarLists(progress), 0);
    EXPECT_EQ(ListDatabaseBackups().size(), 1u);
}

TEST_F(SmallListsTest, AnInstallationKeepsItsStarsAndTheUsersStarJoinsTheCatalogue)
{
    // The stars of an older list, one of them observed, and a star the
    // observer typed in that the new list holds.
    NewStar("R CAR").Id(1).Type("M").Add();
    NewStar("OLD LISTED").Id(2).Add();
    NewStar("SS CYG").Id(3).Type("?").Source("U").Add();
    NewObservation(1).Id(1).Magnitude(8.1).Add();
    NewObservation(3).Id(2).Magnitude(8.1).Add();
    NewObservation(3).Id(3).Magnitude(8.1).Add();

    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), 2);
    VStarDb& stars = VStarDb::Get();
    const VStar cygni = stars.Find("SS CYG");
    EXPECT_EQ(cygni.id, 3);
    EXPECT_EQ(cygni.source, "F");
    EXPECT_EQ(cygni.harvard, "2138+43");
    EXPECT_EQ(cygni.type, "UGSS");
    EXPECT_EQ(Scalar("select count(*) from observation where star=3"), 2);
    EXPECT_EQ(stars.Find("R CAR").id, 1);
    EXPECT_FALSE(stars.Find("OLD LISTED").Exists());
    EXPECT_EQ(stars.Count(), FixtureStarCount);
    EXPECT_EQ(Orphans(), 0);
}

// The shipped elements: a position for the stars of the catalogue, none for a name it lacks.
TEST_F(StarListsTest, TheShippedElementsGiveTheCataloguesPositions)
{
    StarPosition position;
    ASSERT_TRUE(FindStarPosition("R CAR", position));
    EXPECT_DOUBLE_EQ(position.ra, 143.06083);
    EXPECT_DOUBLE_EQ(position.dec, -62.78888);
    ASSERT_TRUE(FindStarPosition("V1500 CYG", position));
    EXPECT_DOUBLE_EQ(position.dec, 48.14121);
    EXPECT_FALSE(FindStarPosition("NO SUCH STAR", position));
}
