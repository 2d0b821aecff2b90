// A star's place on the sky as catalogues give it.
#pragma once

// A star's J2000 (ICRS) position in degrees.
struct StarPosition
{
    double ra = 0;
    double dec = 0;
};
