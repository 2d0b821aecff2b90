// Giving stars charts: what New decides, storing a chart by star name or alias, and never a second chart row.
#include "catalog/ChartEdits.h"
#include "core/db/StarTestSupport.h"
#include "db/VStarDataDb.h"
#include "support/TestEnv.h"

using namespace startest;

namespace
{
class ChartEditsTest : public TesselTest
{
protected:
    void SetUp() override
    {
        NewStar("R CAR").Id(1).Add();
        NewStar("T CRB").Id(2).Add();
        AddAlias("ETA ARG", 1);
        AddStarData(1, 0, "", "X27ABC");
        // The star's comparison stars stay apart from its chart.
        AddStarData(1, 2, "", "81,83");
    }

    static wxString ChartsOf(int star)
    {
        wxString charts;
        db::Query(
            "select value from stardata where type=0 and id=?1", [star](wxSQLite3Statement& st) { st.Bind(1, star); },
            [&charts](wxSQLite3ResultSet& row) { charts += row.GetAsString(0) + ","; });
        return charts;
    }
};
}  // namespace

TEST_F(ChartEditsTest, FindsTheChartByNameOrAlias)
{
    for (const char* name : {"R CAR", "ETA ARG"})
    {
        const StoredChart found = FindChart(name);
        EXPECT_EQ(found.star.id, 1) << name;
        EXPECT_TRUE(found.stored) << name;
        EXPECT_EQ(found.chart.value, "X27ABC") << name;
    }
    EXPECT_FALSE(FindChart("T CRB").stored);
    EXPECT_FALSE(FindChart("NO SUCH STAR").star.Exists());
}

TEST_F(ChartEditsTest, NewAsksOnlyBeforeOverwritingAnotherChart)
{
    EXPECT_EQ(PlanNewChart(FindChart("T CRB"), "981015"), NewChart::Insert);
    EXPECT_EQ(PlanNewChart(FindChart("R CAR"), "981015"), NewChart::Overwrite);
    EXPECT_EQ(PlanNewChart(FindChart("ETA ARG"), "X27ABC"), NewChart::Unchanged);
    EXPECT_EQ(PlanNewChart(FindChart("NO SUCH STAR"), "981015"), NewChart::NoStar);
}

TEST_F(ChartEditsTest, SavingInsertsOrUpdatesTheStarsOneChartRow)
{
    EXPECT_EQ(SaveChart(true, "T CRB", "981015"), 1);
    EXPECT_EQ(ChartsOf(2), "981015,");

    // An alias reaches its star, and New updates even when a list never showed the chart.
    const StoredChart carinae = FindChart("ETA ARG");
    ASSERT_EQ(PlanNewChart(carinae, "X28"), NewChart::Overwrite);
    EXPECT_EQ(SaveChart(false, "ETA ARG", "X28"), 1);
    EXPECT_EQ(ChartsOf(1), "X28,");
    EXPECT_EQ(VStarDataDb::Get().Count(), 3);

    EXPECT_EQ(SaveChart(true, "NO SUCH STAR", "X29"), -1);
    EXPECT_EQ(VStarDataDb::Get().Count(), 3);
}
