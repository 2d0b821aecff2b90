// The eclipsing-variable format of KAPA/DUREN: field rules of its records.
#pragma once

#include <string>

// The UT moment "YYYYMMDDhhmmss".
std::string DurenMoment(double jd);
