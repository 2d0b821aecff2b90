// One night at a station: the dark interval, when each star stands high
// enough while it is dark, and the minima of eclipsing stars.
#pragma once

#include "astro/Sky.h"

#include <vector>

// Julian Dates (UTC), from <= to; empty when from == to.
struct Interval
{
    double from = 0;
    double to = 0;
    bool Empty() const { return to <= from; }
    double Middle() const { return (from + to) / 2; }
};

// The night of a calendar date: from the station's local mean noon of that
// date to the next one, whatever the computer's time zone.
Interval NightOf(const Station& station, int year, int month, int day);

// The Sun's altitude that ends the twilight: nautical or astronomical.
enum class DarkLimit
{
    Nautical,     // -12 degrees
    Astronomical  // -18 degrees
};
double DarkLimitAltitude(DarkLimit limit);

// When the Sun stands below `sunAltitude` (degrees) within the night: from
// its setting below it to its rising above it, found at 5-minute steps and
// refined to a second. Empty when the Sun never gets so low.
Interval DarkInterval(const Station& station, const Interval& night, double sunAltitude);

// A star of tonight.
struct StarWindow
{
    Interval window;          // above the altitude while it is dark; empty when never
    double altitude = 0;      // degrees, at the middle of the window
    double moonDistance = 0;  // degrees, at the middle of the window
    double moonIlluminated = 0;
    bool moonWaxing = false;
};

// The dark interval of one night, with what every star shares computed once:
// the astrometry, the Earth's rotation and the Moon at 5-minute steps.
class DarkNight
{
public:
    static constexpr double kStep = 5.0 / 1440;  // days

    DarkNight(const Station& station, const Interval& dark);

    const Interval& Dark() const { return m_dark; }
    const SkyFrame& Sky() const { return m_sky; }

    // The longest stretch of the dark interval in which the star stands above
    // `minAltitude` (degrees, refraction included), its ends found at the steps
    // and refined between them.
    StarWindow Window(const StarPosition& position, double minAltitude) const;
    // HeliocentricCorrection at the middle of the dark, from the Earth's place computed once.
    double HeliocentricCorrection(const StarPosition& position) const;

private:
    struct Step
    {
        double jd;
        double cosRotation, sinRotation;  // of the local Earth rotation angle
        MoonView moon;
    };

    // The geometric altitude (degrees) whose refracted altitude is `observed`.
    double GeometricAltitude(double observed) const;
    const Step& Nearest(double jd) const;

    Station m_station;
    Interval m_dark;
    double m_earth[3] = {0, 0, 0};  // heliocentric, au, at the middle of the dark
    SkyFrame m_sky;
    std::vector<Step> m_steps;
};

// The times of minimum (JD, UTC) of an eclipsing star whose elements give
// the epoch of a primary minimum (a heliocentric JD) and the period, that fall
// in the interval, moved by the light time between the Sun and the Earth.
std::vector<double> MinimaIn(const StarPosition& position, double epoch, double period, const Interval& interval);
// The same with the star's heliocentric correction (HeliocentricCorrection) given.
std::vector<double> MinimaIn(double epoch, double period, const Interval& interval, double correction);
