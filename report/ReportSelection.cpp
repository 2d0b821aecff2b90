// The interval and star condition of a special report, read from a filter string.
#include "report/ReportSelection.h"

#include "app/VConfig.h"
#include "browse/FilterRecord.h"
#include "db/ObservationDb.h"

#include <cstdlib>

namespace
{
// Splits off the next "|"-terminated field.
wxString Next(wxString& rest)
{
    // When no "|" is left, BeforeFirst gives the whole rest and AfterFirst an empty string, so
    // fields missing at the end read as empty.
    const wxString field = rest.BeforeFirst('|');
    rest = rest.AfterFirst('|');
    return field;
}

int Integer(const wxString& text)
{
    return std::atoi(text.utf8_str());
}
}  // namespace

// For "1|2450000|2450010|0|R CAR|" the interval is 2450000 to 2450010 and the condition "=R CAR".
// The fields are consumed strictly from left to right, so each needs its own statement.
bool ParseSpecialFilter(const wxString& filter, SpecialSelection& selection, const wxString& observer)
{
    if (filter.empty())
        return false;
    wxString rest = filter;
    SpecialSelection parsed;
    const int dateMode = Integer(Next(rest));
    if (dateMode == 1)
    {
        parsed.from = ParseNumber(Next(rest));
        parsed.to = ParseNumber(Next(rest));
    }
    else
    {
        const int category = Integer(Next(rest));
        ObservationDb::Get().GetDateInterval(category, 0, parsed.from, parsed.to, observer);
    }
    const wxString starModeText = Next(rest);
    const wxString value = Next(rest);
    // Integer reads empty text as 0, so without this test a filter lacking its star half would
    // become a name condition with no name.
    if (!starModeText.empty())
    {
        switch (Integer(starModeText))
        {
        case 0:
            parsed.starCondition = "=" + value;
            break;
        case 1:
            parsed.starCondition = TypeGroupCondition(Integer(value));
            break;
        case 2:
            parsed.starCondition = value;
            break;
        default:
            break;
        }
    }
    selection = parsed;
    return true;
}
