// What an observer has to do with the stars: their last estimates and their programme.
#pragma once

#include <wx/string.h>

#include <unordered_map>
#include <unordered_set>

// The observer's latest observation of a star.
struct LastEstimate
{
    double jd = 0;
    double magnitude = 0;
    int precision = 0;
    bool fainter = false;

    // "<12.3", "9.80": as the lists show magnitudes.
    wxString Text() const;
};

// An empty observer argument means the current observer.
// The latest observation of every star the observer has observed, by star id.
std::unordered_map<int, LastEstimate> LastEstimates(const wxString& observer = wxEmptyString);

// The stars on the observer's programme (kept in the star data table, one
// row per star and observer), by star id.
std::unordered_set<int> ProgrammeStars(const wxString& observer = wxEmptyString);
bool IsProgrammeStar(int star, const wxString& observer = wxEmptyString);
// Puts the star on the programme or takes it off: as VStarDataDb::Remember.
int SetProgrammeStar(int star, bool on, const wxString& observer = wxEmptyString);
// Gives the programme of `oldCode` to `newCode`, or deletes it when that is
// empty: the changed rows, -1 for none or on failure.
int MoveProgramme(const wxString& oldCode, const wxString& newCode);
