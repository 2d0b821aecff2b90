// Tonight's list over the whole catalogue beside a bare loop of ERFA calls.
#pragma once

#include "bench/Comparison.h"

// PlanTonight for the 50,003 stars of the shipped elements (Budapest, the
// night of 2027-01-15, every type, 20 degrees), beside a bare loop that
// makes the same ERFA calls the plain way: each star's apparent place, then
// its observed altitude at every 5-minute step of the dark interval and at
// the middle of its window, and the Moon at the steps.
Comparison CompareTonight(int rounds);
