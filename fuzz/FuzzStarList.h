// Reads the bytes as a star list and hands each line's fields to `line`.
#pragma once

#include "FuzzSupport.h"
#include "db/StarListReader.h"

namespace fuzz
{
template <class Line>
void ReadStarList(const uint8_t* data, size_t size, Line line)
{
    wxMemoryInputStream in(data, size);
    StarListReader reader(in);
    wxArrayString fields;
    while (reader.Next(fields))
    {
        reader.GetPercentage();
        line(fields);
    }
}
}  // namespace fuzz
