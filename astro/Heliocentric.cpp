// Heliocentric Julian Dates, with the Earth's position from ERFA.
#include "astro/Heliocentric.h"

#include <erfa.h>
#include <erfam.h>

namespace
{
// The light-time of one astronomical unit, in days.
constexpr double AuLightDays = ERFA_AULT / ERFA_DAYSEC;

// The light-time (days) from the Earth to the Sun along the star's direction
// at the JD. The difference between UT and the ephemeris' TDB (about a minute)
// moves the Earth by some 2000 km, under a millisecond of light-time.
double LightTime(double jd, double raDegrees, double decDegrees)
{
    double heliocentric[2][3];
    double barycentric[2][3];
    eraEpv00(jd, 0, heliocentric, barycentric);
    double star[3];
    eraS2c(raDegrees * ERFA_DD2R, decDegrees * ERFA_DD2R, star);
    return eraPdp(heliocentric[0], star) * AuLightDays;
}
}  // namespace

double HeliocentricJd(double jd, double raDegrees, double decDegrees)
{
    return jd + LightTime(jd, raDegrees, decDegrees);
}

double JdOfHeliocentric(double hjd, double raDegrees, double decDegrees)
{
    // The light-time changes by under 0.1 s in 8 minutes: each step gains
    // some four digits.
    double jd = hjd;
    for (int step = 0; step < 3; ++step)
        jd = hjd - LightTime(jd, raDegrees, decDegrees);
    return jd;
}
