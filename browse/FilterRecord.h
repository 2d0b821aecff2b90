// What an observation filter says: a date half and a star half, and its text form.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// Date modes and star modes of a filter; -1 is "not yet set".
enum FilterDateMode
{
    FILTER_BY_CATEGORY = 0,
    FILTER_BETWEEN_DATES = 1
};

enum FilterStarMode
{
    FILTER_BY_NAME = 0,
    FILTER_BY_GROUP = 1,
    FILTER_BY_TYPES = 2
};

// The filter string is made of "|"-terminated fields, date half first:
//   "0|c|"             date category c (db/DateCategory.h)
//   "1|from|to|"       between two JDs, "." as decimal separator
//   "0|name|"          one star by name
//   "1|g|"             type group g
//   "2|EA;EW;|"        a type list
// "0|1|1|3|" is the current month, eruptive and cataclysmic variables.
struct FilterRecord
{
    int dateMode = -1;
    int dateCategory = -1;
    double fromJd = 0;
    double toJd = 0;  // exclusive
    int starMode = -1;
    wxString starName;
    int typeGroup = -1;
    // What the observation query applies (db/StarCondition.h); in the type
    // mode it is the type list itself.
    wxString starCondition;

    // The text form; a half whose mode is not set is left out.
    wxString Encode() const;
    // Reads a filter string into the record; an empty string changes nothing
    // and gives false. Numbers that are no numbers read as 0. The star
    // condition is derived from the star half.
    bool Parse(const wxString& filter);
    // What the filter dialog shows for halves not yet set: a date half not
    // by category shows the category "All observations", a star half not by
    // group the group "(all type)"; unset modes become by category and by group.
    void SetShowingDefaults();
    // The star condition of the star half: "=" + name, the group's
    // condition, or the type list.
    wxString BuildStarCondition() const;
};

// The type groups: labels (untranslated, "|"-terminated) and the star
// condition of each; an unknown group gives an empty condition.
extern const char* const TypeGroupLabels;
wxString TypeGroupCondition(int group);
enum
{
    TYPE_GROUP_COUNT = 5
};

// The date categories of the filter's choice (untranslated, "|"-terminated).
extern const char* const DateCategoryLabels;
