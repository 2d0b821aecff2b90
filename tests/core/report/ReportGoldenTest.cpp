// A month of work written in every format, compared byte for byte with files checked by hand.
#include "report/ReportCheck.h"
#include "report/ReportMaker.h"
#include "support/DataArchiveFixture.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <string>

namespace
{
std::string ReadBytes(const wxString& path)
{
    wxFFile file(path, "rb");
    std::string bytes;
    if (!file.IsOpened())
        return "(missing " + std::string(path.utf8_str()) + ")";
    bytes.resize(static_cast<size_t>(file.Length()));
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

wxString Golden(const wxString& name)
{
    return wxString(TESSEL_REPORT_GOLDEN) + "/" + name;
}

class ReportGoldenTest : public TesselTest
{
protected:
    // The small archive's elements: the check warns of magnitudes outside a star's range.
    DataArchiveFixture archive{env.Path("archive")};

    ReportGoldenTest() : zone("Europe/Budapest")
    {
        in = reportmonth::StoreJanuary2014();
        folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        settings.autoJd = true;
        settings.reportHeader = true;
    }

    ReportOutcome Make(ReportFormat type, ReportDestination destination)
    {
        ReportRequest request;
        request.type = type;
        request.duration = DURATION_MONTH;
        request.destination = destination;
        request.month = {2014, 1};
        return MakeReport(request, settings, folder);
    }

    // The file equals its golden file, and passes the program's own check.
    // With TESSEL_NEW_GOLDEN set, the file is copied over its golden file
    // first (to be read through line by line before it is committed).
    void ExpectGolden(const wxString& name)
    {
        const wxString path = folder + name;
        if (getenv("TESSEL_NEW_GOLDEN"))
            wxCopyFile(path, Golden(name));
        EXPECT_EQ(ReadBytes(path), ReadBytes(Golden(name))) << name;
        for (const ReportProblem& problem : CheckReportFile(path))
            ADD_FAILURE() << name << " line " << problem.line << ": " << problem.text;
    }

    ScopedTimeZone zone;
    reportmonth::Instruments in;
    wxString folder;
    ReportSettings settings;
};
}  // namespace

TEST_F(ReportGoldenTest, AavsoMonthGivesTheVisualAndExtendedFiles)
{
    const ReportOutcome outcome = Make(REPORT_AAVSO, DESTINATION_AAVSO);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    EXPECT_EQ(outcome.count, 12);
    EXPECT_EQ(outcome.name, "AAVSO monthly");
    EXPECT_EQ(outcome.period, "2014/01");
    // The two estimates of eclipsing-programme stars are the eclipsing report's, and the report says so.
    EXPECT_EQ(outcome.otherProgramme, 2);
    EXPECT_EQ(OtherProgrammeNote(outcome), "2 observations of eclipsing-programme stars go to the eclipsing report");
    ExpectGolden("ABCJAN14.visual.txt");
    ExpectGolden("ABCJAN14.extended.txt");
}

TEST_F(ReportGoldenTest, VsnetMonthGivesTheVsnFile)
{
    const ReportOutcome outcome = Make(REPORT_VSNET, DESTINATION_VSNET_OBS);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    ExpectGolden("ABCJAN14.vsn");
}

TEST_F(ReportGoldenTest, EclipsingMonthGivesTheFedFileWithTheHungarianHeader)
{
    const ReportOutcome outcome = Make(REPORT_ECLIPSING, DESTINATION_KAPA);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    EXPECT_EQ(outcome.count, 2);
    EXPECT_EQ(outcome.otherProgramme, 0);
    EXPECT_EQ(OtherProgrammeNote(outcome), "");
    ExpectGolden("ABCJAN14.fed");
}

TEST_F(ReportGoldenTest, WithoutHeadersTheFilesStartWithTheirRecords)
{
    settings.reportHeader = false;
    settings.autoJd = false;
    settings.jdDecimals = 3;
    ASSERT_EQ(Make(REPORT_VSNET, DESTINATION_VSNET_OBS).status, ReportOutcome::Made);
    ASSERT_EQ(Make(REPORT_AAVSO, DESTINATION_AAVSO).status, ReportOutcome::Made);
    const std::string vsn = ReadBytes(folder + "ABCJAN14.vsn");
    EXPECT_EQ(vsn.substr(0, 4), "CARR");
    const std::string visual = ReadBytes(folder + "ABCJAN14.visual.txt");
    EXPECT_EQ(visual.find("#OBSDATE"), std::string::npos);
    // Fixed decimals: three for every visual estimate (printf rounds the exact
    // .3125 to even), four for photometry.
    EXPECT_NE(visual.find("R CAR,2456660.312,<9.5,"), std::string::npos) << visual;
    EXPECT_NE(ReadBytes(folder + "ABCJAN14.extended.txt").find("SS CYG,2456666.4321,"), std::string::npos);
}

TEST_F(ReportGoldenTest, EveryReportOfAMonthOfEveryKindPassesTheCheck)
{
    // Beside the month: the catalogue's Greek spelling, an Algol of type
    // EA/SD in the eclipsing programme, and an estimate typed without decimals.
    using namespace reportmonth;
    Store(Visual(NewStar("BET PER").Harvard("0301+40").Type("EA/SD").Source("E").Add(), 2456670.3, "2.9", in.binoculars));
    Store(Visual(NewStar("GAM CAS").Harvard("0050+60").Type("GCAS").Source("F").Add(), 2456670.35, "2", in.binoculars));
    Store(Ccd(NewStar("DEL CEP").Harvard("2225+57").Type("DCEPS").Source("F").Add(), 2456670.4, "4.05", 0.005, "V",
              in.reflector, in.dslr));
    for (const auto& [type, destination] :
         {std::pair{REPORT_AAVSO, DESTINATION_AAVSO}, {REPORT_VSNET, DESTINATION_VSNET_OBS}, {REPORT_ECLIPSING, DESTINATION_KAPA}})
    {
        const ReportOutcome outcome = Make(type, destination);
        ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
        for (const wxString& path : outcome.files)
        {
            for (const ReportProblem& problem : CheckReportFile(path))
                ADD_FAILURE() << path << " line " << problem.line << ": " << problem.text;
        }
    }
    const std::string vsn = ReadBytes(folder + "ABCJAN14.vsn");
    EXPECT_NE(vsn.find("CASgamma   "), std::string::npos) << vsn;
    EXPECT_NE(vsn.find("CEPdelta   "), std::string::npos) << vsn;
    EXPECT_NE(ReadBytes(folder + "ABCJAN14.visual.txt").find("GAM CAS,2456670.35,2.0,"), std::string::npos);
    EXPECT_NE(ReadBytes(folder + "ABCJAN14.fed").find("BET PER"), std::string::npos);
}
