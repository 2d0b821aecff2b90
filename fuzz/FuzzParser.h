// Feeds the bytes of an observation file, line by line, to a reader.
#pragma once

#include "FuzzSupport.h"
#include "import/ImportLineReader.h"
#include "import/ObservationParser.h"

namespace fuzz
{
// The line loop of the import without the database: every readable line
// goes to the reader as a header or a record, a good record is cleaned and
// printed as the program would print it.
inline void ParseFile(ObservationParser& parser, const uint8_t* data, size_t size)
{
    wxMemoryInputStream in(data, size);
    ImportLineReader reader(in);
    wxString line;
    wxString problem;
    while (reader.Next(line, problem))
    {
        reader.GetPercentage();
        if (!problem.empty() || line.empty())
            continue;
        if (!parser.IsDataLine(line))
        {
            parser.ParseHeader(line);
            continue;
        }
        if (parser.ParseData(line).empty())
        {
            parser.CleanPlaceholders();
            parser.FormatMagnitude();
        }
    }
}
}  // namespace fuzz
