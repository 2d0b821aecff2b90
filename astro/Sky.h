// The sky over a station from ERFA, the IAU's standard routines: the Sun, the
// Moon and the stars' apparent places and altitudes.
#pragma once

#include "astro/StarPosition.h"

#include <erfa.h>

// A station on the Earth: degrees, east and north positive; metres.
struct Station
{
    double longitude = 0;
    double latitude = 0;
    double height = 0;
};

// A direction as a unit vector of the GCRS.
struct Direction
{
    double v[3] = {0, 0, 1};
};

// Angle between two directions, in degrees.
double Separation(const Direction& a, const Direction& b);
// The J2000 (ICRS) direction of a catalogue position.
Direction CatalogueDirection(const StarPosition& position);

// The heliocentric Julian Date of light from the star arriving at the Earth
// at `jd`, less `jd`: up to 8.3 minutes (in days) either way.
double HeliocentricCorrection(const Direction& star, double jd);
// The same from the Earth's heliocentric place (au).
double LightTimeAlong(const double earth[3], const Direction& star);

// The Sun's geometric altitude in degrees (no refraction: the twilight
// limits are defined so) at the Julian Date `jd` (UTC).
double SunAltitude(const Station& station, double jd);

// The Moon as the station sees it.
struct MoonView
{
    Direction direction;   // topocentric
    double illuminated = 0;  // fraction of the disc lit, 0 to 1
    bool waxing = false;
};
MoonView MoonAt(const Station& station, double jd);
// The fraction of the Moon's disc lit (0 to 1) seen from the Earth's centre
// at `jd` (UT), and whether it is waxing.
double MoonIlluminated(double jd, bool& waxing);

// A star's place in the celestial intermediate system, radians: what is left
// to do for an altitude is the Earth's rotation and the refraction.
struct ApparentPlace
{
    double ri = 0;
    double di = 0;
};

// The star-independent part of the astrometry of one station and moment,
// computed once so that each star costs only its own transformation. The
// apparent places it gives hold for a night (they move by far less than an
// arc second in a day); its altitudes follow the Earth's rotation to any moment.
class SkyFrame
{
public:
    SkyFrame(const Station& station, double jd);

    ApparentPlace Apparent(const StarPosition& position) const;
    // Altitude in degrees, refraction of a standard atmosphere included, at `jd` (UTC).
    double Altitude(const ApparentPlace& place, double jd) const;
    // The local Earth rotation angle (ERA plus longitude) in radians at `jd`.
    double LocalRotation(double jd) const;
    // The refraction constants: observed zenith distance z' = z - (A + B tan^2 z) tan z.
    double RefractionA() const { return m_astrom.refa; }
    double RefractionB() const { return m_astrom.refb; }
    // Of the geodetic latitude.
    // The Earth's heliocentric place (au) at the frame's moment.
    void EarthHeliocentric(double earth[3]) const;
    double SinLatitude() const { return m_astrom.sphi; }
    double CosLatitude() const { return m_astrom.cphi; }

private:
    eraASTROM m_astrom;
};

// The standard atmosphere's pressure (hPa) at a height (m), with which the
// altitudes above are refracted; temperature 10 C, humidity 0.5, 0.55 micron light.
double StandardPressure(double height);
inline constexpr double kStandardTemperature = 10;
inline constexpr double kStandardHumidity = 0.5;
inline constexpr double kStandardWavelength = 0.55;
