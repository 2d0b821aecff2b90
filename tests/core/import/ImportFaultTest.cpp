// An import killed (SIGKILL) part way through, or stopped by a full disk:
// the file is wholly in or not at all, the database is sound, and importing
// it again completes.
#include "db/Database.h"
#include "import/FileImport.h"
#include "import/ImportFormats.h"
#include "support/FileSizeLimit.h"
#include "support/KillDuring.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <wx/filename.h>

#include <cstdio>
#include <memory>
#include <string>

namespace
{
// Interrupts an import in a child process, by a kill or by a limit on file size, and then checks
// the database file from the parent. ImportFile() builds its own importer and parser on every
// call, so only the database links one run to the next. Both tests first import a small earlier
// file, whose rows must survive, and then the generated one, which must be stored whole or not at
// all and must import completely when it is tried again.
const int FileLines = 1500;
// Follows from the generator: 1500 lines with a new star at every 75th give 20, so the two
// constants change together.
const int NewStars = 20;

long long Scalar(const wxString& sql)
{
    return db::ScalarOr(sql, {}, -1);
}

// An AAVSO visual file of `FileLines` observations; every 75th is of a star
// the catalogue does not know yet.
std::string GeneratedFile()
{
    std::string text = "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n#OBSTYPE=Visual\n";
    for (int i = 0; i < FileLines; ++i)
    {
        const std::string star = i % 75 == 0 ? "V" + std::to_string(100 + i / 75) + " CYG" : "R CAR";
        // One record a day from JD 2456000.5, so none repeats another and all lie after the
        // earlier file's dates.
        text += star + "," + std::to_string(2456000 + i) + ".5,8.1,na,80,82,na,na\n";
    }
    return text;
}

ImportedFile ImportFile(const wxString& path)
{
    importtest::RecordingProgress progress;
    FileImport importer(progress);
    std::unique_ptr<ObservationParser> parser = MakeParser(IMPORT_FILE, path);
    parser->scopeRecord.id = 1;
    return importer.Run(path, *parser, "ABC");
}
}  // namespace

using ImportFaultTest = TesselTest;

TEST_F(ImportFaultTest, KilledImportLeavesTheFileWhollyInOrOutAndRunsAgain)
{
    NewStar("R CAR").Harvard("0942-62").Type("M").Add();
    const wxString earlier = env.Path("earlier.visual.aavso");
    importtest::WriteFile(earlier, "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n"
                                   "R CAR,2450000.5,7.1,na,70,72,na,na\nR CAR,2450001.5,7.2,na,70,72,na,na\n");
    const ImportedFile first = ImportFile(earlier);
    ASSERT_EQ(first.stored, 2) << first.problem;
    const long long observationsBefore = Scalar("select count(*) from observation");
    const long long starsBefore = Scalar("select count(*) from star");
    const wxString path = env.Path("big.visual.aavso");
    importtest::WriteFile(path, GeneratedFile());

    // Taken with the earlier rows in and before work is first timed, since the timing run imports
    // the big file for real.
    const faults::DatabaseSnapshot snapshot;
    const auto work = [&] { return ImportFile(path).outcome == ImportedFile::Imported; };
    const std::vector<faults::Micros> delays = faults::KillDelays(faults::TimeInChild(work), 8);
    int wholeRuns = 0;
    const int killed = faults::KillAtEach(snapshot, delays, work, [&](faults::Micros delay) {
        SCOPED_TRACE(testing::Message() << "killed after " << delay.count() << " us");
        // A fatal failure inside this lambda ends the check of this delay only, not the whole
        // test.
        ASSERT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
        const long long observations = Scalar("select count(*) from observation");
        const long long stars = Scalar("select count(*) from star");
        // Just two totals pass, 2 or 1502; anything between would be part of a file.
        ASSERT_TRUE(observations == observationsBefore || observations == observationsBefore + FileLines)
            << observations;
        // Stars and observations have to agree: new stars without their observations would mean
        // the import was split.
        EXPECT_EQ(stars, observations == observationsBefore ? starsBefore : starsBefore + NewStars);
        EXPECT_EQ(Scalar("select count(*) from observation where jd<2456000"), observationsBefore);
        // Adds one when the file was already wholly in at the moment of the kill.
        wholeRuns += observations != observationsBefore;

        // The next start: the same file again, with nothing mended by hand.
        const ImportedFile again = ImportFile(path);
        // If the file was already in, this run finds only duplicates; it still counts as imported,
        // and the total stays at 1502.
        EXPECT_EQ(again.outcome, ImportedFile::Imported) << again.problem;
        EXPECT_EQ(Scalar("select count(*) from observation"), observationsBefore + FileLines);
        EXPECT_EQ(Scalar("select count(*) from star"), starsBefore + NewStars);
        EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    });
    EXPECT_GT(killed, 0) << "no run was killed: the delays missed the import";
    RecordProperty("KilledRuns", killed);
    RecordProperty("WholeRuns", wholeRuns);
}

TEST_F(ImportFaultTest, AFullDiskFailsTheWholeFileAndTheImportWorksOnceSpaceIsFree)
{
    NewStar("R CAR").Harvard("0942-62").Type("M").Add();
    const wxString earlier = env.Path("earlier.visual.aavso");
    importtest::WriteFile(earlier, "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n"
                                   "R CAR,2450000.5,7.1,na,70,72,na,na\n");
    ASSERT_EQ(ImportFile(earlier).stored, 1);
    const wxString path = env.Path("big.visual.aavso");
    importtest::WriteFile(path, GeneratedFile());
    // An SQLite connection must not be carried into a forked child, so the child has to open its
    // own.
    CloseDatabase();
    const rlim_t size = wxFileName::GetSize(GetDatabaseFilePath()).GetValue();

    const auto work = [&] {
        // Leaves 16 KiB beyond the present size, too little for the 1500 rows, so the import
        // begins but cannot finish.
        FileSizeLimit disk(size + 16384);
        const ImportedFile full = ImportFile(path);
        const long long rows = Scalar("select count(*) from observation");
        // The one row allowed is the earlier observation.
        if (full.outcome != ImportedFile::Failed || full.problem.empty() || full.stored != 0 || rows != 1)
        {
            // A failed expectation in the child would not reach the parent's test result, so the
            // details go to stderr and the verdict is the return value.
            std::fprintf(stderr, "full disk: outcome %d, stored %ld, rows %lld, problem '%s'\n", full.outcome,
                         full.stored, rows, static_cast<const char*>(full.problem.utf8_str()));
            return false;
        }
        disk.Lift();
        // Same process, same database: the failed import must leave both fit for another try.
        const ImportedFile again = ImportFile(path);
        if (again.outcome != ImportedFile::Imported || again.stored != FileLines)
        {
            std::fprintf(stderr, "after freeing space: outcome %d, stored %ld\n", again.outcome, again.stored);
            return false;
        }
        return true;
    };
    EXPECT_EQ(faults::RunInChild(work, faults::Micros(-1)), faults::ChildEnd::Finished);
    // The child changed the file behind this process, so state held from before is dropped ahead
    // of the counts.
    TestEnv::ResetProgramState();
    EXPECT_EQ(faults::IntegrityOf(GetDatabaseFilePath()), "ok");
    // 1501 rows: the failed attempt left nothing, and the second stored each record once.
    EXPECT_EQ(Scalar("select count(*) from observation"), 1 + FileLines);
    EXPECT_EQ(Scalar("select count(*) from observation where jd=2450000.5"), 1);
}
