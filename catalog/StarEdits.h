// What the star list and the star dialog store in the catalogue when the observer adds, changes or deletes a star.
#pragma once

#include "catalog/StarChecks.h"
#include "db/VStar.h"

// True for the stars the observer may change and delete: those typed in
// (source "U") and those an import made for a name the catalogue lacked
// ("I"), which the import asks the observer to complete. The others come
// from the validation list and can only be viewed.
bool IsUserStar(const VStar& star);

// The four fields of a star.
StarFields FieldsOf(const VStar& star);

// The source a star takes from the "Eclipsing programme" tick box: "E" when
// ticked; cleared, a star of the programme goes back to the observer's ("U";
// a validation-list update makes a listed star "F" again), any other star
// keeps its own.
wxString ProgrammeSource(const wxString& source, bool eclipsing);
// Puts a stored star into the eclipsing programme or takes it out; false when
// the star is missing or the write failed.
bool SetEclipsingProgramme(int id, bool eclipsing);

// Whether the observer may delete a star, in the order of the checks.
enum class StarDeleteCheck
{
    Ok,
    Missing,         // no such star (any more)
    NotUsers,        // it came from the validation list
    HasObservations  // observations refer to it
};
StarDeleteCheck CheckStarDelete(const VStar& star);

// A star the observer typed in.
struct StarAddition
{
    VStar star;            // the star stored, or the one found; id -1 when the insert failed
    bool existed = false;  // a star or an alias already bore the name: nothing was inserted
};
// Stores checked fields as a new star of source "U", unless a star (or an
// alias) already bears the name: a second star of one name could never be
// found again, so that star is the result instead.
StarAddition AddUserStar(const StarFields& fields);

// The star to store for a name the catalogue lacks: the fields of the star
// dialog when the observer closed it with OK (`entered`), else (Cancel) the
// name and type alone.
StarFields UnknownStarFields(const StarFields& dialog, bool entered);
// False for a star with neither a Harvard designation nor an AUID: storing
// such a star needs the observer's consent.
bool HasDesignation(const StarFields& fields);

// How the data the observer gave a stored star is written.
struct StarModification
{
    enum Kind
    {
        Unchanged,  // nothing to write
        Update,     // the star keeps its id (also when the new name is its own alias)
        Overwrite   // another star bears the new name: it takes the data and the edited star merges into it
    };
    Kind kind = Unchanged;
    VStar star;       // the new data (source "U") under the id that will hold it
    int edited = -1;  // the id of the edited star
    // Overwrite: the edited star's name, the name of the star it merges
    // into, and the observations that will move.
    wxString editedName;
    wxString otherName;
    int observations = 0;
};

// Compares checked fields with the stored star and looks the new name up
// (exact name, then alias).
StarModification PlanStarModification(const VStar& edited, const StarFields& fields);
// The question before an Overwrite, which cannot be undone: names both stars
// and the observations that will move. Translated.
wxString MergeQuestion(const StarModification& plan);
// Writes the plan; the id that holds the data, or -1 when the database
// failed (nothing changed then).
int ApplyStarModification(const StarModification& plan);
