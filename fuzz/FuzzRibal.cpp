// Fuzz target: the reader RibalRawObservationParse on any bytes.
#include "FuzzParser.h"
#include "import/RibalRawObservationParse.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    RibalRawObservationParse parser;
    fuzz::ParseFile(parser, data, size);
    return 0;
}
