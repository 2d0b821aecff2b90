// A report leaves out the observations of stars an import created, and says how many.
#include "db/VStar.h"
#include "report/LeftOutStars.h"
#include "report/ReportFormat.h"
#include "support/NewStar.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"

#include <wx/ffile.h>

namespace
{
// Adds observations of a star marked as imported to a stored January 2014, then checks that they
// are counted for the user and absent from the report files. Each test stores its extra
// observations first, asks for the count with the same request that makes the report, and then
// searches the text of the files made. The month and the instruments come from the constructor, so
// the tests differ in their request and in the observations they add.
class LeftOutStarsTest : public TesselTest
{
protected:
    // The zone is initialised before the body runs, so the month is stored under Budapest time.
    LeftOutStarsTest() : zone("Europe/Budapest") { in = reportmonth::StoreJanuary2014(); }

    // Returns a new request on each call, so a test may alter its copy.
    ReportRequest January() const
    {
        ReportRequest request;
        request.type = REPORT_AAVSO;
        request.duration = DURATION_MONTH;
        request.destination = DESTINATION_AAVSO;
        request.month = {2014, 1};
        return request;
    }

    ScopedTimeZone zone;
    reportmonth::Instruments in;
};
}  // namespace

TEST_F(LeftOutStarsTest, ObservationsOfImportedStarsInThePeriodAreCountedAndNotReported)
{
    // The stored month has no imported star, so the later count comes from the observations added
    // below.
    ASSERT_EQ(ObservationsOfImportedStars(January()), 0);
    EXPECT_TRUE(LeftOutMessage(0).empty());
    const int imported = NewStar("NEW STAR 1").Source(starsource::Imported).Add();
    reportmonth::Store(reportmonth::Visual(imported, 2456668.4, "11.2", in.reflector));
    reportmonth::Store(reportmonth::Visual(imported, 2456669.4, "11.3", in.reflector));
    reportmonth::Store(reportmonth::Visual(imported, 2456700.4, "11.4", in.reflector));  // February

    // Two of the three count: January ends at 2456689.5, and 2456700.4 is past it.
    EXPECT_EQ(ObservationsOfImportedStars(January()), 2);
    EXPECT_TRUE(LeftOutMessage(2).Contains(": 2.")) << LeftOutMessage(2);
    EXPECT_TRUE(LeftOutMessage(2).EndsWith("Open the star list now?")) << LeftOutMessage(2);
    const wxString folder = env.Path("reports") + wxFILE_SEP_PATH;
    const ReportOutcome outcome = MakeReport(January(), ReportSettings(), folder);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    for (const wxString& path : outcome.files)
    {
        wxFFile file(path, "rb");
        wxString text;
        file.ReadAll(&text);
        EXPECT_FALSE(text.Contains("NEW STAR 1")) << path;
    }
}

TEST_F(LeftOutStarsTest, ASpecialReportOfEveryStarLeavesThemOutToo)
{
    const int imported = NewStar("NEW STAR 1").Source(starsource::Imported).Add();
    reportmonth::Store(reportmonth::Visual(imported, 2456668.4, "11.2", in.reflector));
    ReportRequest request = January();
    request.duration = DURATION_SPECIAL;
    request.destination = DESTINATION_VSNET_OBS;
    // Every star of January: no star condition.
    ASSERT_TRUE(request.special.SelectFilter("1|2456658.500050|2456689.500050|3|"));
    ASSERT_TRUE(request.special.starCondition.empty());
    EXPECT_EQ(ObservationsOfImportedStars(request), 1);
    const ReportOutcome outcome = MakeReport(request, ReportSettings(), env.Path("reports") + wxFILE_SEP_PATH);
    ASSERT_EQ(outcome.status, ReportOutcome::Made);
    for (const wxString& path : outcome.files)
    {
        wxFFile file(path, "rb");
        wxString text;
        file.ReadAll(&text);
        EXPECT_FALSE(text.Contains("NEW STAR")) << path;
    }
}
