// Fuzz target: the alias list reader (alias|name) and the normalising of both names.
#include "FuzzStarList.h"
#include "entry/NormalizeStarName.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::ReadStarList(data, size, [](const wxArrayString& fields) {
        for (const wxString& field : fields)
            IsStorableStarName(NormalizeStarName(field));
    });
    return 0;
}
