// Fuzz target: the reader OldAAVSOObservationParser on any bytes.
#include "FuzzParser.h"
#include "import/OldAAVSOObservationParser.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    OldAAVSOObservationParser parser;
    fuzz::ParseFile(parser, data, size);
    return 0;
}
