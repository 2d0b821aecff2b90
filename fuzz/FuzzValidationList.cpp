// Fuzz target: the validation list reader (AUID|name|Harvard|type) and the naming checks its names meet.
#include "FuzzStarList.h"
#include "db/StarNaming.h"
#include "entry/NormalizeStarName.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ReadStarList(data, size, [](const wxArrayString& fields) {
        if (fields.size() < 2)
            return;
        IsVariableDesignation(fields[1]);
        IsStorableStarName(NormalizeStarName(fields[1]));
        if (fields.size() > 3)
            fields[3].BeforeFirst(' ');
    });
    return 0;
}
