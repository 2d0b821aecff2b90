// Time labels, the local midnight in JD terms, and the automatic date increment.
#include "entry/EntryTime.h"

#include "support/TestEnv.h"

TEST(EntryTime, MidnightOffsetIsWhereTheLocalDayBeginsInTenths)
{
    {
        ScopedTimeZone zone("UTC");
        EXPECT_DOUBLE_EQ(MidnightOffset(), 0.5);
    }
    {
        // Midnight in Tokyo is 15:00 UT, 0.125 of the Julian day.
        ScopedTimeZone zone("Asia/Tokyo");
        EXPECT_DOUBLE_EQ(MidnightOffset(), 0.1);
    }
}

TEST(EntryTime, TimeLabelsInEachForm)
{
    ScopedTimeZone zone("Europe/Budapest");
    wxAstroTime time;
    time.SetUT(2013, 1, 1, 17, 0, 0);
    EXPECT_EQ(TimeLabel(time, LABEL_LOCAL), "2013.01.01 18:00 CET");
    EXPECT_EQ(TimeLabel(time, LABEL_JD), "2456294.2083");
    EXPECT_EQ(TimeLabel(time, LABEL_UT), "2013.01.01 17:00 UT");
    EXPECT_EQ(TimeLabel(time, 7), "");
}

TEST(EntryTime, DateAdvancesWhenTheNightCrossesMidnight)
{
    const wxDateTime evening(14, wxDateTime::Mar, 2024);
    struct Step
    {
        int hour;
        bool handChanged;  // the date was chosen by hand before this time
        bool advances;
    };
    // 23:40 then 00:15 on the evening's date: the second is the next day's.
    // A date set by hand is believed for the next time typed.
    const Step steps[] = {
        {21, false, false}, {23, false, false}, {0, false, true}, {1, false, false},
        {23, true, false},  {0, false, true},   {22, true, false}, {3, true, false},
    };
    DateAdvance advance;
    wxDateTime date = evening;
    double jd = 2460000;
    for (const Step& step : steps)
    {
        if (step.handChanged)
        {
            advance.DateChangedByHand();
            date = evening;
        }
        wxDateTime next;
        const bool advanced = advance.TimeEntered(jd += 0.01, date, step.hour, next);
        EXPECT_EQ(advanced, step.advances) << "at hour " << step.hour;
        if (advanced)
        {
            EXPECT_EQ(next, evening + wxDateSpan::Day());
            date = next;
        }
    }
}

TEST(EntryTime, TheSameTimeAgainIsNoNewTime)
{
    DateAdvance advance;
    const wxDateTime date(14, wxDateTime::Mar, 2024);
    wxDateTime next;
    EXPECT_FALSE(advance.TimeEntered(2460384.3, date, 22, next));
    EXPECT_FALSE(advance.TimeEntered(2460384.4, date, 23, next));
    EXPECT_TRUE(advance.TimeEntered(2460384.6, date, 1, next));
    // Leaving the field again without a change does not move the date twice.
    EXPECT_FALSE(advance.TimeEntered(2460384.6, next, 1, next));
}
