// What the browser's selection opens the report dialog on.
#include "browse/ReportOpening.h"

#include "browse/BrowseSettings.h"
#include "db/DateCategory.h"

std::optional<ReportOpening> ReportOpeningOfFilter(const wxString& filter)
{
    FilterRecord record;
    if (!record.Parse(filter))
        return std::nullopt;
    ReportOpening opening;
    // The whole filter is kept even for a monthly or nightly report, so its other conditions are
    // not lost.
    opening.interval.SelectFilter(filter);
    // A filter with another date mode, or of another category, keeps the special duration that
    // ReportOpening starts with.
    if (record.dateMode == FILTER_BY_CATEGORY)
    {
        if (record.dateCategory == DATE_LAST_NIGHT)
            opening.duration = DURATION_NIGHT;
        else if (record.dateCategory == DATE_CURRENT_MONTH || record.dateCategory == DATE_LAST_MONTH)
        {
            opening.duration = DURATION_MONTH;
            opening.monthEntry = record.dateCategory == DATE_CURRENT_MONTH ? 0 : 1;
        }
    }
    return opening;
}

std::optional<ReportOpening> ReportOpeningOfChoice(int choice, const wxString& specialFilter,
                                                   const wxString& choiceText)
{
    // Entries below CHOICE_SPECIAL are used directly as date categories, so the two numberings
    // must agree. The record is encoded only to be parsed again, which sends all three kinds of
    // entry through ReportOpeningOfFilter.
    if (choice < CHOICE_SPECIAL)
    {
        FilterRecord category;
        category.dateMode = FILTER_BY_CATEGORY;
        category.dateCategory = choice;
        category.starMode = FILTER_BY_GROUP;
        category.typeGroup = 0;
        return ReportOpeningOfFilter(category.Encode());
    }
    if (choice == CHOICE_SPECIAL)
        return ReportOpeningOfFilter(specialFilter);
    // Any later entry is a profile, found by its text and not by its number.
    return ReportOpeningOfFilter(FilterProfiles::Read(ProfileNameOfChoice(choiceText)));
}
