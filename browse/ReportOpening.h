// What the browser's selection opens the report dialog on.
#pragma once

#include "browse/BrowserInterval.h"

#include <wx/string.h>

#include <optional>

// Durations of a report.
enum ReportDuration
{
    DURATION_NONE = -1,
    DURATION_MONTH = 0,
    DURATION_NIGHT = 1,
    DURATION_SPECIAL = 2
};

struct ReportOpening
{
    ReportDuration duration = DURATION_SPECIAL;
    int monthEntry = 1;  // DURATION_MONTH: 0 the current month, 1 the one before
    // The selection's interval and star condition, and its filter string,
    // which the report's observation filter starts from. The first choice of
    // a special report takes it without asking.
    BrowserInterval interval;
};

// The opening of a filter string: the last observation night is the nightly
// report, the current and the last month the monthly ones, any other filter
// a special report. None for an empty filter.
std::optional<ReportOpening> ReportOpeningOfFilter(const wxString& filter);
// The opening of an entry of the interval choice: a category with every
// type, the special filter, or the profile's filter.
std::optional<ReportOpening> ReportOpeningOfChoice(int choice, const wxString& specialFilter,
                                                   const wxString& choiceText);
