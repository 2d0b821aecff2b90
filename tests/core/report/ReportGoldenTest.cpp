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
        reportmonth::StoreJanuary2014();
        folder = env.Path("reports") + wxFILE_SEP_PATH;
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        settings.autoJd = true;
        settings.reportHeader = true;
    }

    ReportOutcome Make(int type, int destination)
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
    wxString folder;
    ReportSettings settings;
};
}  // namespace

TEST_F(ReportGoldenTest, AavsoMonthGivesTheVisualAndExtendedFiles)
{
    const ReportOutcome outcome = Make(0, DESTINATION_AAVSO);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    EXPECT_EQ(outcome.count, 12);
    EXPECT_EQ(outcome.name, "AAVSO monthly");
    EXPECT_EQ(outcome.period, "2014/01");
    ExpectGolden("ABCJAN14.visual.aavso");
    ExpectGolden("ABCJAN14.extended.aavso");
}

TEST_F(ReportGoldenTest, VsnetMonthGivesTheVsnFile)
{
    const ReportOutcome outcome = Make(1, DESTINATION_VSNET_OBS);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    ExpectGolden("ABCJAN14.vsn");
}

TEST_F(ReportGoldenTest, EclipsingMonthGivesTheFedFileWithTheHungarianHeader)
{
    const ReportOutcome outcome = Make(2, DESTINATION_KAPA);
    ASSERT_EQ(outcome.status, ReportOutcome::Made) << outcome.problem;
    EXPECT_EQ(outcome.count, 2);
    ExpectGolden("ABCJAN14.fed");
}

TEST_F(ReportGoldenTest, WithoutHeadersTheFilesStartWithTheirRecords)
{
    settings.reportHeader = false;
    settings.autoJd = false;
    settings.jdDecimals = 3;
    ASSERT_EQ(Make(1, DESTINATION_VSNET_OBS).status, ReportOutcome::Made);
    ASSERT_EQ(Make(0, DESTINATION_AAVSO).status, ReportOutcome::Made);
    const std::string vsn = ReadBytes(folder + "ABCJAN14.vsn");
    EXPECT_EQ(vsn.substr(0, 4), "CARR");
    const std::string visual = ReadBytes(folder + "ABCJAN14.visual.aavso");
    EXPECT_EQ(visual.find("#OBSDATE"), std::string::npos);
    // Fixed decimals: three for every visual estimate (printf rounds the exact
    // .3125 to even), four for photometry.
    EXPECT_NE(visual.find("R CAR,2456660.312,<9.5,"), std::string::npos) << visual;
    EXPECT_NE(ReadBytes(folder + "ABCJAN14.extended.aavso").find("SS CYG,2456666.4321,"), std::string::npos);
}
