// The rows of the star list: sorting by a column, both directions, and finding a star's row.
#include "catalog/StarListModel.h"
#include "core/db/StarTestSupport.h"
#include "support/TestEnv.h"

using namespace startest;

namespace
{
wxString Column(const StarListModel& model, int column)
{
    wxString all;
    for (long row = 0; row < model.GetCount(); ++row)
        all += model.GetText(row, column) + ",";
    return all;
}
}  // namespace

using StarListModelTest = TesselTest;

TEST_F(StarListModelTest, SortsByTheClickedColumnAndReversesOnTheSecondClick)
{
    NewStar("T CRB").Id(1).Harvard("1557+26").Auid("000-BBM-212").Type("NR").Add();
    NewStar("R CAR").Id(2).Harvard("0930-62").Auid("000-BBD-123").Type("M").Add();
    NewStar("SS CYG").Id(3).Harvard("2138+43").Auid("000-BCP-306").Type("UGSS").Add();
    NewStar("MY STAR").Id(4).Type("?").Add();
    NewStar("AA STAR").Id(5).Type("?").Add();

    StarListModel model;
    model.Reload();
    EXPECT_EQ(model.GetSortColumn(), StarListModel::COLUMN_HARVARD);
    EXPECT_TRUE(model.IsAscending());
    // Stars without a designation follow their names.
    EXPECT_EQ(Column(model, StarListModel::COLUMN_NAME), "AA STAR,MY STAR,R CAR,T CRB,SS CYG,");

    model.SortBy(StarListModel::COLUMN_HARVARD);
    EXPECT_FALSE(model.IsAscending());
    EXPECT_EQ(Column(model, StarListModel::COLUMN_HARVARD), "2138+43,1557+26,0930-62,,,");

    // Another column keeps the direction.
    model.SortBy(StarListModel::COLUMN_TYPE);
    EXPECT_EQ(Column(model, StarListModel::COLUMN_TYPE), "UGSS,NR,M,?,?,");
    model.SortBy(StarListModel::COLUMN_AUID);
    model.SortBy(StarListModel::COLUMN_AUID);
    EXPECT_EQ(Column(model, StarListModel::COLUMN_AUID), ",,000-BBD-123,000-BBM-212,000-BCP-306,");
    model.SortBy(StarListModel::COLUMN_NAME);
    EXPECT_EQ(Column(model, StarListModel::COLUMN_NAME), "AA STAR,MY STAR,R CAR,SS CYG,T CRB,");

    // A column the list does not have changes nothing.
    model.SortBy(7);
    EXPECT_EQ(model.GetSortColumn(), StarListModel::COLUMN_NAME);
    EXPECT_EQ(model.GetText(0, 7), "");
    EXPECT_EQ(model.GetText(9, 0), "");
}

TEST_F(StarListModelTest, FindsTheRowOfAStarAfterAReload)
{
    NewStar("T CRB").Id(1).Harvard("1557+26").Type("NR").Add();
    NewStar("R CAR").Id(2).Harvard("0930-62").Type("M").Add();
    StarListModel model;
    model.Reload();
    EXPECT_EQ(model.FindRow(1), 1);
    EXPECT_EQ(model.GetStar(1).name, "T CRB");
    EXPECT_EQ(model.FindRow(-1), -1);
    EXPECT_EQ(model.FindRow(9), -1);
    EXPECT_FALSE(model.GetStar(5).Exists());

    NewStar("A STAR").Id(3).Harvard("0001+00").Add();
    model.Reload();
    EXPECT_EQ(model.GetCount(), 3);
    EXPECT_EQ(model.FindRow(1), 2);
}

TEST_F(StarListModelTest, FindsTheStarATypedTextNames)
{
    NewStar("SS CYG").Id(1).Harvard("2138+43").Auid("000-BCP-306").Type("UGSS").Add();
    NewStar("R CAR").Id(2).Harvard("0930-62").Auid("000-BBD-123").Type("M").Add();
    NewStar("OMI CET").Id(3).Harvard("0214-03").Auid("000-BBG-654").Type("M").Add();
    NewStar("SS CAM").Id(4).Harvard("0405+73").Type("ZAND").Add();
    NewStar("R CAS").Id(5).Harvard("2353+50").Type("M").Add();
    AddAlias("MIRA", 3);
    StarListModel model;
    model.Reload();  // by Harvard designation: OMI CET, R CAR, SS CAM, SS CYG, R CAS

    const struct
    {
        const char* typed;
        const char* found;  // empty: nothing found
    } cases[] = {
        {"ss cyg", "SS CYG"}, {"  rcar ", "R CAR"}, {"mira", "OMI CET"},  // the name, spelled any way; an alias
        {"ss c", "SS CAM"},   {"r ca", "R CAR"},    {"2353", "R CAS"},      // first beginning in the list's order
        {"000-bcp", "SS CYG"}, {"0930-62", "R CAR"},                        // AUID and Harvard designation
        {"", ""},             {"   ", ""},          {"T CRB", ""},          {"CYG", ""},
    };
    for (const auto& c : cases)
    {
        const long row = model.FindText(c.typed);
        EXPECT_EQ(row == -1 ? wxString() : model.GetStar(row).name, c.found) << c.typed;
    }

    // Beginnings follow the order shown: descending, R CAS comes before R CAR.
    model.SortBy(StarListModel::COLUMN_HARVARD);
    EXPECT_EQ(model.GetStar(model.FindText("r ca")).name, "R CAS");
}
