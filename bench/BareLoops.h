// The benchmark's operations written directly on the SQLite C API: the same
// statements on the same indexes, with rows kept in plain structs.
#pragma once

#include "bench/BareSqlite.h"
#include "bench/BenchData.h"

#include <string>
#include <vector>

// Binds the 26 values of an observation row to an insert into observation.
void BindObsRow(BareStmt& st, const ObsRow& o);

// The connection settings Tessel uses, given to the bare connection too so
// that both sides run with the same page cache.
struct SqliteSettings
{
    long long cacheSize = 0;
    long long foreignKeys = 0;

    void ApplyTo(BareDb& db) const;
};

// What the validation update did: the counters Tessel writes to its log.
struct ListCounts
{
    long updates = 0;
    long inserts = 0;
    long merged = 0;
    long moved = 0;
};

// Applies the validation list (with the alias list for renamed stars) as
// VStarDb::UpdateFromValidationList does: one transaction for the lines and
// the stars the list no longer names, one for the user's untidy names.
ListCounts BareValidationUpdate(BareDb& db, const std::string& validationPath, const std::string& aliasPath);

// A first start's catalogue, inserted as plainly as it can be: every star of
// the validation list under the next id with source 'F', then every alias
// of the alias list whose star is there, each in one transaction.
void BareFirstFill(BareDb& db, const std::string& validationPath, const std::string& aliasPath);

// The first and last JD of the observer's observations with status 0, from
// two probes along the (observer, jd) index; false when there is none.
bool BareJdRange(BareDb& db, const std::string& observer, double& first, double& last);

// The observer's observations of the whole interval of the "All observations"
// filter, each with its star's display fields, in id order; stars of the
// sources F, U and E only, as the empty star condition keeps.
std::vector<ObsRow> BareQueryAll(BareDb& db, const std::string& observer);

// The duplicate lookup for each probe; the ids found (-1 for none) go to the fingerprint.
void BareFindDuplicates(BareDb& db, const std::vector<ObsRow>& probes, Fingerprint& found);

// Stores the rows with consecutive new ids in one transaction; the last id.
int BareInsertMany(BareDb& db, std::vector<ObsRow>& rows);
