// Importing single files: what is stored, what is skipped and why, and what is never stored.
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VStarData.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "import/FileImport.h"
#include "import/ImportFormats.h"
#include "import/NewAAVSOObservationParser.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <memory>

using importtest::Fixture;

namespace
{
// Imports files into a database that knows four stars, then checks both the returned ImportedFile
// and the rows left behind. Import() has a parser made for the format and path, gives it a scope
// and passes it to FileImport::Run with ABC as the observer. Imports within one test share the
// importer and the stored rows, which the duplicate tests depend on. Tests that need a callback
// during the read build their own FileImport, where returning true cancels the import.
class FileImportTest : public TesselTest
{
protected:
    void SetUp() override
    {
        rCar = NewStar("R CAR").Harvard("0942-62").Type("M").Add();
        ssCyg = NewStar("SS CYG").Harvard("2138+43").Type("UGSS").Add();
        NewStar("T CEP").Harvard("2108+68").Type("M").Add();
        NewStar("R LEO").Harvard("0942+11").Type("M").Add();
    }

    ImportedFile Import(const wxString& path, int format = IMPORT_FILE, bool skipDuplicates = true)
    {
        std::unique_ptr<ObservationParser> parser = MakeParser(format, path);
        // Set before Run, as the parser carries the scope to the observations; the visual file
        // test finds this 7 again in a stored row.
        parser->scopeRecord.id = 7;
        return importer.Run(path, *parser, "ABC", skipDuplicates);
    }

    // A query without a result reads as -1, which no count(*) can give, so it cannot pass for an
    // empty table.
    static long long Scalar(const wxString& sql) { return db::ScalarOr(sql, {}, -1); }
    static long long Rows() { return Scalar("select count(*) from observation"); }

    // Has to stay above importer: members are initialised in the order they are declared, and
    // importer is built from it.
    importtest::RecordingProgress progress;
    FileImport importer{progress};
    int rCar = -1;
    int ssCyg = -1;
};

// The observation of the star at that JD (printed with four decimals), id -1 when none.
Observation Find(int star, double jd)
{
    // JDs are floating point, so they are matched within a tolerance. 0.00001 day is about 0.9
    // seconds, a tenth of the 0.0001 step between JDs of four decimals, so neighbouring records
    // are not confused.
    const long long id = db::ScalarOr("select id from observation where star=?1 and abs(jd-?2)<0.00001",
                                      [&](wxSQLite3Statement& st) {
                                          st.Bind(1, star);
                                          st.Bind(2, jd);
                                      },
                                      -1);
    return ObservationDb::Get().GetById(static_cast<int>(id));
}
}  // namespace

TEST_F(FileImportTest, VisualFileStoresGoodRecordsAndListsTheOthersWithTheirLines)
{
    const ImportedFile file = Import(Fixture("ABC.visual.aavso"));
    ASSERT_EQ(file.outcome, ImportedFile::Imported) << file.problem;
    EXPECT_EQ(file.read, 8);
    EXPECT_EQ(file.stored, 4);
    EXPECT_EQ(file.skipped, 4);
    // Fatal, because the lines below index into the list.
    ASSERT_EQ(file.errors.size(), 4u);
    EXPECT_TRUE(file.errors[0].StartsWith(wxString::Format(_("Line %ld: %s"), 9L, "")));
    EXPECT_TRUE(file.errors[1].StartsWith(wxString::Format(_("Line %ld: %s"), 10L, ""))) << "trailing delimiters";
    EXPECT_TRUE(file.errors[2].StartsWith(wxString::Format(_("Line %ld: %s"), 12L, ""))) << "JD out of range";
    EXPECT_TRUE(file.errors[3].StartsWith(wxString::Format(_("Line %ld: %s"), 13L, ""))) << "no magnitude";
    EXPECT_EQ(Rows(), 4);
    // A refused line must not leave a half-filled row, with no magnitude or with a JD too small to
    // be real.
    EXPECT_EQ(Scalar("select count(*) from observation where magnitude=0 or jd<1000000"), 0);

    const Observation fainter = Find(rCar, 2456293.5123);
    EXPECT_EQ(fainter.observer, "ABC");
    EXPECT_TRUE(fainter.fainter);
    EXPECT_EQ(fainter.magnitudePrecision, 1);
    EXPECT_EQ(fainter.visualFlags, "UBK");
    EXPECT_EQ(fainter.scope, 7);
    EXPECT_EQ(fainter.remarks, "");
    const Observation uncertain = Find(ssCyg, 2456293.60);
    EXPECT_TRUE(uncertain.uncertain);
    EXPECT_EQ(uncertain.magnitudePrecision, 2);
    EXPECT_EQ(uncertain.comparison, "");
    EXPECT_EQ(uncertain.chart, "");
    // The lower-case name must find the existing star, or the row would hang on a newly created
    // one and Find(rCar) would miss it.
    EXPECT_EQ(Find(rCar, 2456294.2).remarks, "seen") << "r car is read as R CAR";

    // The unknown star was created as an imported star.
    const VStar created = VStarDb::Get().Find("V9999 CYG");
    ASSERT_TRUE(created.Exists());
    EXPECT_EQ(created.source, "I");
    // An array of one element: the star created for this file is listed, and those known before
    // are not.
    EXPECT_EQ(importer.GetNewStars(), wxArrayString(1, "V9999 CYG"));
    EXPECT_EQ(progress.GetPercentage(), 100);
}

TEST_F(FileImportTest, DelimitedFileUnderAnyNameIsReadByItsHeader)
{
    // The AAVSO's pages save "obs.txt": the #TYPE header says what it is, not the name.
    const wxString renamed = env.Path("obs.txt");
    ASSERT_TRUE(wxCopyFile(Fixture("ABC.visual.aavso"), renamed));
    const ImportedFile file = Import(renamed);
    ASSERT_EQ(file.outcome, ImportedFile::Imported) << file.problem;
    EXPECT_EQ(file.read, 8);
    EXPECT_EQ(file.stored, 4);
    // A columns file keeps its reader (its R CAR is the one stored above).
    const wxString columns = env.Path("old.txt");
    ASSERT_TRUE(wxCopyFile(Fixture("report.aavso"), columns));
    // Duplicates are let in here because one of the two records is in the database already; with
    // skipping on, the count would fall short of 2.
    EXPECT_EQ(Import(columns, IMPORT_FILE, false).stored, 2);
}

TEST_F(FileImportTest, VisualComparisonStarsAreRememberedAsTheEntryDialogReadsThem)
{
    ASSERT_EQ(Import(Fixture("ABC.visual.aavso")).outcome, ImportedFile::Imported);
    // Star and kind form the key; Get() returns 1 when it finds the entry and fills the value into
    // the same object.
    VStarData comparison(rCar, STARDATA_VISUAL_COMP);
    ASSERT_EQ(VStarDataDb::Get().Get(comparison), 1);
    EXPECT_EQ(comparison.value, "78") << "the last estimate of the file wins";
    VStarData check(rCar, STARDATA_VISUAL_CHECK);
    ASSERT_EQ(VStarDataDb::Get().Get(check), 1);
    EXPECT_EQ(check.value, "80");
    VStarData chart(rCar, STARDATA_CHART);
    ASSERT_EQ(VStarDataDb::Get().Get(chart), 1);
    EXPECT_EQ(chart.value, "070613");
    EXPECT_EQ(Scalar("select count(*) from stardata where type=1"), 0);
}

TEST_F(FileImportTest, ExtendedFileMapsBandsAndRemembersCameraData)
{
    const ImportedFile file = Import(Fixture("ABC.extended.aavso"));
    ASSERT_EQ(file.outcome, ImportedFile::Imported);
    EXPECT_EQ(file.stored, 2);
    EXPECT_EQ(file.skipped, 1);
    const Observation tg = Find(ssCyg, 2456293.61234);
    EXPECT_EQ(tg.type, OBS_CCD);
    EXPECT_EQ(tg.colour, "g");
    EXPECT_EQ(tg.comparison, "");
    // The check star's label stays with the observation as "105", while its magnitude, 10.5, is
    // remembered for the star.
    EXPECT_EQ(tg.check, "105");
    // The band is part of this key, and it is the stored colour "g", not the band name written in
    // the file.
    VStarData checkMagnitude(ssCyg, STARDATA_CHECK_MAG, "g");
    ASSERT_EQ(VStarDataDb::Get().Get(checkMagnitude), 1);
    EXPECT_EQ(checkMagnitude.value, "10.5");
}

TEST_F(FileImportTest, ExcelDatesAreStoredAsJulianDates)
{
    ASSERT_EQ(Import(Fixture("excel.visual.aavso")).stored, 1);
    // Find returns id -1 when there is no row at that JD, so a positive id shows that the date was
    // converted and not merely accepted.
    EXPECT_TRUE(Find(rCar, 2456294.0).id > 0);
}

TEST_F(FileImportTest, BadObserverCodeIsAHeaderErrorAndRowsKeepTheImportedObserver)
{
    // The bad code costs one error but no rows: they are stored under the ABC given to Run.
    // ObserverCodeOfFile returns an empty string for such a file.
    const ImportedFile file = Import(Fixture("badcode.visual.aavso"));
    EXPECT_EQ(file.errorCount, 1);
    EXPECT_EQ(file.stored, 1);
    EXPECT_EQ(Scalar("select count(*) from observation where observer='ABC'"), 1);
    EXPECT_EQ(ObserverCodeOfFile(Fixture("badcode.visual.aavso")), "");
    EXPECT_EQ(ObserverCodeOfFile(Fixture("ABC.visual.aavso")), "ABC");
    EXPECT_EQ(ObserverCodeOfFile(Fixture("report.aavso")), "ABC");
}

TEST_F(FileImportTest, OldReportIsReadByColumnsAndForeignObserversAreRefused)
{
    const ImportedFile file = Import(Fixture("report.aavso"));
    ASSERT_EQ(file.outcome, ImportedFile::Imported);
    EXPECT_EQ(file.stored, 2);
    // Run was given ABC, so a record of any other observer is skipped and counted, never stored
    // under ABC.
    EXPECT_EQ(file.skipped, 2) << "the ABCD record and the short one";
    EXPECT_EQ(Scalar("select count(*) from observation where observer<>'ABC'"), 0);
    EXPECT_EQ(Find(ssCyg, 2456293.60).colour, "g");
}

TEST_F(FileImportTest, FeroxAndRibalFiles)
{
    const ImportedFile ferox = Import(Fixture("ferox3/ABCCumulative.txt"), IMPORT_FEROX3);
    EXPECT_EQ(ferox.stored, 2);
    EXPECT_EQ(ferox.skipped, 1) << "the record of 7 fields";
    const ImportedFile other = Import(Fixture("ferox3/DEFCumulative.txt"), IMPORT_FEROX3);
    ASSERT_EQ(other.errorCount, 2);
    // Built from the same translatable templates as the message itself, so the comparison holds in
    // any language.
    EXPECT_EQ(other.errors[0], wxString::Format(_("Line %ld: %s"), 1L, _("This is not Ferox Version 3.x file.")));
    EXPECT_EQ(other.stored, 0) << "the records of DEF are refused for ABC";

    const ImportedFile ribal = Import(Fixture("ribal/ABC0101.raw"), IMPORT_RIBAL);
    EXPECT_EQ(ribal.stored, 2);
    ASSERT_EQ(ribal.errors.size(), 1u);
    EXPECT_EQ(ribal.errors[0], wxString::Format(_("Line %ld: %s"), 3L,
                                                wxString::Format(_("Length of record must contain at least %d "
                                                                   "characters."),
                                                                 85)));
    EXPECT_EQ(Find(ssCyg, 2456300.6).type, OBS_CCD);
}

TEST_F(FileImportTest, SameFileTwiceSkipsWhatIsStoredUnlessAskedNotTo)
{
    ASSERT_EQ(Import(Fixture("ABC.visual.aavso")).stored, 4);
    // The four good records now count as duplicates, not as stored. With skipping off, the third
    // import stores them once more, making 8 rows.
    const ImportedFile again = Import(Fixture("ABC.visual.aavso"));
    EXPECT_EQ(again.stored, 0);
    EXPECT_EQ(again.duplicates, 4);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Import(Fixture("ABC.visual.aavso"), IMPORT_FILE, false).stored, 4);
    EXPECT_EQ(Rows(), 8);
}

TEST_F(FileImportTest, DuplicatesAreFoundAtTheEndsOfTheStoredNightsAndWithinTheFile)
{
    const std::string header = "#TYPE=VISUAL\n#OBSCODE=ABC\n";
    const wxString stored = env.Path("stored.visual.aavso");
    importtest::WriteFile(stored, header + "R CAR,2456300.5000,8.0,na,80,82,na,na\n"
                                           "R CAR,2456310.5000,8.1,na,80,82,na,na\n");
    ASSERT_EQ(Import(stored).stored, 2);
    const wxString path = env.Path("more.visual.aavso");
    // The first two lines equal the stored rows at both ends of the stored range, 2456300.5 and
    // 2456310.5, where a search that left out its bounds would miss them. The third is new, the
    // fourth repeats it within the file, and the fifth lies before the range: 2 stored, 3
    // duplicates. The remarks differ from the stored ones, so they play no part in the comparison.
    importtest::WriteFile(path, header + "R CAR,2456300.5000,8.0,na,80,82,na,first stored\n"
                                         "R CAR,2456310.5000,8.1,na,80,82,na,last stored\n"
                                         "R CAR,2456310.5001,8.2,na,80,82,na,new\n"
                                         "R CAR,2456310.5001,8.2,na,80,82,na,new again\n"
                                         "R CAR,2456290.5000,8.3,na,80,82,na,earlier\n");
    const ImportedFile file = Import(path);
    EXPECT_EQ(file.stored, 2);
    EXPECT_EQ(file.duplicates, 3);
    EXPECT_EQ(Rows(), 4);
}

TEST_F(FileImportTest, StoredAlreadyMeansTheSameEstimateAtTheJdAsPreciseAsTheFileWroteIt)
{
    const std::string header = "#TYPE=EXTENDED\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n";
    const wxString stored = env.Path("stored.extended.aavso");
    importtest::WriteFile(stored, header + "R CAR,2456293.612345,7.123,0.01,Ic,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na\n"
                                           "SS CYG,2456293.7,<12.5,na,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na\n");
    ASSERT_EQ(Import(stored).stored, 2);
    // The stored R CAR row has JD 2456293.612345 and magnitude 7.123. A file that writes four
    // decimals matches with .6123 but not with .6124; one that writes .61 and 7.12 matches too, as
    // both values are compared at the precision written. A limit and a measurement of the same
    // value, <12.5 and 12.5, are different estimates.
    const struct
    {
        std::string line;
        bool already;
        const char* why;
    } cases[] = {
        {"R CAR,2456293.6123,7.123,0.01,Ic,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", true, "the same, JD rounded"},
        {"R CAR,2456293.61,7.12,0.01,I,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", true, "fewer decimals, I for Ic"},
        {"R CAR,2456293.6124,7.123,0.01,Ic,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", false, "a unit of the 4th later"},
        {"R CAR,2456293.6123,7.13,0.01,Ic,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", false, "another magnitude"},
        {"R CAR,2456293.6123,7.123,0.01,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", false, "another band"},
        {"SS CYG,2456293.7,<12.5,na,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", true, "the same limit"},
        {"SS CYG,2456293.7,12.5,na,V,NO,STD,ENSEMBLE,na,na,na,na,na,X1,na", false, "a measurement, not a limit"},
    };
    for (const auto& c : cases)
    {
        const wxString probe = env.Path("probe.extended.aavso");
        importtest::WriteFile(probe, header + c.line + "\n");
        // Counted anew for each case, because a row stored by one case stays for those after it. A
        // new case that should be stored must therefore differ from the earlier ones as well.
        const long long before = Rows();
        const ImportedFile file = Import(probe);
        EXPECT_EQ(file.duplicates, c.already ? 1 : 0) << c.why;
        EXPECT_EQ(Rows(), before + (c.already ? 0 : 1)) << c.why;
    }
}

TEST_F(FileImportTest, AFileThatChangesWhileItIsReadIsNotStored)
{
    const wxString path = env.Path("growing.visual.aavso");
    std::string text = "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n";
    // The decimals run from .1000 to .1599, so no record is a duplicate of another, and the file
    // is long enough for the callback to be called while it is read.
    for (int i = 0; i < 600; ++i)
        text += "R CAR,2456400." + std::to_string(1000 + i) + ",8.0,na,80,82,na,na\n";
    importtest::WriteFile(path, text);
    // Another program goes on writing the file while the import reads it.
    FileImport growing(progress, [&] {
        // The temporary wxFFile closes at the end of this statement, so the added line has reached
        // the file before the import reads on.
        wxFFile(path, "a").Write(wxString("R CAR,2456401.5,8.0,na,80,82,na,na\n"));
        // False means go on: the import has to fail because the file grew, not because it was
        // cancelled.
        return false;
    });
    std::unique_ptr<ObservationParser> parser = MakeParser(IMPORT_FILE, path);
    parser->scopeRecord.id = 7;
    const ImportedFile file = growing.Run(path, *parser, "ABC");
    EXPECT_EQ(file.outcome, ImportedFile::Failed);
    EXPECT_TRUE(file.problem.Contains("changed while it was read")) << file.problem;
    // Not even the 600 records that were there from the start may stay.
    EXPECT_EQ(Rows(), 0);
}

TEST_F(FileImportTest, FailedInsertIsAFailureAndLeavesNothing)
{
    // The trigger refuses only SS CYG, so inserts for other stars still succeed and have to be
    // undone along with the failed one.
    GetDatabase().ExecuteUpdate(wxString::Format(
        "create trigger refuse before insert on observation when new.star=%d begin select raise(abort,'no'); end",
        ssCyg));
    const ImportedFile file = Import(Fixture("ABC.visual.aavso"));
    EXPECT_EQ(file.outcome, ImportedFile::Failed);
    EXPECT_FALSE(file.problem.empty());
    EXPECT_EQ(file.stored, 0);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(VStarDb::Get().Find("V9999 CYG").Exists()) << "the new star went with the file";
    // The remembered comparison stars and charts belong to the same unit of work as the
    // observations.
    EXPECT_EQ(VStarDataDb::Get().Count(), 0);
    // The importer's own list must be cleared too, or it would name a star that is no longer in
    // the database.
    EXPECT_TRUE(importer.GetNewStars().empty());
}

TEST_F(FileImportTest, MissingFileCannotBeOpened)
{
    // Import() makes the parser before Run opens the file, so MakeParser has to cope with a
    // missing path as well.
    const ImportedFile file = Import(env.Path("none.visual.aavso"));
    EXPECT_EQ(file.outcome, ImportedFile::Failed);
    EXPECT_EQ(file.problem, _("The file cannot be opened."));
}

TEST_F(FileImportTest, CancelStoresNothingOfTheFileBeingRead)
{
    std::string text = "#TYPE=VISUAL\n#OBSCODE=ABC\n";
    for (int i = 0; i < 2000; ++i)
        text += wxString::Format("R CAR,%.4f,8.0,na,80,82,na,na\n", 2456000.5 + i).ToStdString();
    const wxString path = env.Path("long.visual.aavso");
    importtest::WriteFile(path, text);
    int asked = 0;
    // Answers true at the third question. That asked is still 3 afterwards shows two things: the
    // file was long enough to be asked about three times, and the import asked no more once told
    // to stop.
    FileImport cancelling(progress, [&] { return ++asked == 3; });
    NewAAVSOObservationParser parser;
    const ImportedFile file = cancelling.Run(path, parser, "ABC");
    EXPECT_EQ(file.outcome, ImportedFile::Cancelled);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(FileImportTest, EncodingsAndLineEndsAreReadOrRefused)
{
    EXPECT_EQ(Import(Fixture("mixed/bom.visual.aavso")).stored, 1);
    EXPECT_EQ(Import(Fixture("mixed/latin1.visual.aavso")).stored, 2) << "CR-only and mixed line ends";
    EXPECT_EQ(Import(Fixture("mixed/utf16.visual.aavso")).stored, 1);
    // The files differ in encoding but must yield the same remark. The bytes c3 a1 are UTF-8 for a
    // single accented letter, and the g after them is no hex digit, so the escape ends in time.
    for (double jd : {2456295.5, 2456295.6, 2456295.8})
        EXPECT_EQ(Find(rCar, jd).remarks, wxString::FromUTF8("Csill\xc3\xa1g")) << jd;

    // An encoding that cannot be read fails the whole file, whereas a NUL, as the next file shows,
    // costs one line and the other record is still stored.
    const ImportedFile utf32 = Import(Fixture("mixed/utf32.visual.aavso"));
    EXPECT_EQ(utf32.outcome, ImportedFile::Failed);
    EXPECT_TRUE(utf32.problem.Contains("UTF-32"));

    const ImportedFile nul = Import(Fixture("mixed/nul.visual.aavso"));
    EXPECT_EQ(nul.stored, 1);
    ASSERT_EQ(nul.errors.size(), 1u);
    EXPECT_TRUE(nul.errors[0].Contains("NUL"));
}

TEST_F(FileImportTest, OverlongLineIsReportedAndTheNextOneRead)
{
    const std::string header = "#TYPE=VISUAL\n#OBSCODE=ABC\n";
    const wxString path = env.Path("long-line.visual.aavso");
    // The remark alone is 1048576 characters. The record after it has no line end, so this also
    // checks that an unterminated last line is read.
    importtest::WriteFile(path, header + "R CAR,2456293.5,8.0,na,80,82,na," + std::string(1 << 20, 'x') +
                                    "\nR CAR,2456293.6,8.0,na,80,82,na,na");
    const ImportedFile file = Import(path);
    EXPECT_EQ(file.stored, 1);
    ASSERT_EQ(file.errors.size(), 1u);
    EXPECT_TRUE(file.errors[0].StartsWith(wxString::Format(_("Line %ld: %s"), 3L, "")));
}
