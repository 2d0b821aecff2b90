// Fuzz target: the reader NewAAVSOObservationParser on any bytes.
#include "FuzzParser.h"
#include "import/NewAAVSOObservationParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NewAAVSOObservationParser parser;
    fuzz::ParseFile(parser, data, size);
    return 0;
}
