// Reading RIBAL 4.2 raw files.
#include "import/RibalRawObservationParse.h"

// Replaces the column table the base constructor filled in, so that the inherited parsing reads
// another layout, one with the observer (60) ahead of the comparison stars (66).
RibalRawObservationParse::RibalRawObservationParse()
{
    m_columns = {{13, 10}, {30, 12}, {45, 6}, {51, 7}, {66, 12}, {77, 8}, {60, 5}, {85, 32}};
}
