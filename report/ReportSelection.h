// The interval and star condition of a special report, read from a filter string.
//
// The observation filter (wxObsFilter, VFilterProfile) reads filter strings
// too; until it is part of the program this small reader stands in for it,
// and the report dialog asks through report/ui/ReportSelectionChoice.h.
#pragma once

#include <wx/string.h>

struct SpecialSelection
{
    double from = 0;
    double to = 0;
    wxString starCondition;
};

// Reads "0|category|..." or "1|from|to|..." and the star half ("0|name|",
// "1|group|", "2|types|"). A date category becomes its interval for the
// observer. False, and nothing set, for an empty string.
bool ParseSpecialFilter(const wxString& filter, SpecialSelection& selection,
                        const wxString& observer = wxEmptyString);
