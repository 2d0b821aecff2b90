// Fuzz target: the product list reader (maker|model|type|first|second) for an instrument type.
#include "FuzzSupport.h"
#include "catalog/Products.h"
#include "db/VScope.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

// The first byte chooses the instrument type, the rest is the list: one
// reading per input keeps the inputs per second up, and every type is met.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const int types[] = {SCOPE_BINOCULARS, SCOPE_REFRACTOR, SCOPE_CCD, SCOPE_DSLR};
    const int type = types[data[0] % 4];
    wxMemoryInputStream in(data + 1, size - 1);
    for (const ProductCategory& category : ReadProducts(in, type))
        for (const ProductItem& item : category.items)
            ChooseProduct(item.line, type);
    return 0;
}
