// Making reports: names, the files kept or removed, the observer code, refusals.
#include "app/VConfig.h"
#include "db/ObservationDb.h"
#include "report/ReportMaker.h"
#include "support/DataArchiveFixture.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"
#include "support/WriteProtect.h"

#include <sys/stat.h>

#include <wx/ffile.h>
#include <wx/filename.h>

namespace
{
// Runs MakeReport against a small stored set of January 2014 observations and checks both the
// returned outcome and what lies on disk afterwards. The constructor stores the observations and
// makes the target folder. Tests then fill a ReportRequest, directly or through Night, and pass it
// on with the shared settings and folder. Because a refused or stopped report must leave earlier
// files alone, several tests plant an old file first and read it back with Content. Observer codes
// and the special report number travel through VConfig, so those tests write or read it as well.
class ReportMakerTest : public TesselTest
{
protected:
    // The small archive's elements: the check warns of magnitudes outside a star's range.
    DataArchiveFixture archive{env.Path("archive")};

    // The zone is a member, so it is already in force when the body stores the observations; keep
    // that order if either is moved.
    ReportMakerTest() : zone("Europe/Budapest")
    {
        in = reportmonth::StoreJanuary2014();
        // The trailing separator matters: the tests append file names straight to this string, and
        // MakeReport gets it in the same form.
        folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }

    // Builds a nightly AAVSO request for one evening of January 2014, written to a file. The
    // destination goes through DestinationIndex, which turns the position in a selection list into
    // a destination; position 0 stands for DESTINATION_AAVSO here.
    ReportOutcome Night(int day, int selection = 0)
    {
        ReportRequest request;
        request.type = REPORT_AAVSO;
        request.duration = DURATION_NIGHT;
        request.destination = DestinationIndex(REPORT_AAVSO, DURATION_NIGHT, DEVICE_FILE, selection);
        request.nightYear = 2014;
        request.nightMonth = 1;
        request.nightDay = day;
        return MakeReport(request, settings, folder);
    }

    // Reads in binary mode so that line ends arrive unchanged, which lets a test look for "\r\n"
    // itself.
    static wxString Content(const wxString& path)
    {
        wxFFile file(path, "rb");
        wxString content;
        file.ReadAll(&content, wxConvUTF8);
        return content;
    }

    ScopedTimeZone zone;
    reportmonth::Instruments in;
    wxString folder;
    ReportSettings settings;
};
}  // namespace

// JD 2456660.3125 is 2 January, 19:30 UT, or 20:30 in Budapest, so it belongs to the evening of
// the 2nd.
TEST_F(ReportMakerTest, AVisualNightLeavesOnlyTheVisualFile)
{
    // The night of 2 January (evening date) holds R CAR at JD 2456660.3125 only.
    const ReportOutcome outcome = Night(2);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    // Comparing the whole vector also proves that no second file is listed; the next check looks
    // at the disk, where an unlisted leftover would show.
    EXPECT_EQ(outcome.files, std::vector<wxString>{folder + "ABC20140102.visual.txt"});
    EXPECT_FALSE(wxFileExists(folder + "ABC20140102.extended.txt"));
    EXPECT_EQ(outcome.period, "2014.01.02");
    EXPECT_EQ(outcome.name, "AAVSO nightly");
}

TEST_F(ReportMakerTest, ACcdNightLeavesOnlyTheExtendedFileAndRemovesAnOlderVisualOne)
{
    // An older report of the same name that had visual estimates.
    wxFFile(folder + "ABC20140111.visual.txt", "w").Write("old");
    // JD 2456669.4 is 11 January, 21:36 UT. The night holds no visual estimate, so the planted
    // visual file has to disappear: left there, it would pass for part of the new report.
    const ReportOutcome outcome = Night(11);  // SS CYG in r, JD 2456669.4
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    EXPECT_EQ(outcome.files, std::vector<wxString>{folder + "ABC20140111.extended.txt"});
    EXPECT_FALSE(wxFileExists(folder + "ABC20140111.visual.txt"));
}

TEST_F(ReportMakerTest, TheNightlyAavsoFileUsesTheAavsoInitials)
{
    // Per-destination codes: KAPA/DUREN (number 1) and AAVSO (number 2).
    VConfig::Get().Write(cfg::UserInitials("ABC", 1), "KAP");
    // Two different codes are stored so that picking the wrong number shows: "KAP" in the result
    // would mean number 1 was read in place of 2.
    VConfig::Get().Write(cfg::UserInitials("ABC", 2), "AVS");
    settings.initialsByMail = true;
    EXPECT_EQ(DestinationIndex(REPORT_AAVSO, DURATION_NIGHT, DEVICE_FILE, 0), DESTINATION_AAVSO);
    const ReportOutcome outcome = Night(2);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    // The chosen code must agree in three places: the outcome, the file name and the OBSCODE line
    // inside the file.
    EXPECT_EQ(outcome.code, "AVS");
    EXPECT_TRUE(wxFileExists(folder + "AVS20140102.visual.txt"));
    EXPECT_TRUE(Content(folder + "AVS20140102.visual.txt").Contains("#OBSCODE=AVS\r\n"));
}

TEST_F(ReportMakerTest, VsnetAdmUsesTheInitialsOfNumberFour)
{
    VConfig::Get().Write(cfg::UserInitials("ABC", 4), "VAD");
    settings.initialsByMail = true;
    // Only number 4 has initials stored. VSNET_ADM therefore gives "VAD", while VSNET_OBS has none
    // and falls back to the observer's own code.
    EXPECT_EQ(ReportCode("ABC", DESTINATION_VSNET_ADM, settings), "VAD");
    EXPECT_EQ(ReportCode("ABC", DESTINATION_VSNET_OBS, settings), "ABC");
    // With the switch off, the stored initials are ignored even though they are still in the
    // configuration.
    settings.initialsByMail = false;
    EXPECT_EQ(ReportCode("ABC", DESTINATION_VSNET_ADM, settings), "ABC");
}

TEST_F(ReportMakerTest, SpecialReportsAreNumberedOneByOne)
{
    ReportRequest request;
    request.type = REPORT_VSNET;
    request.duration = DURATION_SPECIAL;
    request.destination = DESTINATION_VSNET_OBS;
    // The two Julian dates bound the selection: 2456658.5 is 1 January 2014, 0h UT, and 2456689.5
    // is 1 February, which gives the period expected below.
    ASSERT_TRUE(request.special.SelectFilter("1|2456658.500050|2456689.500050|0|R CAR|"));
    const ReportOutcome first = MakeReport(request, settings, folder);
    ASSERT_EQ(first.status, ReportOutcome::Made);
    EXPECT_EQ(first.files, std::vector<wxString>{folder + "ABC0000.vsn"});
    EXPECT_EQ(first.count, 3);  // the two visual estimates and the CCD measurement of R CAR
    EXPECT_EQ(first.period, "2014.01.01 - 2014.02.01");
    EXPECT_EQ(MakeReport(request, settings, folder).files, std::vector<wxString>{folder + "ABC0001.vsn"});
    // The counter holds the next free number. It started at 0, the two reports took 0000 and 0001,
    // and 2 is left for the one after.
    EXPECT_EQ(VConfig::Get().Read(cfg::SpecReportNumber), 2);
}

TEST_F(ReportMakerTest, AnEmptySelectionWritesNothing)
{
    ReportRequest request;
    // Only the month is set; type, duration and destination keep the defaults of ReportRequest.
    // Nothing is stored for June 2013.
    request.month = {2013, 6};
    const ReportOutcome outcome = MakeReport(request, settings, folder);
    EXPECT_EQ(outcome.status, ReportOutcome::NoObservations);
    EXPECT_TRUE(outcome.files.empty());
    EXPECT_FALSE(wxFileExists(folder + "ABCJUN13.visual.txt"));
}

TEST_F(ReportMakerTest, ATextWithoutAsciiSpellingIsRefusedNamingTheObservationAndEarlierFilesStay)
{
    wxFFile(folder + "ABCJAN14.visual.txt", "w").Write("earlier report");
    // JD 2456674.4 falls on 16 January 2014, so the star with the Cyrillic name is part of the
    // month requested below.
    Observation o = reportmonth::Visual(NewStar(wxString::FromUTF8("Жук")).Type("M").Source("U").Add(),
                                        2456674.4, "10.1", in.reflector);
    reportmonth::Store(o);
    ReportRequest request;
    request.month = {2014, 1};
    const ReportOutcome outcome = MakeReport(request, settings, folder);
    EXPECT_EQ(outcome.status, ReportOutcome::BadText);
    EXPECT_EQ(outcome.problem, wxString::FromUTF8("Жук 2456674.4000: The star name holds the character Ж, which has "
                                                  "no plain ASCII spelling"));
    // The refusal must come before any finished file is replaced, and the temporary ".part" file
    // must not stay behind either.
    EXPECT_EQ(Content(folder + "ABCJAN14.visual.txt"), "earlier report");
    EXPECT_FALSE(wxFileExists(folder + "ABCJAN14.extended.txt"));
    EXPECT_FALSE(wxFileExists(folder + "ABCJAN14.visual.txt.part"));
}

TEST_F(ReportMakerTest, AMissingFolderIsMadeAndOneThatCannotBeIsReported)
{
    ReportRequest request;
    request.month = {2014, 1};
    // Neither "new" nor "new/folder" exists yet, so both levels have to be made.
    EXPECT_EQ(MakeReport(request, settings, env.Path("new/folder/")).status, ReportOutcome::Made);
    EXPECT_TRUE(wxFileExists(env.Path("new/folder/ABCJAN14.visual.txt")));

    // A plain file occupies the folder's name, so no folder can be made there. The problem then
    // names the first report file that could not be written.
    wxFFile(env.Path("plain-file"), "w").Write("x");
    const ReportOutcome outcome = MakeReport(request, settings, env.Path("plain-file/"));
    EXPECT_EQ(outcome.status, ReportOutcome::CannotCreate);
    EXPECT_EQ(outcome.problem, env.Path("plain-file/ABCJAN14.visual.txt"));
}

TEST_F(ReportMakerTest, AWriteProtectedFolderIsReportedAndItsEarlierReportStays)
{
    wxFFile(folder + "ABCJAN14.visual.txt", "w").Write("earlier report");
    ReportRequest request;
    request.month = {2014, 1};
    // Declared outside the block so that the outcome can be checked after the protection has
    // ended.
    ReportOutcome outcome;
    {
        WriteProtect readOnly(env.Path("reports"));
        // Permission bits do not hold back a process running as root, for example; the test would
        // then prove nothing and is skipped.
        if (!readOnly.IsProtected())
            GTEST_SKIP() << "the folder cannot be write-protected here";
        outcome = MakeReport(request, settings, folder);
    }
    chmod(env.Path("reports").fn_str(), 0755);
    EXPECT_EQ(outcome.status, ReportOutcome::CannotCreate);
    // Only the common start of the path is compared, so the test does not depend on which of the
    // month's files fails first.
    EXPECT_TRUE(outcome.problem.StartsWith(folder + "ABCJAN14.")) << outcome.problem;
    EXPECT_EQ(Content(folder + "ABCJAN14.visual.txt"), "earlier report");
    EXPECT_FALSE(wxFileExists(folder + "ABCJAN14.extended.txt"));
}

TEST_F(ReportMakerTest, TheCheckShowsItsProblemsBeforeTheFilesAreSaved)
{
    reportmonth::Store(reportmonth::Ccd(NewStar("T CRB").Harvard("1555+26").Type("NR").Add(), 2456674.4, "10.1",
                                        0.01, "X", in.reflector, in.ccd));
    ReportRequest request;
    request.month = {2014, 1};
    std::vector<ReportFileProblems> shown;
    // Keeps the problems for the checks below and answers false, which makes MakeReport stop
    // before saving.
    const auto decline = [&](const std::vector<ReportFileProblems>& problems) {
        shown = problems;
        return false;
    };
    EXPECT_EQ(MakeReport(request, settings, folder, decline).status, ReportOutcome::Stopped);
    // Only the extended file has a problem, yet the visual one is not written either: declining
    // stops the report as a whole.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].path, folder + "ABCJAN14.extended.txt");
    ASSERT_EQ(shown[0].problems.size(), 1u);
    EXPECT_EQ(shown[0].problems[0].text, "FILT \"X\" is no AAVSO filter code");
    EXPECT_FALSE(wxFileExists(folder + "ABCJAN14.visual.txt"));
    EXPECT_FALSE(wxFileExists(folder + "ABCJAN14.extended.txt"));

    // The same problem is still there, but the answer true lets the files be saved: the check
    // warns and the caller decides.
    const auto accept = [](const std::vector<ReportFileProblems>&) { return true; };
    EXPECT_EQ(MakeReport(request, settings, folder, accept).status, ReportOutcome::Made);
    EXPECT_TRUE(wxFileExists(folder + "ABCJAN14.extended.txt"));
}

TEST_F(ReportMakerTest, JdDecimalsOutsideOneToFourReadAsTwo)
{
    // 7 lies outside 1 to 4, so Load replaces it by 2. Save then writes that 2 back, and the bad
    // value is gone from the configuration.
    VConfig::Get().Write(cfg::JDDec, 7L);
    ReportSettings loaded;
    loaded.Load();
    EXPECT_EQ(loaded.jdDecimals, 2);
    loaded.Save();
    EXPECT_EQ(VConfig::Get().Read(cfg::JDDec), 2);
}
