// The reader of RIBAL 4.2 raw files: fixed columns at other places than the AAVSO ones.
#pragma once

#include "import/OldAAVSOObservationParser.h"

class RibalRawObservationParse : public OldAAVSOObservationParser
{
public:
    RibalRawObservationParse();
};
