// One night at a station: dark interval, star windows, minima.
#include "astro/NightPlan.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace
{
// Narrows a calendar date down to observing times, all as Julian Dates in days. A night such as
// NightOf gives is searched by DarkInterval for the Sun's crossings, and the dark interval found
// is sampled once by DarkNight. Window then tests each star against those shared samples, without
// a new Earth rotation or Moon for every star. MinimaIn stands apart and works on whatever
// interval it is given.
const double kDeg = ERFA_DD2R;
const double kSecond = 1.0 / ERFA_DAYSEC;

// The moment within [below, above] (either order) at which the Sun crosses
// the altitude, to a second; `aboveAt` is the end where it stands above.
double SunCrossing(const Station& station, double aboveAt, double belowAt, double altitude)
{
    // Each round halves the bracket and keeps one end on each side of the altitude; a 5-minute
    // bracket takes nine rounds.
    while (std::fabs(aboveAt - belowAt) > kSecond)
    {
        const double middle = (aboveAt + belowAt) / 2;
        (SunAltitude(station, middle) > altitude ? aboveAt : belowAt) = middle;
    }
    return (aboveAt + belowAt) / 2;
}
} // namespace

Interval NightOf(const Station& station, int year, int month, int day)
{
    double djm0, djm;
    eraCal2jd(year, month, day, &djm0, &djm);
    // The calendar gives 0h, so half a day leads to noon, and east longitudes have it earlier: at
    // 15 degrees east it falls 1/24 day sooner, at 11:00 UTC.
    const double noon = djm0 + djm + 0.5 - station.longitude / 360;
    return {noon, noon + 1};
}

double DarkLimitAltitude(DarkLimit limit)
{
    return limit == DarkLimit::Nautical ? -12 : -18;
}

Interval DarkInterval(const Station& station, const Interval& night, double sunAltitude)
{
    const double step = DarkNight::kStep;
    auto below = [&](double jd) { return SunAltitude(station, jd) < sunAltitude; };
    double jd = night.from;
    bool wasBelow = below(jd);
    Interval dark{night.from, night.from};
    if (!wasBelow)
    {
        // A night that starts in daylight is stepped to the first dark sample; one already dark at
        // its start keeps night.from.
        for (jd += step; jd < night.to && !below(jd); jd += step)
            ;
        if (jd >= night.to)
            return dark;
        dark.from = SunCrossing(station, jd - step, jd, sunAltitude);
    }
    for (jd += step; jd < night.to && below(jd); jd += step)
        ;
    // The end that is in daylight goes first: here jd, at dusk above jd - step. A Sun still low at
    // the end of the night leaves the interval closed by night.to.
    dark.to = jd >= night.to ? night.to : SunCrossing(station, jd, jd - step, sunAltitude);
    return dark;
}

DarkNight::DarkNight(const Station& station, const Interval& dark)
    : m_station(station), m_dark(dark), m_sky(station, dark.Middle())
{
    // With no steps stored, Window returns an empty window, and m_earth stays zero.
    if (dark.Empty())
        return;
    m_sky.EarthHeliocentric(m_earth);
    for (double jd = dark.from;; jd += kStep)
    {
        // The last step is cut to fall exactly on dark.to, so it may be shorter than kStep.
        const double at = std::min(jd, dark.to);
        const double rotation = m_sky.LocalRotation(at);
        m_steps.push_back({at, std::cos(rotation), std::sin(rotation), MoonAt(station, at)});
        if (at >= dark.to)
            break;
    }
}

double DarkNight::GeometricAltitude(double observed) const
{
    // The refraction ERFA applies to a geometric zenith distance z, inverted
    // by a few rounds of z = z' + R(z).
    const double observedZenith = (90 - observed) * kDeg;
    double zenith = observedZenith;
    for (int round = 0; round < 4; ++round)
    {
        // Both limits hold the refraction formula at about 87 degrees from the zenith, as the
        // tangent runs away towards the horizon.
        const double cosZ = std::max(std::cos(zenith), 0.05);
        const double tz = std::tan(std::min(zenith, std::acos(0.05)));
        const double w = m_sky.RefractionB() * tz * tz;
        const double refraction = (m_sky.RefractionA() + w) * tz / (1 + (m_sky.RefractionA() + 3 * w) / (cosZ * cosZ));
        zenith = observedZenith + refraction;
    }
    return 90 - zenith / kDeg;
}

const DarkNight::Step& DarkNight::Nearest(double jd) const
{
    // Steps are evenly spaced from m_dark.from, so 12 minutes in gives 2.4 and step 2. The steps
    // must not be empty, or size() - 1 would wrap round.
    const size_t index = static_cast<size_t>(std::lround((jd - m_dark.from) / kStep));
    return m_steps[std::min(index, m_steps.size() - 1)];
}

StarWindow DarkNight::Window(const StarPosition& position, double minAltitude) const
{
    StarWindow star;
    if (m_steps.empty())
        return star;
    const ApparentPlace place = m_sky.Apparent(position);
    // sin(altitude) = a + b cos(hour angle), the hour angle being the local
    // rotation less the star's intermediate right ascension.
    const double a = m_sky.SinLatitude() * std::sin(place.di);
    const double b = m_sky.CosLatitude() * std::cos(place.di);
    // Expanding cos(rotation - ri) leaves only products with the stored cosines and sines for each
    // step.
    const double bc = b * std::cos(place.ri), bs = b * std::sin(place.ri);
    const double threshold = std::sin(GeometricAltitude(minAltitude) * kDeg);
    if (a + b < threshold)
        return star;  // never so high
    auto height = [&](const Step& s) { return a + bc * s.cosRotation + bs * s.sinRotation - threshold; };

    // The longest run of steps above, with the heights on both sides of its ends.
    size_t bestFirst = 0, bestLast = 0, runFirst = 0;
    bool found = false, inRun = false;
    for (size_t k = 0; k < m_steps.size(); ++k)
    {
        const bool above = height(m_steps[k]) >= 0;
        if (above && !inRun)
            runFirst = k;
        inRun = above;
        // A run of one step has length 0, so `found` is needed to accept the first; of equally
        // long runs the earlier stays.
        if (above && (!found || k - runFirst > bestLast - bestFirst))
        {
            bestFirst = runFirst;
            bestLast = k;
            found = true;
        }
    }
    if (!found)
        return star;
    // The crossing between two steps, where the height, nearly straight over
    // five minutes, passes zero.
    auto crossing = [&](const Step& s0, const Step& s1) {
        // One height is negative and the other is not, so the divisor cannot be zero. Heights
        // -0.01 and 0.03 put the crossing a quarter of the way from s0 to s1.
        const double h0 = height(s0), h1 = height(s1);
        return s0.jd + (s1.jd - s0.jd) * h0 / (h0 - h1);
    };
    star.window.from = bestFirst == 0 ? m_dark.from : crossing(m_steps[bestFirst - 1], m_steps[bestFirst]);
    star.window.to = bestLast + 1 == m_steps.size() ? m_dark.to : crossing(m_steps[bestLast], m_steps[bestLast + 1]);
    const double middle = star.window.Middle();
    star.altitude = m_sky.Altitude(place, middle);
    const MoonView& moon = Nearest(middle).moon;
    star.moonDistance = Separation(moon.direction, CatalogueDirection(position));
    star.moonIlluminated = moon.illuminated;
    star.moonWaxing = moon.waxing;
    return star;
}

double DarkNight::HeliocentricCorrection(const StarPosition& position) const
{
    return LightTimeAlong(m_earth, CatalogueDirection(position));
}

std::vector<double> MinimaIn(const StarPosition& position, double epoch, double period, const Interval& interval)
{
    if (interval.Empty())
        return {};
    return MinimaIn(epoch, period, interval, HeliocentricCorrection(CatalogueDirection(position), interval.Middle()));
}

std::vector<double> MinimaIn(double epoch, double period, const Interval& interval, double correction)
{
    std::vector<double> minima;
    if (period <= 0 || epoch <= 0 || interval.Empty())
        return minima;
    // The elements count in heliocentric time, so the interval is shifted by the correction and
    // each minimum shifted back. With epoch 2450000, period 2, correction 0.005 and the interval
    // 2450010.5 to 2450014.5, n runs from 6 to 7 and gives 2450011.995 and 2450013.995.
    const double first = std::ceil((interval.from + correction - epoch) / period);
    const double last = std::floor((interval.to + correction - epoch) / period);
    for (double n = first; n <= last; ++n)
        minima.push_back(epoch + n * period - correction);
    return minima;
}
