// The star lists shipped in tessel.data reach the catalogue once, and again
// only when they are newer or their last update failed.
#include "app/VConfig.h"
#include "db/StarListReader.h"
#include "db/StarLists.h"
#include "db/VStarDb.h"
#include "StarTestSupport.h"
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

TEST_F(StarListsTest, AFreshDatabaseGetsTheShippedCatalogueOnce)
{
    LogCatcher log;
    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), 2);

    const wxArrayString names = ShippedNames();
    ASSERT_EQ(names.size(), 6862u);
    VStarDb& stars = VStarDb::Get();
    EXPECT_EQ(stars.Count(), 6862);
    for (const wxString& name : names)
    {
        EXPECT_TRUE(IsVariableDesignation(name)) << name;
        const VStar star = stars.Find(name);
        EXPECT_TRUE(star.Exists()) << name;
        EXPECT_EQ(star.source, "F") << name;
    }
    EXPECT_EQ(stars.Find("MIRA", FIND_ALIAS).name, "OMI CET");
    EXPECT_EQ(stars.Find("HIP 27989", FIND_ALIAS).name, "ALF ORI");
    EXPECT_EQ(stars.Find("BETELGEUSE", FIND_ALIAS).name, "ALF ORI");
    EXPECT_EQ(stars.Find("R CAR").harvard, "0929-62");
    EXPECT_EQ(Scalar("select count(*) from alias"), 19873);
    EXPECT_FALSE(VConfig::Get().Read(cfg::ValidationFileDate).empty());
    EXPECT_FALSE(VConfig::Get().Read(cfg::AliasFileDate).empty());
    EXPECT_TRUE(log.HasStart("Upgrading validation list: ")) << wxJoin(log.lines, '\n');

    // The same day again: both lists are current.
    RecordingReporter again;
    EXPECT_EQ(RefreshStarLists(again), 0);
    EXPECT_EQ(again.messages, 0);
    EXPECT_EQ(again.percentages, 0);
}

TEST_F(StarListsTest, ADatabaseWithoutStarsTakesTheListsAgain)
{
    // The first run fills the default folder; then the observer picks another.
    RecordingReporter progress;
    ASSERT_EQ(RefreshStarLists(progress), 2);
    CloseDatabase();
    wxMkdir(env.Path("chosen"));
    VConfig::Get().Write(cfg::DataPath, env.Path("chosen"));

    RecordingReporter again;
    EXPECT_EQ(RefreshStarLists(again), 2);
    EXPECT_EQ(VStarDb::Get().Count(), 6862);
}

TEST_F(StarListsTest, ListsAreComparedByWholeDays)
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
    EXPECT_EQ(VStarDb::Get().Count(), 6862);
}

TEST_F(StarListsTest, AFailedUpdateIsTriedAgainNextTime)
{
    VConfig::Get().Write(cfg::DataPath, env.Path("no such folder"));
    RecordingReporter progress;
    EXPECT_EQ(RefreshStarLists(progress), 0);
    EXPECT_EQ(VConfig::Get().Read(cfg::ValidationFileDate), "");
    EXPECT_EQ(VConfig::Get().Read(cfg::AliasFileDate), "");

    VConfig::Get().Write(cfg::DataPath, "");
    CloseDatabase();
    EXPECT_EQ(RefreshStarLists(progress), 2);
    EXPECT_EQ(VStarDb::Get().Count(), 6862);
}
