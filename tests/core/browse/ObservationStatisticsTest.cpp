// The statistics of an observation list.
#include "browse/ObservationStatistics.h"
#include "db/ObservationDb.h"
#include "db/VScope.h"
#include "support/ReportMonth.h"
#include "support/TestEnv.h"

TEST(ObservationStatisticsTest, InstrumentTextsInEnglishAndHungarian)
{
    EXPECT_EQ(InstrumentText(SCOPE_REFLECTOR, "200/1200", false), "8\" refl.");
    EXPECT_EQ(InstrumentText(SCOPE_REFLECTOR, "200/1200", true), "20T");
    EXPECT_EQ(InstrumentText(SCOPE_BINOCULARS, "10x50", false), "10x50B");
    EXPECT_EQ(InstrumentText(SCOPE_RC, "250/2000", false), "10\" RC");  // past the types older releases knew
    EXPECT_EQ(InstrumentText(SCOPE_REFRACTOR, "80", false), "");
}

TEST(ObservationStatisticsTest, AnEmptyListCountsNothing)
{
    const ObservationStatistics statistics = ComputeStatistics(ObservationList(), false);
    EXPECT_EQ(statistics.total + "," + statistics.inner + "," + statistics.fainter + "," + statistics.stars + "," +
                  statistics.instruments,
              "0,0,0,0,n/e");
}

TEST(ObservationStatisticsTest, TheMonthIsCountedByTypeWithItsInstruments)
{
    TestEnv env;
    ScopedTimeZone zone("Europe/Budapest");
    reportmonth::StoreJanuary2014();
    const ObservationList list = ObservationDb::Get().Query(2456658.5, 2456689.5, "%FU", SORT_BY_ID, "ABC");
    const ObservationStatistics all = ComputeStatistics(list, false);
    EXPECT_EQ(all.total, "12");
    EXPECT_EQ(all.inner, "2");    // 13.9 and <14.2
    EXPECT_EQ(all.fainter, "2");  // <9.5 and <14.2
    EXPECT_EQ(all.stars, "6");
    EXPECT_EQ(all.instruments, "8\" refl., 10x50B, 8\" refl. + SBIG ST-8XME");
    const ObservationStatistics ccd = ComputeStatistics(list, true, OBS_CCD);
    EXPECT_EQ(ccd.total, "5");
    EXPECT_EQ(ccd.instruments, "20T + SBIG ST-8XME");
}
