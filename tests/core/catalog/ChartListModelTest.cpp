// The rows of the chart list: the charts with their stars, the designation column, sorting both ways.
#include "catalog/ChartListModel.h"
#include "core/db/StarTestSupport.h"
#include "support/TestEnv.h"

using namespace startest;

namespace
{
wxString Column(const ChartListModel& model, int column)
{
    wxString all;
    for (long row = 0; row < model.GetCount(); ++row)
        all += model.GetText(row, column) + ",";
    return all;
}

class ChartListModelTest : public TesselTest
{
protected:
    void SetUp() override
    {
        NewStar("T CRB").Id(1).Harvard("1557+26").Auid("000-BBM-212").Type("M").Add();
        NewStar("R CAR").Id(2).Harvard("0930-62").Auid("000-BBD-123").Type("M").Add();
        NewStar("NEW STAR").Id(3).Auid("000-BPX-001").Type("M").Add();
        NewStar("OLD STAR").Id(4).Type("M").Add();
        NewStar("NO CHART").Id(5).Harvard("0100+01").Type("M").Add();
        AddStarData(1, 0, "", "981015");
        AddStarData(2, 0, "", "X27ABC");
        AddStarData(3, 0, "", "X27ABC");
        AddStarData(4, 0, "", "1234");
        // Comparison stars are star data too, but no charts.
        AddStarData(5, 2, "", "81,83");
    }
};
}  // namespace

TEST_F(ChartListModelTest, ListsEveryChartWithItsStar)
{
    ChartListModel model;
    ASSERT_TRUE(model.Reload());
    ASSERT_EQ(model.GetCount(), 4);
    // Stars without a Harvard designation show their AUID and come first.
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_DESIGNATION), ",000-BPX-001,0930-62,1557+26,");
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_NAME), "OLD STAR,NEW STAR,R CAR,T CRB,");
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_CHART), "1234,X27ABC,X27ABC,981015,");
    EXPECT_EQ(model.GetText(0, 3), "");
    EXPECT_EQ(model.GetText(4, 1), "");
    EXPECT_EQ(model.FindRow("R CAR"), 2);
    EXPECT_EQ(model.GetStarName(2), "R CAR");
    EXPECT_EQ(model.FindRow("NO CHART"), -1);
    EXPECT_EQ(model.FindRow(""), -1);
}

TEST_F(ChartListModelTest, SortsByTheClickedColumnAndReversesOnTheSecondClick)
{
    ChartListModel model;
    model.Reload();
    model.SortBy(ChartListModel::COLUMN_DESIGNATION);
    EXPECT_FALSE(model.IsAscending());
    // Every term of the order is reversed, not only the last one.
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_NAME), "T CRB,R CAR,NEW STAR,OLD STAR,");

    // Another column keeps the direction; equal charts follow their stars' names.
    model.SortBy(ChartListModel::COLUMN_CHART);
    EXPECT_EQ(model.GetSortColumn(), ChartListModel::COLUMN_CHART);
    EXPECT_FALSE(model.IsAscending());
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_NAME), "R CAR,NEW STAR,T CRB,OLD STAR,");
    model.SortBy(ChartListModel::COLUMN_CHART);
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_NAME), "OLD STAR,T CRB,NEW STAR,R CAR,");

    model.SortBy(ChartListModel::COLUMN_NAME);
    EXPECT_TRUE(model.IsAscending());
    EXPECT_EQ(Column(model, ChartListModel::COLUMN_NAME), "NEW STAR,OLD STAR,R CAR,T CRB,");
    // Not a column: nothing changes.
    model.SortBy(7);
    EXPECT_EQ(model.GetSortColumn(), ChartListModel::COLUMN_NAME);
    EXPECT_TRUE(model.IsAscending());
}

TEST_F(ChartListModelTest, ReloadShowsWhatChangedInTheTable)
{
    ChartListModel model;
    model.Reload();
    Exec("delete from stardata where id=1");
    model.Reload();
    EXPECT_EQ(model.GetCount(), 3);
    EXPECT_EQ(model.FindRow("T CRB"), -1);
}
