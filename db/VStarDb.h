// The star catalogue: the star and alias tables and the shipped star lists.
#pragma once

#include "app/Singleton.h"
#include "db/StarNaming.h"
#include "db/VStar.h"

#include <vector>

class BasePercentageReporter;
class wxSQLite3Database;
class wxInputStream;

// Bits of the flags of VStarDb::Find.
enum StarFindFlag
{
    FIND_PREFIX = 1,     // match every name that begins with the text (case-blind)
    FIND_ALIAS = 2,      // when no star has the name, look among the aliases
    FIND_ALIAS_TEXT = 4  // like FIND_ALIAS, but return the alias itself (id -1)
};

// Owns the `star` and `alias` tables. Results follow db/Database.h: modifying
// operations return the changed rows or -1, lookups a record with id -1.
//
// Nothing that refers to a star is ever left pointing at a deleted one: when
// the lists merge two stars, the observations, star data and aliases of the
// star that goes move to the star that stays, in the same transaction.
class VStarDb : public Singleton<VStarDb>
{
    friend class Singleton<VStarDb>;

public:
    // Number of stars; 0 on failure.
    int Count();
    // max(id) + 1, 1 for an empty table, -1 on failure.
    int NextId();
    // Stores a new star under the next id, which the record receives. An empty
    // source is stored as "U".
    int Insert(VStar& star);
    // The row of the star as it is, id included, in the caller's transaction
    // (an empty source stored as "U"); throws wxSQLite3Exception on failure.
    static int InsertRow(wxSQLite3Database& database, const VStar& star);
    // Name, designations, type and source of the row with the record's id.
    int Update(const VStar& star);
    // Update, and the star `from` merged into the record's star (its
    // observations, star data and aliases move there, then it is deleted), in
    // one transaction: a star renamed onto another one keeps its data. With
    // `from` equal to the record's id (or -1) this is Update.
    int Overwrite(const VStar& star, int from);
    // Deletes the star with the record's id together with its aliases and star
    // data; -1 (nothing deleted) while observations refer to it.
    int Delete(const VStar& star);

    VStar GetById(int id);
    // Every star ordered by `column` ("id", "name", "harvard", "auid", "type"
    // or "source"; anything else orders by id).
    std::vector<VStar> GetAll(const wxString& column, bool descending);

    // The first star (in table order) with this name, exactly; see
    // StarFindFlag for prefix and alias searches. An empty name finds nothing.
    VStar Find(const wxString& name, int flags = 0);
    // Find with the record's name: copies the star found into the record and
    // returns its id; -1 leaves the record untouched.
    int FindId(VStar& star, int flags = 0);

    // Applies the validation list (lines AUID|name|Harvard|type): listed stars
    // are confirmed, renamed from an alias or added and carry source "F";
    // stars of an older list that are no longer listed are removed unless
    // observations or star data refer to them (they become the user's); user
    // stars with untidy names (RCAR) are renamed or merged. `aliases` (lines
    // alias|name) finds listed stars stored under another name. Reports on
    // `progress`, logs its lines, and returns true when the list was applied
    // (false when the database failed and everything was rolled back).
    bool UpdateFromValidationList(wxInputStream& validation, wxInputStream* aliases,
                                  BasePercentageReporter& progress, const wxString& location = wxEmptyString);
    // Replaces the alias table from the alias list; a star stored under an
    // alias is merged into the listed star. A repeated alias keeps its first
    // line. True when applied, false when rolled back.
    bool UpdateAliases(wxInputStream& aliases, BasePercentageReporter& progress,
                       const wxString& location = wxEmptyString);

private:
    VStarDb() = default;
};
