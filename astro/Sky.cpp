// The sky over a station from ERFA.
#include "astro/Sky.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace
{
const double kDeg = ERFA_DD2R;

// Terrestrial Time of a UTC Julian Date (the leap seconds of ERFA's table;
// a date past its end keeps the last count). Before 1960, which the table
// does not reach, TT is taken 32.184 s ahead: a minute is nothing to the
// Moon's phase the status line shows for an old date.
double TT(double jd)
{
    double tai1 = jd, tai2 = 0, tt1, tt2;
    if (eraUtctai(jd, 0, &tai1, &tai2) < 0)
    {
        tai1 = jd;
        tai2 = 0;
    }
    eraTaitt(tai1, tai2, &tt1, &tt2);
    return tt1 + tt2;
}

// The astrometry of the station at `jd`; UT1 is taken as UTC (under a second).
eraASTROM StationAstrometry(const Station& station, double jd, double pressure, double* eo)
{
    eraASTROM astrom;
    eraApco13(jd, 0, 0, station.longitude * kDeg, station.latitude * kDeg, station.height, 0, 0, pressure,
              kStandardTemperature, kStandardHumidity, kStandardWavelength, &astrom, eo);
    return astrom;
}

double Dot(const double a[3], const double b[3])
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}
} // namespace

double Separation(const Direction& a, const Direction& b)
{
    return eraSepp(const_cast<double*>(a.v), const_cast<double*>(b.v)) / kDeg;
}

Direction CatalogueDirection(const StarPosition& position)
{
    Direction d;
    eraS2c(position.ra * kDeg, position.dec * kDeg, d.v);
    return d;
}

double StandardPressure(double height)
{
    return 1013.25 * std::exp(-height / 8150);
}

double HeliocentricCorrection(const Direction& star, double jd)
{
    double helio[2][3], bary[2][3];
    eraEpv00(TT(jd), 0, helio, bary);
    return LightTimeAlong(helio[0], star);
}

double LightTimeAlong(const double earth[3], const Direction& star)
{
    return Dot(earth, star.v) * ERFA_AULT / ERFA_DAYSEC;
}

double SunAltitude(const Station& station, double jd)
{
    double helio[2][3], bary[2][3];
    eraEpv00(TT(jd), 0, helio, bary);
    // The Sun seen from the Earth's centre; its light time (8 minutes of
    // the Earth's motion, 20") is the aberration the transformation adds.
    const double sun[3] = {-helio[0][0], -helio[0][1], -helio[0][2]};
    double ra, dec, aob, zob, hob, dob, rob, eo;
    eraC2s(const_cast<double*>(sun), &ra, &dec);
    eraAtco13(ra, dec, 0, 0, 0, 0, jd, 0, 0, station.longitude * kDeg, station.latitude * kDeg, station.height,
              0, 0, 0, 0, 0, 0, &aob, &zob, &hob, &dob, &rob, &eo);
    return 90 - zob / kDeg;
}

namespace
{
// The lit fraction from the geocentric Moon and the heliocentric Earth.
double Illuminated(const double moon[2][3], const double helio[2][3], bool& waxing)
{
    // The phase angle at the Moon, between the Sun and the Earth.
    const double toSun[3] = {-helio[0][0] - moon[0][0], -helio[0][1] - moon[0][1], -helio[0][2] - moon[0][2]};
    const double toEarth[3] = {-moon[0][0], -moon[0][1], -moon[0][2]};
    const double cosPhase = Dot(toSun, toEarth) / std::sqrt(Dot(toSun, toSun) * Dot(toEarth, toEarth));
    // Waxing while the Moon runs ahead of the Sun: its motion points away from the Sun.
    waxing = Dot(moon[1], toSun) < 0;
    return (1 + cosPhase) / 2;
}
} // namespace

double MoonIlluminated(double jd, bool& waxing)
{
    const double tt = TT(jd);
    double moon[2][3], helio[2][3], bary[2][3];
    eraMoon98(tt, 0, moon);
    eraEpv00(tt, 0, helio, bary);
    return Illuminated(moon, helio, waxing);
}

MoonView MoonAt(const Station& station, double jd)
{
    const double tt = TT(jd);
    double moon[2][3], helio[2][3], bary[2][3], eo;
    eraMoon98(tt, 0, moon);
    eraEpv00(tt, 0, helio, bary);
    const eraASTROM astrom = StationAstrometry(station, jd, 0, &eo);
    // From the station: the Moon's geocentric place less the station's
    // geocentric place (about a degree of parallax).
    double topo[3];
    for (int i = 0; i < 3; ++i)
        topo[i] = moon[0][i] - (astrom.eb[i] - bary[0][i]);

    MoonView view;
    double length;
    eraPn(topo, &length, view.direction.v);
    view.illuminated = Illuminated(moon, helio, view.waxing);
    return view;
}

SkyFrame::SkyFrame(const Station& station, double jd)
{
    double eo;
    m_astrom = StationAstrometry(station, jd, StandardPressure(station.height), &eo);
}

ApparentPlace SkyFrame::Apparent(const StarPosition& position) const
{
    ApparentPlace place;
    eraAtciq(position.ra * kDeg, position.dec * kDeg, 0, 0, 0, 0, const_cast<eraASTROM*>(&m_astrom), &place.ri,
             &place.di);
    return place;
}

double SkyFrame::Altitude(const ApparentPlace& place, double jd) const
{
    eraASTROM astrom = m_astrom;
    eraAper13(jd, 0, &astrom);
    double aob, zob, hob, dob, rob;
    eraAtioq(place.ri, place.di, &astrom, &aob, &zob, &hob, &dob, &rob);
    return 90 - zob / kDeg;
}

void SkyFrame::EarthHeliocentric(double earth[3]) const
{
    // The astrometry keeps the Sun-to-observer direction and distance.
    for (int i = 0; i < 3; ++i)
        earth[i] = m_astrom.eh[i] * m_astrom.em;
}

double SkyFrame::LocalRotation(double jd) const
{
    return eraAnp(eraEra00(jd, 0) + m_astrom.along);
}
