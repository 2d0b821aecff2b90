// What every fuzz target shares: the toolkit set up once.
#pragma once

#include <wx/init.h>
#include <wx/mstream.h>

#include <cstddef>
#include <cstdint>

namespace fuzz
{
inline void Initialize()
{
    static wxInitializer initializer;
}
}  // namespace fuzz
