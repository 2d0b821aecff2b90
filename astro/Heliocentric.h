// Heliocentric Julian Dates: the moment the light of a star passes the Sun.
#pragma once

// The HJD of a JD (both UT) for a star at the J2000 position (degrees): the
// JD plus the light-time from the Earth to the Sun along the star's direction.
double HeliocentricJd(double jd, double raDegrees, double decDegrees);
// The JD of an HJD, the inverse of HeliocentricJd to well under a second.
double JdOfHeliocentric(double hjd, double raDegrees, double decDegrees);
