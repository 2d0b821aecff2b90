// What the browser's interval choice selects.
#include "browse/BrowserInterval.h"

#include "browse/BrowseSettings.h"
#include "browse/VFilterProfile.h"
#include "db/ObservationDb.h"

// Keeps the JD interval and star condition that the browser's choice stands for. Categories set
// them directly, while filter strings and profiles go through SelectFilter, which parses the text
// and hands the record to Apply.
void BrowserInterval::SelectCategory(int category)
{
    starCondition.clear();
    ObservationDb::Get().GetDateInterval(category, 0, from, to);
}

void BrowserInterval::Apply(const FilterRecord& filter)
{
    if (filter.dateMode == FILTER_BETWEEN_DATES)
    {
        from = filter.fromJd;
        to = filter.toJd;
    }
    else
        ObservationDb::Get().GetDateInterval(filter.dateCategory, 0, from, to);
    starCondition = filter.starCondition;
}

bool BrowserInterval::SelectFilter(const wxString& filter)
{
    FilterRecord record;
    // Parsing into a local record keeps the current selection untouched when the filter is empty.
    if (!record.Parse(filter))
        return false;
    Apply(record);
    specialFilter = filter;
    return true;
}

bool BrowserInterval::SelectProfile(const wxString& name)
{
    return SelectFilter(VFilterProfile(name).GetFilter());
}

wxString ProfileNameOfChoice(const wxString& choiceText)
{
    wxString name = choiceText;
    // StartsWith changes the name only on a match, so text without the marker comes back whole.
    name.StartsWith("* ", &name);
    return name;
}

wxString ChoiceOfProfile(const wxString& name)
{
    return "* " + name;
}
