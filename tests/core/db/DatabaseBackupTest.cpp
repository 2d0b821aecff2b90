// Copies of the database: made, kept to the last few, refused on a full disk, put back.
#include "db/Backups.h"
#include "db/Database.h"
#include "db/DatabaseBackup.h"
#include "StarTestSupport.h"
#include "core/settings/SettingsTestSupport.h"
#include "support/FileSizeLimit.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>

using namespace startest;

namespace
{
// Room for a page or two: the copy of a database with its tables does not fit.
const rlim_t FullDisk = 6000;

// Opens the file through a read-only connection of its own, so that counting neither changes the
// copy nor disturbs the connection behind GetDatabase(). A file that is no database throws here
// and fails the test.
long long StarsIn(const wxString& path)
{
    wxSQLite3Database copy;
    copy.Open(path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    return copy.ExecuteScalar("select count(*) from star");
}

// The names in the database folder that begin with `prefix`.
wxArrayString FilesOfFolder(const wxString& prefix = "tessel.db.")
{
    // The default prefix ends in a dot, which leaves out "tessel.db" itself and
    // "tessel.db-journal" but takes in copies, leftovers and unrelated files beside them.
    wxArrayString names;
    wxDir folder(wxPathOnly(GetDatabaseFilePath()));
    wxString name;
    for (bool more = folder.GetFirst(&name, prefix + "*"); more; more = folder.GetNext(&name))
        names.Add(name);
    // wxDir promises no order. Sorted, a file comes directly before the same name with "-journal"
    // added, which the test of the damaged database relies on.
    names.Sort();
    return names;
}

// A clock that moves one minute on each reading, from 15 December 2026 21:30.
std::function<wxDateTime()> MinuteClock()
{
    // The time is shared because copying a std::function copies what it captured; with a plain
    // value each copy of the clock would run on its own.
    auto next = std::make_shared<wxDateTime>(15, wxDateTime::Dec, 2026, 21, 30, 0);
    return [next] {
        const wxDateTime now = *next;
        *next += wxTimeSpan::Minute();
        return now;
    };
}
}  // namespace

using DatabaseBackupTest = TesselTest;

TEST_F(DatabaseBackupTest, ACopyBesideTheDatabaseHoldsItsRows)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    // An empty text means that the operation may go ahead; otherwise the text is the problem to
    // show.
    EXPECT_EQ(BackUpDatabase("the import"), "");
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(wxPathOnly(copies[0].path), wxPathOnly(GetDatabaseFilePath()));
    const wxString name = wxFileName(copies[0].path).GetFullName();
    // The time of the copy is part of its name, to the second: 21:36:00 on 15 December 2026 gives
    // "backup-20261215-213600".
    EXPECT_EQ(name, "tessel.db.backup-" + copies[0].made.Format("%Y%m%d-%H%M%S"));
    EXPECT_LT(std::abs((wxDateTime::Now() - copies[0].made).GetSeconds().ToLong()), 60);
    EXPECT_EQ(StarsIn(copies[0].path), 1);
    EXPECT_TRUE(DescribeBackup(copies[0]).Contains(copies[0].made.FormatISODate()));
}

TEST_F(DatabaseBackupTest, AnEmptyLogIsNotCopied)
{
    GetDatabase();
    // The result is the same as for a copy that was made, so the caller carries on. Only the list
    // shows that there was nothing to copy.
    EXPECT_EQ(BackUpDatabase("the import"), "");
    EXPECT_TRUE(ListDatabaseBackups().empty());
}

TEST_F(DatabaseBackupTest, OnlyTheNewestCopiesStayAndOtherFilesAreLeftAlone)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    // The name begins like that of a copy, but no time follows, so the file must be neither listed
    // nor deleted to make room.
    wxFFile(GetDatabaseFilePath() + ".backup-notes.txt", "w").Write("mine");
    DatabaseBackup backup(GetDatabase(), GetDatabaseFilePath(), MinuteClock());
    // Each copy reads the clock once, so the seven are named 21:30 to 21:36. The five from 21:32
    // to 21:36 stay, and the first two make room for them.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(backup.Make()) << backup.Problem();
    const std::vector<DatabaseBackup::Copy> copies = backup.List();
    ASSERT_EQ(copies.size(), DatabaseBackup::KeptCopies);
    EXPECT_EQ(wxFileName(copies.front().path).GetFullName(), "tessel.db.backup-20261215-213600");
    EXPECT_EQ(wxFileName(copies.back().path).GetFullName(), "tessel.db.backup-20261215-213200");
    EXPECT_EQ(copies.back().made, wxDateTime(15, wxDateTime::Dec, 2026, 21, 32, 0));
    // The one file more than the kept copies is the notes file.
    EXPECT_EQ(FilesOfFolder().size(), DatabaseBackup::KeptCopies + 1);
    EXPECT_TRUE(wxFileExists(GetDatabaseFilePath() + ".backup-notes.txt"));

    // Two copies in one second are both kept, the later one first.
    const wxDateTime second(16, wxDateTime::Dec, 2026, 8, 0, 0);
    // The clock stands still, so both copies would get the same name. The second one gets "-2"
    // added instead of overwriting the first, and the list has to put it ahead of the plain name.
    DatabaseBackup sameSecond(GetDatabase(), GetDatabaseFilePath(), [second] { return second; });
    ASSERT_TRUE(sameSecond.Make());
    ASSERT_TRUE(sameSecond.Make());
    EXPECT_EQ(wxFileName(sameSecond.LastCopy()).GetFullName(), "tessel.db.backup-20261216-080000-2");
    EXPECT_EQ(sameSecond.List().front().path, sameSecond.LastCopy());
}

TEST_F(DatabaseBackupTest, ACopyThatFailsLeavesNothingAndStopsTheOperation)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    wxString stopped;
    {
        // The limit lasts until the end of this block. It has to be gone before the last part of
        // the test, where the same call must succeed.
        FileSizeLimit full(FullDisk);
        stopped = BackUpDatabase(_("the import"));
    }
    // The message names both the operation that was stopped and the database. The operation is
    // compared in its translated form, as it was passed in.
    EXPECT_TRUE(stopped.Contains(_("the import"))) << stopped;
    EXPECT_TRUE(stopped.Contains(GetDatabaseFilePath())) << stopped;
    EXPECT_TRUE(ListDatabaseBackups().empty());
    // Looks at the folder as well as the list, because a partly written file would not be listed
    // but would still take up space.
    EXPECT_EQ(FilesOfFolder().size(), 0u);
    // Room again: the copy is made.
    EXPECT_EQ(BackUpDatabase(_("the import")), "");
    EXPECT_EQ(ListDatabaseBackups().size(), 1u);
}

TEST_F(DatabaseBackupTest, RestorePutsTheCopyBackAfterCopyingTheCurrentDatabase)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    ASSERT_EQ(BackUpDatabase("the import"), "");
    const DatabaseBackup::Copy before = ListDatabaseBackups().front();
    // From here on the database differs from the copy: two stars and one observation against one
    // star and none. The counts below therefore tell which of the two is in place.
    NewStar("SS CYG").Id(2).Source("U").Add();
    NewObservation(2).Id(1).Magnitude(8.1).Add();

    EXPECT_EQ(RestoreDatabaseBackup(before.path), "");
    EXPECT_EQ(Scalar("select count(*) from star"), 1);
    EXPECT_EQ(Scalar("select count(*) from observation"), 0);
    // The database as it was is a copy of its own, so the restore can be undone.
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    ASSERT_EQ(copies.size(), 2u);
    // The copy made by the restore is picked out by its path, not by its place in the list.
    const wxString undo = copies[0].path == before.path ? copies[1].path : copies[0].path;
    EXPECT_EQ(StarsIn(undo), 2);
    // Restoring the second copy brings back the observation, which shows that a restore loses
    // nothing.
    EXPECT_EQ(RestoreDatabaseBackup(undo), "");
    EXPECT_EQ(Scalar("select count(*) from observation"), 1);
}

TEST_F(DatabaseBackupTest, ACopyThatIsNoDatabaseIsNotPutBack)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    // The name is a valid one for a copy, so only the content can give the file away.
    const wxString damaged = GetDatabaseFilePath() + ".backup-20260101-120000";
    wxFFile(damaged, "w").Write("not a database, only notes");
    EXPECT_TRUE(ListDatabaseBackups().empty()) << "never offered";
    const wxString problem = RestoreDatabaseBackup(damaged);
    EXPECT_TRUE(problem.Contains(damaged)) << problem;
    EXPECT_EQ(Scalar("select count(*) from star"), 1);
    // The file is checked before the current database is copied. In the other order, a refused
    // restore would leave a new copy here.
    EXPECT_TRUE(ListDatabaseBackups().empty());  // nothing was copied either
}

TEST_F(DatabaseBackupTest, ACopyCutShortIsNeitherOfferedNorCountedAmongTheKeptOnes)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    for (size_t i = 0; i < DatabaseBackup::KeptCopies; ++i)
        ASSERT_EQ(BackUpDatabase("the import"), "");
    // Taken before the broken files are added, as the measure for both checks below: which copies
    // are offered, and which one is dropped.
    const std::vector<DatabaseBackup::Copy> good = ListDatabaseBackups();
    ASSERT_EQ(good.size(), DatabaseBackup::KeptCopies);
    // The newest copy, cut short by a crash while it was written: half of a good one, and one of 0 bytes.
    wxFFile whole(good.front().path, "rb");
    // The bytes come from a real copy, so the first half still begins as a proper SQLite file
    // does. Looking at the beginning alone would not show that the rest is missing.
    std::string bytes(static_cast<size_t>(whole.Length()), '\0');
    whole.Read(&bytes[0], bytes.size());
    // The year 2999 makes the broken files newer than any real copy. If they were counted, they
    // would take two of the kept places and push out good copies.
    const wxString half = GetDatabaseFilePath() + ".backup-29990101-120000";
    wxFFile(half, "wb").Write(bytes.data(), bytes.size() / 2);
    const wxString empty = GetDatabaseFilePath() + ".backup-29990101-120001";
    wxFFile(empty, "wb").Close();

    EXPECT_EQ(ListDatabaseBackups().size(), good.size());
    // With the new copy there are six good ones for five places. The oldest, good[4], goes, and
    // good[3] becomes the last in the list.
    ASSERT_EQ(BackUpDatabase("the import"), "");
    const std::vector<DatabaseBackup::Copy> after = ListDatabaseBackups();
    ASSERT_EQ(after.size(), DatabaseBackup::KeptCopies);
    // Only the oldest good copy made room for the new one; the broken ones are gone.
    EXPECT_EQ(after.back().path, good[good.size() - 2].path);
    EXPECT_FALSE(wxFileExists(half));
    EXPECT_FALSE(wxFileExists(empty));
}

TEST_F(DatabaseBackupTest, ADatabaseThatNoLongerOpensIsSetAsideAndReplacedByTheCopy)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    ASSERT_EQ(BackUpDatabase("the import"), "");
    const wxString copy = ListDatabaseBackups().front().path;
    // The connection has to be closed before the file is overwritten, so that the next
    // GetDatabase() opens the file afresh and meets the damage.
    CloseDatabase();
    // Overwritten by something else, and a journal left beside it.
    const std::string garbage = "not a database any more";
    wxFFile(GetDatabaseFilePath(), "wb").Write(garbage.data(), garbage.size());
    ASSERT_THROW(GetDatabase(), wxSQLite3Exception);
    // Clears away what the failed opening left behind before the restore begins.
    CloseDatabase();
    // SQLite looks for a journal under this name when it opens the database. One left in place
    // would be taken to belong to the restored file.
    wxFFile(GetDatabaseFilePath() + "-journal", "wb").Write(garbage.data(), garbage.size());

    // The question says where the damaged file goes, not that it is copied.
    const wxString question = RestoreQuestion(ListDatabaseBackups().front());
    EXPECT_TRUE(question.Contains("cannot be read")) << question;
    EXPECT_EQ(RestoreDatabaseBackup(copy), "");
    EXPECT_EQ(Scalar("select count(*) from star"), 1);
    // The damaged file and its journal are kept together, under a name of their own.
    const wxArrayString kept = FilesOfFolder("tessel.db.damaged-");
    // One damaged file and one journal. They share a name up to the ending, so that they can still
    // be matched later.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_TRUE(kept[1].EndsWith("-journal")) << kept[1];
    EXPECT_EQ(ReadText(wxPathOnly(GetDatabaseFilePath()) + "/" + kept[0]).utf8_string(), garbage);
    EXPECT_FALSE(wxFileExists(GetDatabaseFilePath() + "-journal"));
    // Still only the copy made at the beginning: a database that cannot be read is moved aside and
    // does not become a copy in the list.
    EXPECT_EQ(ListDatabaseBackups().size(), 1u);
}

TEST_F(DatabaseBackupTest, AnUpgradeStartsFromACopyAndStopsWhenTheCopyFails)
{
    // A version 1 file: no indexes yet.
    NewStar("R CAR").Id(1).Source("U").Add();
    // Turns the current database back into an older one by setting the version number and dropping
    // an index. It is then closed, because the upgrade runs when the database is opened.
    Exec("update prefs set value='1' where id='db_version'");
    GetDatabase().ExecuteUpdate("drop index star_name");
    CloseDatabase();
    {
        FileSizeLimit full(FullDisk);
        // Opening the old file calls for an upgrade, and the upgrade for a copy. The copy does not
        // fit, so the opening fails before anything is changed.
        EXPECT_THROW(GetDatabase(), DatabaseBackupFailed);
    }
    CloseDatabase();
    EXPECT_EQ(FilesOfFolder().size(), 0u);
    {
        // Reads the file through a separate connection, because GetDatabase() would start the
        // upgrade again and change what is being checked.
        wxSQLite3Database untouched;
        untouched.Open(GetDatabaseFilePath(), wxEmptyString, WXSQLITE_OPEN_READONLY);
        EXPECT_EQ(untouched.ExecuteScalar("select count(*) from prefs where id='db_version' and value='1'"), 1);
    }

    // The same call with room on the disk makes the copy first and then upgrades.
    GetDatabase();
    EXPECT_EQ(GetDbVersion(), "2");
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    ASSERT_EQ(copies.size(), 1u);
    wxSQLite3Database copy;
    copy.Open(copies[0].path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    // The copy still says version 1, so it was taken before the upgrade touched the file.
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from prefs where id='db_version' and value='1'"), 1);
}

TEST_F(DatabaseBackupTest, EachCopySaysWhyItWasMadeAndHowBigItIs)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    wxString path;
    // This form hands back the path of the new copy and takes the reason word for word.
    ASSERT_EQ(BackUpDatabase("the import", path, "before importing ABCNOV26.visual.txt"), "");
    // Without a reason of its own, the copy gets one made from the name of the operation, with
    // "before" put in front.
    ASSERT_EQ(BackUpDatabase("the update of the star catalogue"), "");
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    ASSERT_EQ(copies.size(), 2u);
    // The list begins with the newest, so the first copy made is the second entry.
    EXPECT_EQ(copies[1].path, path);
    EXPECT_EQ(copies[1].reason, "before importing ABCNOV26.visual.txt");
    EXPECT_EQ(copies[0].reason, "before the update of the star catalogue");
    EXPECT_GT(copies[1].size, 0u);
    EXPECT_TRUE(DescribeBackup(copies[1]).Contains("before importing ABCNOV26.visual.txt"));
    EXPECT_TRUE(DescribeBackup(copies[1]).Contains(wxFileName::GetHumanReadableSize(copies[1].size)));
    DiscardDatabaseBackup(path);
    // The reason is kept in a file of its own, so discarding a copy has to remove two files.
    EXPECT_FALSE(wxFileExists(DatabaseBackup::ReasonFile(path)));
    EXPECT_EQ(ListDatabaseBackups().size(), 1u);
}

TEST_F(DatabaseBackupTest, LeftoversOfInterruptedWorkAreRemovedAtStart)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    ASSERT_EQ(BackUpDatabase("the import"), "");
    const wxString good = ListDatabaseBackups().front().path;
    const wxString db = GetDatabaseFilePath();
    // Named like a finished copy, so it can be told from a good one only by its content.
    const wxString cut = db + ".backup-20260101-120000";
    for (const wxString& leftover :
         {db + ".moving", db + ".restoring", cut, cut + "-journal", db + ".before-3.0.0.part"})
        wxFFile(leftover, "wb").Write("cut short", 9);

    // Works by name and content: the leftovers go, while the database and the good copy, whose
    // names begin the same way, have to stay.
    RemoveInterruptedWork();
    for (const wxString& leftover :
         {db + ".moving", db + ".restoring", cut, cut + "-journal", db + ".before-3.0.0.part"})
        EXPECT_FALSE(wxFileExists(leftover)) << leftover;
    EXPECT_TRUE(wxFileExists(db));
    EXPECT_TRUE(wxFileExists(good));
}

TEST_F(DatabaseBackupTest, TheCopyBeforeAReleaseUpgradeIsListedAndNeverPushedOut)
{
    NewStar("R CAR").Id(1).Source("U").Add();
    // This name carries a release instead of a time, so such a copy is recognised and dated
    // differently from the others.
    const wxString upgradeCopy = GetDatabaseFilePath() + ".before-3.0.0";
    ASSERT_TRUE(wxCopyFile(GetDatabaseFilePath(), upgradeCopy));
    // Made in the night to 15 December 2026, before the copies of the clock.
    wxDateTime upgraded(14, wxDateTime::Dec, 2026, 23, 0, 0);
    // Sets the modification time, which the list uses as the time of this copy. At 23:00 on 14
    // December it is older than the first reading of the clock, 21:30 on the 15th, and so comes
    // last.
    ASSERT_TRUE(wxFileName(upgradeCopy).SetTimes(nullptr, &upgraded, nullptr));
    DatabaseBackup backup(GetDatabase(), GetDatabaseFilePath(), MinuteClock());
    // Two more copies than are kept, so that something has to be pushed out. Going by age alone,
    // the upgrade copy would be the first to go.
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(backup.Make()) << backup.Problem();

    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    // The upgrade copy is listed in addition to the kept ones and does not take one of their
    // places.
    ASSERT_EQ(copies.size(), DatabaseBackup::KeptCopies + 1);
    const DatabaseBackup::Copy& oldest = copies.back();
    EXPECT_EQ(oldest.path, upgradeCopy);
    EXPECT_EQ(oldest.reason, "before the upgrade to release 3.0.0");
    EXPECT_EQ(oldest.made, upgraded);
    // The file was copied whole, so its size is that of the database.
    EXPECT_EQ(oldest.size, wxFileName::GetSize(GetDatabaseFilePath()));
    EXPECT_TRUE(DescribeBackup(oldest).Contains("before the upgrade to release 3.0.0   (tessel.db.before-3.0.0, "))
        << DescribeBackup(oldest);

    // A copy still being written is not offered, nor is a damaged one.
    ASSERT_TRUE(wxCopyFile(upgradeCopy, upgradeCopy + ".part"));
    EXPECT_EQ(ListDatabaseBackups().size(), DatabaseBackup::KeptCopies + 1);
    // The text is how every SQLite file begins, but nothing follows it. A matching beginning is
    // not enough for the copy to be offered, and the list falls back to the kept copies.
    wxFFile(upgradeCopy, "w").Write("SQLite format 3");
    EXPECT_EQ(ListDatabaseBackups().size(), DatabaseBackup::KeptCopies);
}
