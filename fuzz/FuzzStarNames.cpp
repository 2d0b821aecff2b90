// Fuzz target: the star-name rules (normalising a typed name, designations,
// constellations) on any text.
#include "FuzzSupport.h"
#include "db/StarNaming.h"
#include "entry/NormalizeStarName.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString text = fuzz::Text(data, size);
    const wxString name = NormalizeStarName(text);
    // A designation in the catalogue's spelling stays as it is.
    if (IsVariableDesignation(name))
        fuzz::Require(NormalizeStarName(name) == name);
    IsStorableStarName(name);
    IsVariableDesignation(text);
    IsVariableDesignation(name);
    IsConstellation(text.Left(3));
    return 0;
}
