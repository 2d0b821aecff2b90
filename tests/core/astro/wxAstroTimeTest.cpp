// Calendar, civil time and summer time of wxAstroTime, in fixed time zones.
#include "astro/wxAstroTime.h"
#include "support/CommaLocale.h"
#include "support/TestEnv.h"

#include <cmath>
#include <ctime>
#include <ostream>
#include <string>

namespace
{
struct Moment
{
    int y, mo, d, h, mi, s;
    bool operator==(const Moment& o) const
    {
        return y == o.y && mo == o.mo && d == o.d && h == o.h && mi == o.mi && s == o.s;
    }
};

std::ostream& operator<<(std::ostream& out, const Moment& m)
{
    return out << m.y << "-" << m.mo << "-" << m.d << " " << m.h << ":" << m.mi << ":" << m.s;
}

Moment UT(const wxAstroTime& t)
{
    Moment m;
    t.GetUT(m.y, m.mo, m.d, m.h, m.mi, m.s);
    return m;
}

Moment Local(const wxAstroTime& t)
{
    Moment m;
    t.GetLocal(m.y, m.mo, m.d, m.h, m.mi, m.s);
    return m;
}

wxAstroTime AtJD(double jd)
{
    wxAstroTime t;
    t.SetJD(jd);
    return t;
}

wxAstroTime AtUT(const tm& utc)
{
    wxAstroTime t;
    t.SetUT(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return t;
}

wxAstroTime AtLocal(const Moment& m)
{
    wxAstroTime t;
    t.SetLocal(m.y, m.mo, m.d, m.h, m.mi, m.s);
    return t;
}

// Local time set, stored as a JD and read back from the JD alone, as an
// observation is saved and later opened again.
Moment ReadBack(const Moment& m)
{
    return Local(AtJD(AtLocal(m).GetJD()));
}

const double kSecond = 1.0 / 86400;
} // namespace

TEST(AstroTimeCalendar, KnownJulianDates)
{
    wxAstroTime t;
    t.SetUT(2000, 1, 1, 12, 0, 0);
    EXPECT_DOUBLE_EQ(2451545.0, t.GetJD());
    EXPECT_EQ((Moment{2000, 1, 1, 12, 0, 0}), UT(AtJD(2451545.0)));
    EXPECT_EQ((Moment{2013, 1, 1, 18, 0, 0}), UT(AtJD(2456294.25)));
    EXPECT_EQ((Moment{1600, 3, 1, 0, 0, 0}), UT(AtJD(2305507.5)));
    EXPECT_EQ((Moment{2100, 12, 31, 23, 59, 59}), UT(AtJD(2488434.5 - kSecond)));
    EXPECT_DOUBLE_EQ(2456294.25, CalendarToJD(2013, 1, 1, 18, 0, 0, false));
}

TEST(AstroTimeCalendar, GetUTRoundsToTheNearestSecond)
{
    const double noon = 2456475.0;
    EXPECT_EQ((Moment{2013, 7, 1, 12, 0, 0}), UT(AtJD(noon + 0.4 * kSecond)));
    EXPECT_EQ((Moment{2013, 7, 1, 12, 0, 1}), UT(AtJD(noon + 0.6 * kSecond)));
    EXPECT_EQ((Moment{2013, 7, 1, 11, 59, 59}), UT(AtJD(noon - 0.6 * kSecond)));
    // Regression: just before midnight the rounding used to give hour 24 of the old day.
    EXPECT_EQ((Moment{2013, 7, 2, 0, 0, 0}), UT(AtJD(noon + 0.5 - 0.3 * kSecond)));
}

TEST(AstroTimeCalendar, Format)
{
    ScopedTimeZone zone("Europe/Budapest");
    wxAstroTime t;
    t.SetUT(2013, 7, 1, 20, 5, 9);
    EXPECT_EQ("2013.07.01", t.Format(wxAstroTime::FORMAT_DATE));
    EXPECT_EQ("20:05:09", t.Format(wxAstroTime::FORMAT_TIME));
    EXPECT_EQ("2013.07.01 20:05", t.Format(wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_HM));
    EXPECT_EQ("2013.07.01 20:05:09",
              t.Format(wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_TIME | wxAstroTime::FORMAT_HM));
    EXPECT_EQ("2013.07.01 22:05:09",
              t.Format(wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_TIME | wxAstroTime::FORMAT_LOCAL));
    EXPECT_EQ("2456475.3369", t.Format(wxAstroTime::FORMAT_JD));
    t.SetJD(2456293.5);
    EXPECT_EQ("2456293.5000", t.Format(wxAstroTime::FORMAT_JD));
}

TEST(AstroTimeCalendar, FormatWritesAPointUnderACommaLocale)
{
    const CommaLocale comma;
    if (!comma.Active())
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    wxAstroTime t;
    t.SetJD(2456293.5);
    EXPECT_EQ("2456293.5000", t.Format(wxAstroTime::FORMAT_JD));
}

TEST(AstroTimeCalendar, IsValidDate)
{
    struct Case
    {
        int y, m, d;
        bool valid;
    };
    const Case cases[] = {
        {2013, 2, 29, false}, {2012, 2, 29, true},  {2000, 2, 29, true},  {1900, 2, 29, false},
        {2100, 2, 29, false}, {1599, 12, 31, false}, {1600, 1, 1, true},   {2100, 12, 31, true},
        {2101, 1, 1, false},  {2013, 4, 31, false}, {2013, 4, 30, true},  {2013, 12, 31, true},
        {2013, 13, 1, false}, {2013, 0, 1, false},  {2013, 1, 0, false},  {2013, 1, 32, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.valid, IsValidDate(c.y, c.m, c.d)) << c.y << "-" << c.m << "-" << c.d;
}

TEST(AstroTimeSidereal, KnownSiderealTimes)
{
    wxAstroTime t;
    // 1987 April 10, 0h UT: 13h10m46.3668s at Greenwich.
    t.SetUT(1987, 4, 10, 0, 0, 0);
    EXPECT_NEAR(13 * 3600 + 10 * 60 + 46.3668, t.SiderealTime(0), 0.001);
    // 19h21m UT of the same day: 8h34m57.0896s at Greenwich; 2 hours later at 30 degrees east.
    t.SetUT(1987, 4, 10, 19, 21, 0);
    EXPECT_NEAR(8 * 3600 + 34 * 60 + 57.0896, t.SiderealTime(0), 0.001);
    int h, m, s;
    t.SiderealTimeHMS(30, h, m, s);
    EXPECT_EQ(10, h);
    EXPECT_EQ(34, m);
    EXPECT_EQ(57, s);
    // West of Greenwich the time wraps below midnight into the previous sidereal day.
    EXPECT_NEAR(8 * 3600 + 34 * 60 + 57.0896 - 9 * 3600 + 86400, t.SiderealTime(-135), 0.001);
}

TEST(AstroTimeMoon, PhasesOfOneLunation)
{
    bool waxing = false;
    wxAstroTime t;
    t.SetUT(2013, 7, 8, 7, 14, 0);   // new Moon
    EXPECT_LT(t.MoonPhase(nullptr), 0.01);
    t.SetUT(2013, 7, 16, 3, 18, 0);  // first quarter
    EXPECT_NEAR(0.5, t.MoonPhase(&waxing), 0.02);
    EXPECT_TRUE(waxing);
    t.SetUT(2013, 7, 22, 18, 16, 0);  // full Moon
    EXPECT_GT(t.MoonPhase(nullptr), 0.99);
    t.SetUT(2013, 7, 29, 17, 43, 0);  // last quarter
    EXPECT_NEAR(0.5, t.MoonPhase(&waxing), 0.02);
    EXPECT_FALSE(waxing);
}

TEST(AstroTimeZone, CentralEuropeanTime)
{
    ScopedTimeZone zone("Europe/Budapest");
    wxAstroTime t;
    EXPECT_EQ(60, t.GetOffset());
    t.SetLocal(2013, 7, 1, 22, 0, 0);
    EXPECT_NEAR(2456475.33333, t.GetJD(), 0.000005);
    EXPECT_TRUE(t.IsSummerTime());
    EXPECT_EQ("CEST", t.GetZoneName());
    t.SetLocal(2013, 1, 15, 22, 0, 0);
    EXPECT_DOUBLE_EQ(2456308.375, t.GetJD());
    EXPECT_FALSE(t.IsSummerTime());
    EXPECT_EQ("CET", t.GetZoneName());
    EXPECT_DOUBLE_EQ(2456308.375, CalendarToJD(2013, 1, 15, 22, 0, 0, true));
}

TEST(AstroTimeZone, SummerTimeDatesInCentralEurope)
{
    ScopedTimeZone zone("Europe/Budapest");
    struct Case
    {
        int y, m, d;
        bool summer;
    };
    // Judged at noon of each date; 31 October 2010 was a Sunday.
    const Case cases[] = {
        {2013, 3, 30, false}, {2013, 3, 31, true},  {2013, 10, 26, true}, {2013, 10, 27, false},
        {2013, 2, 15, false}, {2013, 6, 15, true},  {2013, 12, 1, false}, {2010, 10, 24, true},
        {2010, 10, 30, true}, {2010, 10, 31, false}, {2010, 11, 1, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.summer, AtLocal({c.y, c.m, c.d, 12, 0, 0}).IsSummerTime()) << c.y << "-" << c.m << "-" << c.d;
        wxAstroTime ut;
        ut.SetUT(c.y, c.m, c.d, 12, 0, 0);
        EXPECT_EQ(c.summer, ut.IsSummerTime()) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST(AstroTimeZone, ZoneWithoutSummerTimeNeverGetsIt)
{
    // Regression: the European rule was applied in every zone, putting
    // local 22:00 in India an hour early (15:30 UT).
    ScopedTimeZone zone("Asia/Kolkata");
    wxAstroTime t;
    EXPECT_EQ(330, t.GetOffset());
    t.SetLocal(2013, 7, 1, 22, 0, 0);
    EXPECT_FALSE(t.IsSummerTime());
    EXPECT_EQ("IST", t.GetZoneName());
    EXPECT_EQ((Moment{2013, 7, 1, 16, 30, 0}), UT(t));
}

TEST(AstroTimeZone, ZonesFollowTheirOwnSummerTimeRules)
{
    struct Case
    {
        const char* zone;
        Moment local;
        Moment ut;
        bool summer;
        const char* name;
    };
    const Case cases[] = {
        // Southern hemisphere: summer time in January, none in July.
        {"Australia/Sydney", {2013, 1, 15, 22, 0, 0}, {2013, 1, 15, 11, 0, 0}, true, "AEDT"},
        {"Australia/Sydney", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 12, 0, 0}, false, "AEST"},
        // North America changes on its own Sundays (10 March 2013), not the European ones.
        {"America/New_York", {2013, 3, 9, 22, 0, 0}, {2013, 3, 10, 3, 0, 0}, false, "EST"},
        {"America/New_York", {2013, 3, 15, 22, 0, 0}, {2013, 3, 16, 2, 0, 0}, true, "EDT"},
        {"America/New_York", {2013, 10, 30, 22, 0, 0}, {2013, 10, 31, 2, 0, 0}, true, "EDT"},
        // Half an hour of summer time.
        {"Australia/Lord_Howe", {2013, 1, 15, 22, 0, 0}, {2013, 1, 15, 11, 0, 0}, true, "LHDT"},
        {"Australia/Lord_Howe", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 11, 30, 0}, false, "LHST"},
        // Dublin names its winter time the exception; summer is still the later clock.
        {"Europe/Dublin", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 21, 0, 0}, true, "IST"},
        {"Europe/Dublin", {2013, 1, 15, 22, 0, 0}, {2013, 1, 15, 22, 0, 0}, false, "GMT"},
        // Summer for a month after the change, though half a year either side is summer too.
        {"Europe/Dublin", {2013, 4, 10, 22, 0, 0}, {2013, 4, 10, 21, 0, 0}, true, "IST"},
    };
    for (const Case& c : cases)
    {
        ScopedTimeZone zone(c.zone);
        const wxAstroTime t = AtLocal(c.local);
        EXPECT_EQ(c.ut, UT(t)) << c.zone << " " << c.local;
        EXPECT_EQ(c.summer, t.IsSummerTime()) << c.zone << " " << c.local;
        EXPECT_EQ(c.name, t.GetZoneName()) << c.zone << " " << c.local;
        EXPECT_EQ(c.local, Local(t)) << c.zone;
    }
}

TEST(AstroTimeZone, NamesComeFromTheSystemsZoneRules)
{
    // Regression: the name came from a table by offset, so Tokyo read "YAKT",
    // China "WST" and London "WET"/"WEST". A zone whose rules name it by a
    // bare number still gets the table's name; offsets stay as they were.
    struct Case
    {
        const char* zone;
        Moment local;
        Moment ut;
        const char* name;
    };
    const Case cases[] = {
        {"Asia/Tokyo", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 13, 0, 0}, "JST"},
        {"Europe/London", {2013, 1, 15, 22, 0, 0}, {2013, 1, 15, 22, 0, 0}, "GMT"},
        {"Europe/London", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 21, 0, 0}, "BST"},
        {"Asia/Shanghai", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 14, 0, 0}, "CST"},
        {"<+09>-9", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 13, 0, 0}, "YAKT"},
        {"Asia/Dubai", {2013, 7, 1, 22, 0, 0}, {2013, 7, 1, 18, 0, 0}, "AZT"},
    };
    for (const Case& c : cases)
    {
        ScopedTimeZone zone(c.zone);
        const wxAstroTime t = AtLocal(c.local);
        EXPECT_EQ(c.name, t.GetZoneName()) << c.zone << " " << c.local;
        EXPECT_EQ(c.ut, UT(t)) << c.zone << " " << c.local;
    }
}

TEST(AstroTimeZone, StandardOffsetOfTheZone)
{
    struct Case
    {
        const char* zone;
        int offset;
    };
    const Case cases[] = {{"Europe/Budapest", 60}, {"Australia/Sydney", 600}, {"America/New_York", -300},
                          {"Europe/Dublin", 0},    {"Asia/Kathmandu", 345},   {"UTC", 0}};
    for (const Case& c : cases)
    {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(c.offset, wxAstroTime().GetOffset()) << c.zone;
    }
}

TEST(AstroTimeZone, OffsetMissingFromTheTableIsKept)
{
    // Regression: an unknown offset fell back to 0 and local time was taken as UT.
    ScopedTimeZone zone("ABC-4:15");
    wxAstroTime t;
    EXPECT_EQ(255, t.GetOffset());
    t.SetLocal(2013, 7, 1, 22, 0, 0);
    EXPECT_EQ("ABC", t.GetZoneName());
    EXPECT_EQ((Moment{2013, 7, 1, 17, 45, 0}), UT(t));
    EXPECT_EQ("2013.07.01 22:00", t.Format(wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_HM | wxAstroTime::FORMAT_LOCAL));
}

TEST(AstroTimeZone, ZoneIsReadWhenTheObjectIsMade)
{
    double budapest, kolkata;
    {
        ScopedTimeZone zone("Europe/Budapest");
        budapest = CalendarToJD(2013, 1, 15, 22, 0, 0, true);
    }
    {
        ScopedTimeZone zone("Asia/Kolkata");
        kolkata = CalendarToJD(2013, 1, 15, 22, 0, 0, true);
    }
    EXPECT_NEAR(4.5 / 24, budapest - kolkata, 1e-9);
}

TEST(AstroTimeZone, LocalTimeReadsBackUnchanged)
{
    // Regression: SetJD judged summer time by the noon-to-noon day, so 04:30
    // CEST on a change Sunday read back as 03:30.
    ScopedTimeZone budapest("Europe/Budapest");
    EXPECT_EQ((Moment{2013, 3, 31, 4, 30, 0}), ReadBack({2013, 3, 31, 4, 30, 0}));
    EXPECT_EQ((Moment{2013, 10, 27, 1, 30, 0}), ReadBack({2013, 10, 27, 1, 30, 0}));

    for (const char* name : {"Europe/Budapest", "America/New_York", "Australia/Sydney", "Asia/Kolkata"})
    {
        ScopedTimeZone zone(name);
        // Every half hour through the days around the changes of 2013, and
        // a spread of other dates.
        for (int month : {3, 4, 10, 11})
            for (int day = 1; IsValidDate(2013, month, day); ++day)
                for (int minutes = 0; minutes < 24 * 60; minutes += 30)
                {
                    const Moment m{2013, month, day, minutes / 60, minutes % 60, 17};
                    const Moment back = ReadBack(m);
                    // A time the clock skips reads back in the new clock, an hour on.
                    if (!(back == m))
                    {
                        EXPECT_EQ(m.h + 1, back.h) << name << " " << m;
                    }
                }
        for (int year = 1900; year <= 2100; year += 7)
            for (int month = 1; month <= 12; month += 5)
            {
                const Moment m{year, month, 13, 21, 47, 59};
                EXPECT_EQ(m, ReadBack(m)) << name;
            }
    }
}

// A time typed on the local clock is the same value as that instant in UT
// to the last bit: the entry dialog compares a typed time with the present,
// and at the full minute "now" must never be "in the future".
TEST(AstroTimeZone, OneInstantHasOneJDOnEitherClock)
{
    for (const char* name : {"Europe/Budapest", "Asia/Kolkata", "America/New_York", "UTC"})
    {
        ScopedTimeZone zone(name);
        for (time_t instant = 1797469200; instant < 1797469200 + 86400; instant += 60)
        {
            tm utc;
            gmtime_r(&instant, &utc);
            const wxAstroTime ut = AtUT(utc);
            const Moment local = Local(ut);
            ASSERT_EQ(ut.GetJD(), AtLocal(local).GetJD()) << name << " " << local;
        }
    }
}

TEST(AstroTimeZone, TimesAtTheClockChanges)
{
    ScopedTimeZone zone("Europe/Budapest");
    // 02:30 does not exist on 31 March 2013; it is read on the clock before the change (CET).
    EXPECT_EQ((Moment{2013, 3, 31, 1, 30, 0}), UT(AtLocal({2013, 3, 31, 2, 30, 0})));
    // 02:30 on 27 October 2013 comes twice; the first one (CEST) is taken.
    const wxAstroTime first = AtLocal({2013, 10, 27, 2, 30, 0});
    EXPECT_EQ((Moment{2013, 10, 27, 0, 30, 0}), UT(first));
    EXPECT_TRUE(first.IsSummerTime());
    // The second one, reached from UT, still reads as 02:30, now CET.
    const wxAstroTime second = AtJD(first.GetJD() + 1.0 / 24);
    EXPECT_EQ((Moment{2013, 10, 27, 2, 30, 0}), Local(second));
    EXPECT_FALSE(second.IsSummerTime());
    EXPECT_EQ("CET", second.GetZoneName());
}

TEST(AstroTimeZone, SummerTimeChangeNight)
{
    struct Case
    {
        const char* zone;
        Moment ut;
        bool changeNight;
    };
    const Case cases[] = {
        // Autumn 2013 in Budapest: the clock goes back at 01:00 UT on the 27th.
        {"Europe/Budapest", {2013, 10, 27, 0, 30, 0}, true},   // 02:30 CEST, first showing
        {"Europe/Budapest", {2013, 10, 27, 1, 30, 0}, true},   // 02:30 CET, second showing
        {"Europe/Budapest", {2013, 10, 26, 10, 30, 0}, true},  // 12:30 CEST, the night begins
        {"Europe/Budapest", {2013, 10, 27, 10, 30, 0}, true},  // 11:30 CET, the night ends
        {"Europe/Budapest", {2013, 10, 26, 9, 30, 0}, false},  // 11:30 CEST, the night before
        {"Europe/Budapest", {2013, 10, 27, 11, 30, 0}, false}, // 12:30 CET, the night after
        {"Europe/Budapest", {2013, 10, 28, 1, 30, 0}, false},  // 02:30 CET, the night after
        // Spring 2013: the clock goes forward at 01:00 UT on the 31st.
        {"Europe/Budapest", {2013, 3, 30, 20, 0, 0}, true},
        {"Europe/Budapest", {2013, 3, 31, 2, 0, 0}, true},
        {"Europe/Budapest", {2013, 3, 31, 22, 0, 0}, false},
        {"Europe/Budapest", {2013, 3, 25, 22, 0, 0}, false},
        {"Europe/Budapest", {2013, 7, 1, 22, 0, 0}, false},
        // Other zones on their own dates.
        {"America/New_York", {2013, 3, 10, 8, 0, 0}, true},
        {"America/New_York", {2013, 3, 31, 1, 0, 0}, false},
        {"Australia/Sydney", {2013, 10, 5, 14, 0, 0}, true},
        {"Asia/Kolkata", {2013, 3, 31, 1, 0, 0}, false},
        {"Asia/Kolkata", {2013, 10, 27, 1, 0, 0}, false},
    };
    for (const Case& c : cases)
    {
        ScopedTimeZone zone(c.zone);
        EXPECT_EQ(c.changeNight, IsSummerTimeChangeNight(CalendarToJD(c.ut.y, c.ut.mo, c.ut.d, c.ut.h, c.ut.mi, c.ut.s, false)))
            << c.zone << " " << c.ut << " UT";
    }
}

TEST(AstroTimeZone, NewObjectHoldsThePresent)
{
    const double before = CalendarToJD(1970, 1, 1, 0, 0, 0, false) + std::time(nullptr) * kSecond;
    const wxAstroTime t;
    EXPECT_GE(t.GetJD(), before - kSecond / 2);
    EXPECT_LE(t.GetJD(), before + 60 * kSecond);
}
