// wxAstroTime checked against ERFA, the IAU's standard routines, over many dates.
#include "astro/wxAstroTime.h"

#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace
{
// The dates of the checks: a prime step, so that every time of day, phase
// of the Moon and season comes round.
template <class Check>
void ForDates(double first, double last, double step, Check check)
{
    for (double jd = first; jd <= last; jd += step)
        check(jd);
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

struct ReferenceMoon
{
    double fraction;
    bool waxing;
};

// Illuminated fraction and waxing from ERFA's geocentric Moon and Earth.
ReferenceMoon MoonFromErfa(double jd)
{
    double moon[2][3], earthHelio[2][3], earthBary[2][3];
    eraMoon98(jd, 0, moon);
    eraEpv00(jd, 0, earthHelio, earthBary);
    const double* m = moon[0];
    const double sun[3] = {-earthHelio[0][0], -earthHelio[0][1], -earthHelio[0][2]};
    // Phase angle at the Moon, between the Sun and the Earth.
    const double toSun[3] = {sun[0] - m[0], sun[1] - m[1], sun[2] - m[2]};
    const double toEarth[3] = {-m[0], -m[1], -m[2]};
    const double cosPhase = Dot(toSun, toEarth) / std::sqrt(Dot(toSun, toSun) * Dot(toEarth, toEarth));
    // Waxing while the Moon is east of the Sun along the ecliptic, that is
    // turned from the Sun counter-clockwise about the ecliptic pole.
    const double eps = eraObl80(ERFA_DJ00, 0);
    const double pole[3] = {0, -std::sin(eps), std::cos(eps)};
    double turn[3];
    eraPxp(const_cast<double*>(sun), const_cast<double*>(m), turn);
    return {(1 + cosPhase) / 2, Dot(turn, pole) > 0};
}

const double kFirst = 2415020.5;  // 1900
const double kLast = 2488069.5;   // 2100
} // namespace

TEST(AstroReference, JulianDatesAgreeWithErfa)
{
    double maxDiff = 0;
    int year = 1600;
    for (int i = 0; year <= 2100; ++i)
    {
        const int month = 1 + i % 12;
        const int day = 1 + (i * 7) % 28 + (month != 2 ? i % 3 : 0);
        const int hour = (i * 5) % 24, minute = (i * 13) % 60, second = (i * 29) % 60;
        double djm0, djm;
        ASSERT_EQ(0, eraCal2jd(year, month, day, &djm0, &djm));
        const double expected = djm0 + djm + (hour + (minute + second / 60.0) / 60.0) / 24;
        wxAstroTime t;
        t.SetUT(year, month, day, hour, minute, second);
        maxDiff = std::max(maxDiff, std::fabs(t.GetJD() - expected));

        int y, mo, d, h, mi, s;
        t.GetUT(y, mo, d, h, mi, s);
        ASSERT_TRUE(y == year && mo == month && d == day && h == hour && mi == minute && s == second)
            << year << "-" << month << "-" << day << " " << hour << ":" << minute << ":" << second;
        if (month == 12)
            ++year;
    }
    RecordProperty("MaxJulianDateDifference", testing::PrintToString(maxDiff));
    EXPECT_LT(maxDiff, 1e-8);
}

TEST(AstroReference, SiderealTimeAgreesWithIau1982)
{
    double maxDiff = 0;
    wxAstroTime t;
    ForDates(2305447.5, kLast, 7.3193, [&](double jd) {
        t.SetJD(jd);
        for (double longitude : {0.0, 19.05, -71.5})
        {
            const double expected =
                std::fmod(eraGmst82(jd, 0) / ERFA_D2PI * 86400 + longitude * 240 + 86400, 86400);
            double diff = std::fabs(t.SiderealTime(longitude) - expected);
            diff = std::min(diff, 86400 - diff);  // the same moment either side of 0h
            maxDiff = std::max(maxDiff, diff);
        }
    });
    RecordProperty("MaxSiderealDifferenceSeconds", testing::PrintToString(maxDiff));
    EXPECT_LT(maxDiff, 0.01);
}

TEST(AstroReference, MoonPhaseAgreesWithErfa)
{
    // The series count days from J2000.0 (JD 2451545); counted from half a
    // day earlier, as once done, the fraction was off by up to 0.065.
    double maxDiff = 0;
    int waxingChecked = 0;
    wxAstroTime t;
    ForDates(kFirst, kLast, 23.4567, [&](double jd) {
        t.SetJD(jd);
        bool waxing = false;
        const double fraction = t.MoonPhase(&waxing);
        const ReferenceMoon reference = MoonFromErfa(jd);
        maxDiff = std::max(maxDiff, std::fabs(fraction - reference.fraction));
        // Within a few degrees of new and full Moon the bright limb's side
        // hangs on the Moon's latitude more than on its elongation.
        if (reference.fraction > 0.005 && reference.fraction < 0.995)
        {
            ++waxingChecked;
            EXPECT_EQ(reference.waxing, waxing) << "JD " << jd << " fraction " << reference.fraction;
        }
    });
    RecordProperty("MaxMoonFractionDifference", testing::PrintToString(maxDiff));
    EXPECT_LT(maxDiff, 0.01);
    EXPECT_GT(waxingChecked, 2500);
}
