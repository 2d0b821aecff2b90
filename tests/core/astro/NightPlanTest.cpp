// The night's plan checked against ERFA called here directly, along other
// paths than the program's: Budapest, the night of 2027-01-15.
#include "astro/NightPlan.h"

#include <gtest/gtest.h>

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <functional>
#include <string>

namespace
{
// Degrees, positive to the east and north; the ERFA calls take them in radians, hence the
// ERFA_DD2R factors.
const Station kBudapest{19.0, 47.5, 0};
const double kMinute = 1.0 / 1440;

// Goes from UTC through TAI, as ERFA has no direct step to TT. With 37 leap seconds the result is
// 37 + 32.184 = 69.184 s ahead of utc. The Sun, Earth and Moon series take this scale, while the
// Earth's rotation takes utc.
double TT(double utc)
{
    double tai1, tai2, tt1, tt2;
    eraUtctai(utc, 0, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    return tt1 + tt2;
}

// The Sun's geometric altitude by the precession-nutation matrix, the
// apparent sidereal time and the hour angle.
double ReferenceSunAltitude(const Station& station, double utc)
{
    const double tt = TT(utc);
    double helio[2][3], bary[2][3], npb[3][3], sun[3], apparent[3];
    eraEpv00(tt, 0, helio, bary);
    // eraEpv00 gives the Earth as seen from the Sun, so the negated vector points from the Earth
    // to the Sun.
    for (int i = 0; i < 3; ++i)
        sun[i] = -helio[0][i];
    // Turns the vector to the true equator and equinox of date. The right ascension must count
    // from the same equinox as the apparent sidereal time it is subtracted from below.
    eraPnm06a(tt, 0, npb);
    eraRxp(npb, sun, apparent);
    double ra, dec, az, el;
    eraC2s(apparent, &ra, &dec);
    // Local sidereal time less right ascension. The angle need not be brought into one turn, since
    // only its sine and cosine matter to the altitude.
    const double hourAngle = eraGst06a(utc, 0, tt, 0) + station.longitude * ERFA_DD2R - ra;
    eraHd2ae(hourAngle, dec, station.latitude * ERFA_DD2R, &az, &el);
    return el / ERFA_DD2R;
}

// A star's observed altitude from eraAtco13 at the moment, standard atmosphere.
double ReferenceStarAltitude(const StarPosition& p, double utc)
{
    double aob, zob, hob, dob, rob, eo;
    // The zeros after the position are proper motion, parallax and radial velocity; the one after
    // the date pair is UT1-UTC, and those after the latitude are height and polar motion. The
    // non-zero pressure brings refraction into the zenith distance.
    eraAtco13(p.ra * ERFA_DD2R, p.dec * ERFA_DD2R, 0, 0, 0, 0, utc, 0, 0, kBudapest.longitude * ERFA_DD2R,
              kBudapest.latitude * ERFA_DD2R, 0, 0, 0, 1013.25, 10, 0.5, 0.55, &aob, &zob, &hob, &dob, &rob, &eo);
    return 90 - zob / ERFA_DD2R;
}

// The longest stretch of [from, to] where `above` holds: one-minute steps,
// the ends bisected to a second. Empty when none.
Interval LongestRun(const std::function<bool(double)>& above, double from, double to)
{
    Interval best, run;
    bool inRun = false;
    // Bisects between a moment where the condition holds (in) and one where it fails (out), in
    // either time order. A minute takes six halvings, 60 s to 0.94 s, and the end returned is one
    // where the condition holds.
    auto edge = [&](double in, double out) {
        while (std::fabs(in - out) > 1.0 / 86400)
        {
            const double m = (in + out) / 2;
            (above(m) ? in : out) = m;
        }
        return in;
    };
    // The step is cut at `to`, so the last sample falls exactly on the end. A stretch lying wholly
    // between two samples goes unseen.
    for (double t = from;; t = std::min(t + kMinute, to))
    {
        const bool a = above(t);
        if (a && !inRun)
            run.from = t == from ? from : edge(t, t - kMinute);
        if (!a && inRun)
            run.to = edge(t - kMinute, t);
        // A run closes when the condition fails or the interval ends; in the second case there is
        // no edge to bisect and `to` itself is the end.
        if (inRun && (!a || t >= to))
        {
            if (a)
                run.to = to;
            // Strictly longer, so the earlier of two equal runs is kept.
            if (run.to - run.from > best.to - best.from)
                best = run;
        }
        inRun = a;
        if (t >= to)
            return best;
    }
}

// The largest difference met, in minutes, recorded with the test's result.
double g_largestMinutes = 0;

::testing::AssertionResult WithinMinutes(const Interval& got, const Interval& expected, double minutes)
{
    // Both ends count, and the worse one decides. The figure means something only when neither
    // interval is empty, which is why both uses below test for that first.
    const double d = std::max(std::fabs(got.from - expected.from), std::fabs(got.to - expected.to)) / kMinute;
    if (!got.Empty() && !expected.Empty())
        g_largestMinutes = std::max(g_largestMinutes, d);
    // Two empty intervals agree; one empty against one filled fails whatever the tolerance.
    if (got.Empty() == expected.Empty() && (got.Empty() || d <= minutes))
        return ::testing::AssertionSuccess() << d << " minutes";
    return ::testing::AssertionFailure() << std::setprecision(10) << "got " << got.from << " to " << got.to
                                         << ", expected " << expected.from << " to " << expected.to << " (" << d
                                         << " minutes)";
}

Interval ReferenceDark(const Station& station, const Interval& night, double sunAltitude)
{
    return LongestRun([&](double t) { return ReferenceSunAltitude(station, t) < sunAltitude; }, night.from,
                      night.to);
}
} // namespace

TEST(NightPlanTest, DarkIntervalsAgreeWithTheSunFromErfa)
{
    struct Case
    {
        const char* what;
        Station station;
        int year, month, day;
        DarkLimit limit;
        bool dark;
    };
    // At local midnight the Sun's altitude is latitude plus declination less 90. On June 21 that
    // is 47.5 + 23.4 - 90 = -19.1 degrees in Budapest, barely below the astronomical -18, and
    // 55.95 + 23.4 - 90 = -10.6 in Edinburgh, short of the nautical -12.
    const Case cases[] = {
        {"Budapest, January, astronomical", kBudapest, 2027, 1, 15, DarkLimit::Astronomical, true},
        {"Budapest, January, nautical", kBudapest, 2027, 1, 15, DarkLimit::Nautical, true},
        {"Budapest, June, astronomical: barely", kBudapest, 2027, 6, 21, DarkLimit::Astronomical, true},
        {"Edinburgh, June: no nautical dark", {-3.2, 55.95, 0}, 2027, 6, 21, DarkLimit::Nautical, false},
        {"Tromso, January: dark at noon", {18.96, 69.65, 0}, 2027, 1, 1, DarkLimit::Nautical, true},
        {"Santiago, January", {-70.67, -33.45, 0}, 2027, 1, 15, DarkLimit::Astronomical, true},
    };
    // The maximum is shared by the tests of this file, so each test that records it starts it
    // afresh.
    g_largestMinutes = 0;
    for (const Case& c : cases)
    {
        const Interval night = NightOf(c.station, c.year, c.month, c.day);
        const double limit = DarkLimitAltitude(c.limit);
        const Interval dark = DarkInterval(c.station, night, limit);
        // Checked apart from the comparison, which would also pass if both sides were wrongly
        // empty.
        EXPECT_EQ(c.dark, !dark.Empty()) << c.what;
        EXPECT_TRUE(WithinMinutes(dark, ReferenceDark(c.station, night, limit), 2)) << c.what;
    }
    RecordProperty("LargestDarkDifferenceMinutes", testing::PrintToString(g_largestMinutes));
    // The night of the date begins at the station's local noon, not the computer's.
    const Interval night = NightOf(kBudapest, 2027, 1, 15);
    // JD 2461421.0 is noon UT on January 15; 19 degrees east puts local noon 19/360 day, or 76
    // minutes, earlier, at 10:44 UT.
    EXPECT_NEAR(night.from, 2461421.0 - 19.0 / 360, 1e-9);
}

TEST(NightPlanTest, StarWindowsAndAltitudesAgreeWithErfa)
{
    const Interval night = NightOf(kBudapest, 2027, 1, 15);
    const Interval dark = DarkInterval(kBudapest, night, -18);
    const DarkNight tonight(kBudapest, dark);
    struct Case
    {
        const char* name;
        StarPosition position;
        double minAltitude;
    };
    // Right ascension is in degrees, like declination. CH CYG sinks to 47.5 + 50.24 - 90 = 7.7
    // degrees, never setting but falling below its limit of 40, so the longest stretch is
    // compared. R CAR peaks at 90 - 47.5 - 62.79 = -20.3, and both windows must be empty.
    const Case cases[] = {
        {"SS CYG, sets in the evening", {325.67797, 43.59332}, 20},
        {"BET PER, high all evening", {47.04222, 40.95565}, 30},
        {"R LEO, rises in the evening", {146.88958, 11.42889}, 30},
        {"R CRB, a morning star", {237.56842, 28.15671}, 25},
        {"OMI CET, low in the south", {34.83663, -2.97764}, 10},
        {"CH CYG, circumpolar, two stretches", {291.13801, 50.24142}, 40},
        {"R CAR, never up", {143.06083, -62.78888}, 5},
        {"Near the horizon's refraction", {80.0, -35.0}, 0.5},
    };
    g_largestMinutes = 0;
    double largestAltitude = 0;
    for (const Case& c : cases)
    {
        const StarWindow star = tonight.Window(c.position, c.minAltitude);
        // The reference searches the program's own dark interval, so a difference in twilight does
        // not show up as one in the star's window.
        const Interval expected = LongestRun(
            [&](double t) { return ReferenceStarAltitude(c.position, t) >= c.minAltitude; }, dark.from, dark.to);
        EXPECT_TRUE(WithinMinutes(star.window, expected, 2)) << c.name;
        if (!star.window.Empty())
        {
            const double reference = ReferenceStarAltitude(c.position, star.window.Middle());
            EXPECT_NEAR(star.altitude, reference, 0.1) << c.name;
            largestAltitude = std::max(largestAltitude, std::fabs(star.altitude - reference));
        }
    }
    RecordProperty("LargestWindowDifferenceMinutes", testing::PrintToString(g_largestMinutes));
    RecordProperty("LargestAltitudeDifferenceDegrees", testing::PrintToString(largestAltitude));
}

TEST(NightPlanTest, MoonDistanceAndPhaseAgreeWithErfa)
{
    const Interval dark = DarkInterval(kBudapest, NightOf(kBudapest, 2027, 1, 15), -18);
    const DarkNight tonight(kBudapest, dark);
    const StarPosition betPer{47.04222, 40.95565};
    const StarWindow star = tonight.Window(betPer, 10);
    // Everything below hangs on the window's middle, so an empty window ends the test here.
    ASSERT_FALSE(star.window.Empty());
    // The Moon's topocentric place from ERFA's observed-to-astrometric
    // chain: geocentric Moon, observer's place, then the separation.
    const double t = star.window.Middle();
    const double tt = TT(t);
    double moon[2][3], helio[2][3], bary[2][3], observer[2][3];
    eraMoon98(tt, 0, moon);
    eraEpv00(tt, 0, helio, bary);
    eraPvtob(kBudapest.longitude * ERFA_DD2R, kBudapest.latitude * ERFA_DD2R, 0, 0, 0, 0,
             eraEra00(t, 0), observer);
    // The station's place, intermediate (CIRS) to celestial (GCRS).
    double c2i[3][3], geo[3], topo[3], star3[3];
    eraC2i06a(tt, 0, c2i);
    // The matrix leads from celestial to intermediate axes; eraTrxp applies its transpose, which
    // goes back the other way.
    eraTrxp(c2i, observer[0], geo);
    // eraPvtob works in metres and eraMoon98 in au, hence the division. Seen from the surface the
    // Moon can shift by nearly a degree, far more than the 0.05 allowed.
    for (int i = 0; i < 3; ++i)
        topo[i] = moon[0][i] - geo[i] / ERFA_DAU;
    eraS2c(betPer.ra * ERFA_DD2R, betPer.dec * ERFA_DD2R, star3);
    const double expected = eraSepp(topo, star3) / ERFA_DD2R;
    // The Moon is taken at the five-minute step nearest the middle: 2.5
    // minutes of its motion are under 0.03 degrees.
    EXPECT_NEAR(star.moonDistance, expected, 0.05);

    // Sun and Earth as seen from the Moon; the angle between them is the phase angle. At 90
    // degrees the lit fraction is (1 + 0) / 2 = 0.5, a quarter Moon.
    const double sun[3] = {-helio[0][0] - moon[0][0], -helio[0][1] - moon[0][1], -helio[0][2] - moon[0][2]};
    const double earth[3] = {-moon[0][0], -moon[0][1], -moon[0][2]};
    const double phase = eraSepp(const_cast<double*>(sun), const_cast<double*>(earth));
    EXPECT_NEAR(star.moonIlluminated, (1 + std::cos(phase)) / 2, 0.005);
    // 2027-01-15: the Moon at first quarter, waxing.
    EXPECT_TRUE(star.moonWaxing);
}

TEST(NightPlanTest, MinimaOfBetaPerseiAgreeWithTheElements)
{
    const StarPosition betPer{47.04222, 40.95565};
    const double epoch = 2445641.5135, period = 2.8673043;
    int listed = 0;
    for (int day = 10; day <= 20; ++day)
    {
        const Interval dark = DarkInterval(kBudapest, NightOf(kBudapest, 2027, 1, day), -12);
        const std::vector<double> minima = MinimaIn(betPer, epoch, period, dark);
        // The elements' own prediction: heliocentric epoch plus whole periods,
        // less the light time from the Earth to the Sun along the star's direction.
        size_t tonight = 0;
        double helio[2][3], bary[2][3], star[3];
        eraS2c(betPer.ra * ERFA_DD2R, betPer.dec * ERFA_DD2R, star);
        // One period is added at either end, since the light time can carry a minimum across the
        // edge of the night.
        for (double n = std::floor((dark.from - epoch) / period) - 1; n <= (dark.to - epoch) / period + 1; ++n)
        {
            const double hjd = epoch + n * period;
            eraEpv00(TT(hjd), 0, helio, bary);
            // With the Earth on the star's side of the Sun the product is positive and the minimum
            // is seen earlier, by at most about 499 s, or 8.3 minutes.
            const double jd = hjd - eraPdp(helio[0], star) * ERFA_AULT / ERFA_DAYSEC;
            if (jd < dark.from || jd > dark.to)
                continue;
            // Stops before the index below could run past the list. Pairing by index also requires
            // the minima in order of time.
            ASSERT_LT(tonight, minima.size()) << "night of January " << day;
            EXPECT_NEAR(minima[tonight], jd, 5 * kMinute) << "night of January " << day;
            RecordProperty("MinimumDifferenceSecondsJanuary" + std::to_string(day),
                           testing::PrintToString(std::fabs(minima[tonight] - jd) * 86400));
            ++tonight;
        }
        // Catches surplus minima in the program's list, which the loop above would not notice.
        EXPECT_EQ(tonight, minima.size()) << "night of January " << day;
        listed += static_cast<int>(tonight);
    }
    // Keeps the test from passing with nothing compared: eleven nights span nearly four periods,
    // but minima in daylight do not count.
    EXPECT_GE(listed, 2);
    // A period of 0 describes no series of minima and must give an empty list.
    EXPECT_TRUE(MinimaIn(betPer, epoch, 0, NightOf(kBudapest, 2027, 1, 15)).empty());
}
