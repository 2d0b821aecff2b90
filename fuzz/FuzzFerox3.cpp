// Fuzz target: the reader Ferox3CumulativeObservationParser on any bytes.
#include "FuzzParser.h"
#include "import/Ferox3CumulativeObservationParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Ferox3CumulativeObservationParser parser;
    fuzz::ParseFile(parser, data, size);
    return 0;
}
