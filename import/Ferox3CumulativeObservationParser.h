// The reader of Ferox 3 cumulative files: AAVSO visual records with "|" between the fields.
#pragma once

#include "import/NewAAVSOObservationParser.h"

class Ferox3CumulativeObservationParser : public NewAAVSOObservationParser
{
public:
    Ferox3CumulativeObservationParser();

    // "#Ferox Version 3..." is the file's first line; "#Cumulative ... By ABC"
    // names the observer; other header lines are ignored.
    wxString ParseHeader(const wxString& line) override;
};
