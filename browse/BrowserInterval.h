// What the browser's interval choice selects: a JD interval and a star condition.
#pragma once

#include "browse/FilterRecord.h"

#include <wx/string.h>

// Entries of the interval choice: the six date categories, then
// "Special...", then one "* name" per profile.
enum BrowserChoice
{
    CHOICE_SPECIAL = 6,
    CHOICE_FIRST_PROFILE = 7
};

struct BrowserInterval
{
    double from = 0;
    double to = 0;
    wxString starCondition;
    // The filter string of the "Special..." entry or of the chosen profile.
    wxString specialFilter;

    // A date category: its interval and every star.
    void SelectCategory(int category);
    // A filter read from the dialog or a profile: its dates, or the interval
    // of its category, and its star condition.
    void Apply(const FilterRecord& filter);
    // A filter string: its interval and star condition, and it becomes the
    // special filter string; an empty one leaves everything as it was.
    // True when there was a filter.
    bool SelectFilter(const wxString& filter);
    // The profile of that name (the empty name: the last "Special..."
    // filter); a missing one leaves everything as it was. True when found.
    bool SelectProfile(const wxString& name);
};

// The profile name of a choice entry: its text without the leading "* ".
wxString ProfileNameOfChoice(const wxString& choiceText);
// The choice entry of a profile.
wxString ChoiceOfProfile(const wxString& name);
