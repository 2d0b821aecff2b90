// The texts of the browser's columns and the rows it selects.
#include "app/VConfig.h"
#include "browse/BrowserColumns.h"
#include "browse/InstrumentNames.h"
#include "core/db/ObservationFixture.h"

namespace
{
// Tests of the browser's cell texts, column positions and row choices, run on the observation
// fixture because telescope names and star sources are looked up in the database.
class BrowserColumnsTest : public ObservationFixture
{
protected:
    // Stores a telescope or camera and returns its id, which an observation then carries in scope
    // or imager. The check is an EXPECT because gtest's ASSERT macros can't be used in a function
    // that returns a value.
    int AddScope(const wxString& name, int type)
    {
        VScope scope;
        scope.name = name;
        scope.type = type;
        EXPECT_GT(VScopeDb::Get().Insert(scope), 0);
        return scope.id;
    }
    InstrumentNames names;
};

TEST_F(BrowserColumnsTest, CellTexts)
{
    Observation visual = Make(1, 2456300.51234, 9.5);
    // With no Harvard designation the column falls back to the AUID, so this must be empty for the
    // first check below.
    visual.harvard = "";
    visual.auid = "000-BBC-001";
    visual.starName = "R CAR";
    visual.fainter = true;
    visual.scope = AddScope("Dob", SCOPE_REFLECTOR);
    visual.comparison = "95";
    visual.check = "102";
    visual.remarks = "hazy";
    EXPECT_EQ(BrowserCellText(visual, COLUMN_DESIGNATION, names), "000-BBC-001");
    EXPECT_EQ(BrowserCellText(visual, COLUMN_VARIABLE, names), "R CAR");
    // Four decimals are shown: 2456300.51234 becomes 2456300.5123.
    EXPECT_EQ(BrowserCellText(visual, COLUMN_JD, names), "2456300.5123");
    // The blank after the sign pads a one-digit magnitude, so "< 9.5" and "<12.3" are equally
    // long.
    EXPECT_EQ(BrowserCellText(visual, COLUMN_MAGNITUDE, names), "< 9.5");
    EXPECT_EQ(BrowserCellText(visual, COLUMN_SCOPE, names), "Dob");
    EXPECT_EQ(BrowserCellText(visual, COLUMN_COMPARISON, names), "95,102");
    EXPECT_EQ(BrowserCellText(visual, COLUMN_COMMENT, names), "hazy");
    visual.magnitude = 12.3;
    EXPECT_EQ(BrowserCellText(visual, COLUMN_MAGNITUDE, names), "<12.3");

    // The copy keeps scope, comparison 95 and check 102, so the different texts below come from
    // the type and the fields set here.
    Observation ccd = visual;
    ccd.type = OBS_CCD;
    ccd.fainter = false;
    ccd.magnitude = 11.234;
    // The number of decimals comes from the observation: 3 gives 11.234, where the visual estimate
    // above shows one.
    ccd.magnitudePrecision = 3;
    ccd.colour = "V";
    ccd.imager = AddScope("ST-8", SCOPE_CCD);
    EXPECT_EQ(BrowserCellText(ccd, COLUMN_MAGNITUDE, names), "11.234 V");
    EXPECT_EQ(BrowserCellText(ccd, COLUMN_SCOPE, names), "Dob + ST-8");
    EXPECT_EQ(BrowserCellText(ccd, COLUMN_COMPARISON, names), "95");  // no check star with photometry
    // Without a telescope the camera's name stands alone, with no " + " left over.
    ccd.scope = -1;
    EXPECT_EQ(BrowserCellText(ccd, COLUMN_SCOPE, names), "ST-8");
    // Without a band the magnitude ends at its last digit, with no trailing blank.
    ccd.colour = "";
    EXPECT_EQ(BrowserCellText(ccd, COLUMN_MAGNITUDE, names), "11.234");
}

TEST_F(BrowserColumnsTest, DatesInLocalTimeWithTheZoneOrInUt)
{
    // Local texts depend on the process's time zone, so it is fixed here to give the same result
    // on any machine.
    ScopedTimeZone zone("Europe/Budapest");
    // A Julian Day begins at noon UT, so 2456293.5 is 0h UT on 1 January 2013, which is 01:00 CET.
    // 2456470.25 is 18:00 UT on 26 June, two hours behind CEST.
    const struct
    {
        double jd;
        bool ut;
        const char* text;
    } cases[] = {
        {2456293.5, false, "2013.01.01 01:00 CET"},
        {2456293.5, true, "2013.01.01 00:00 UT"},
        {2456470.25, false, "2013.06.26 20:00 CEST"},  // summer time
    };
    for (const auto& c : cases)
    {
        Observation o = Make(1, c.jd, 9.5);
        EXPECT_EQ(BrowserCellText(o, COLUMN_DATE, names, c.ut), c.text);
    }
}

TEST_F(BrowserColumnsTest, ColumnsWithAndWithoutCharts)
{
    // The headings arrive as one joined string and are split here to be counted and indexed by
    // column constant.
    const wxArrayString headings = SplitList(BrowserHeadings(false));
    ASSERT_EQ(headings.size(), 8u);
    EXPECT_EQ(headings[COLUMN_JD], "JD");
    EXPECT_EQ(headings[COLUMN_DATE], "Date and time");
    EXPECT_EQ(headings[COLUMN_MAGNITUDE], "Magnitudo");
    EXPECT_EQ(SplitList(BrowserHeadings(true)).size(), 9u);
    // The chart column takes position 6 when charts are shown and pushes the comparison stars one
    // further. Positions on the list therefore have to be translated before they are compared with
    // a COLUMN_ constant.
    EXPECT_EQ(BrowserColumnOf(6, false), COLUMN_COMPARISON);
    EXPECT_EQ(BrowserColumnOf(6, true), COLUMN_CHART);
    EXPECT_EQ(BrowserColumnOf(5, false), COLUMN_SCOPE);
}

TEST_F(BrowserColumnsTest, SortingAndDeletingChooseRows)
{
    EXPECT_EQ(SortKeyOfColumn(0), SORT_BY_HARVARD);
    EXPECT_EQ(SortKeyOfColumn(1), SORT_BY_NAME);
    EXPECT_EQ(SortKeyOfColumn(2), SORT_BY_JD);
    EXPECT_EQ(SortKeyOfColumn(3), SORT_BY_JD);  // the date sorts as the JD
    EXPECT_EQ(SortKeyOfColumn(4), SORT_BY_MAGNITUDE);
    // -1 stands for a column that offers no sorting.
    EXPECT_EQ(SortKeyOfColumn(5), -1);
    // The answer is a row number as it was before the deletion: the row after the last deleted
    // one. If that was the end of the list, it is the row before the first deleted one, so {2, 3,
    // 9} of 10 gives 1 and not 8. With no such row the answer is -1.
    EXPECT_EQ(RowAfterDelete({3}, 10), 4);
    EXPECT_EQ(RowAfterDelete({9}, 10), 8);  // the last: the one before
    EXPECT_EQ(RowAfterDelete({0}, 1), -1);
    EXPECT_EQ(RowAfterDelete({2, 3, 7}, 10), 8);
    EXPECT_EQ(RowAfterDelete({2, 3, 9}, 10), 1);
    EXPECT_EQ(RowAfterDelete({0, 1}, 2), -1);
    EXPECT_EQ(DeleteQuestion(1), "Do you really want to delete this observation?");
    EXPECT_EQ(DeleteQuestion(3), "Do you really want to delete these 3 observations?");
}
}  // namespace

TEST_F(BrowserColumnsTest, StarsAnImportCreatedAreMarkedUntilTheStarListCompletesThem)
{
    // The two stars differ in their source and designation: the imported one gets the mark, the
    // other shows its Harvard number.
    const int imported = NewStar("NEW STAR 1").Source(starsource::Imported).Add();
    const int listed = NewStar("R CAR 2").Harvard("0930-62").Add();
    // One object serves the whole test, so the later checks depend on Forget() being called after
    // the star has changed.
    StarsNotInCatalogue stars;
    Observation o = Make(imported, 2456300.5, 9.5);
    o.starName = "NEW STAR 1";
    EXPECT_EQ(BrowserListText(o, COLUMN_DESIGNATION, names, stars, false), "(not in catalogue)");
    EXPECT_EQ(BrowserListText(o, COLUMN_VARIABLE, names, stars, false), "NEW STAR 1");
    EXPECT_TRUE(NotInCatalogueNote(o, stars).StartsWith("NEW STAR 1 is not in the catalogue yet"))
        << NotInCatalogueNote(o, stars);

    Observation other = Make(listed, 2456300.5, 9.5);
    other.harvard = "0930-62";
    EXPECT_EQ(BrowserListText(other, COLUMN_DESIGNATION, names, stars, false), "0930-62");
    EXPECT_TRUE(NotInCatalogueNote(other, stars).empty());

    // Completed in the star list: the mark goes once the list looks again.
    ASSERT_EQ(db::Modify("update star set source='U', harvard='0000-00' where id=?1",
                           [&](wxSQLite3Statement& st) { st.Bind(1, imported); }),
              1);
    // Has to follow the update: it makes the next question look at the star's new source.
    stars.Forget();
    EXPECT_TRUE(NotInCatalogueNote(o, stars).empty());
    o.star = -1;  // a missing star is no import's
    EXPECT_TRUE(NotInCatalogueNote(o, stars).empty());
}
