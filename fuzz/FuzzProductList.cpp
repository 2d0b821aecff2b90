// Fuzz target: the product list reader (maker|model|type|first|second) for every instrument type.
#include "FuzzSupport.h"
#include "catalog/Products.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    for (int type : {1, 2, 7, 10})
    {
        wxMemoryInputStream in(data, size);
        for (const ProductCategory& category : ReadProducts(in, type))
            for (const ProductItem& item : category.items)
                ChooseProduct(item.line, type);
    }
    return 0;
}
