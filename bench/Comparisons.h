// The measured operations, each run by Tessel and by the bare loop.
#pragma once

#include "bench/BareLoops.h"
#include "bench/BenchData.h"
#include "bench/BenchWorld.h"
#include "bench/Comparison.h"
#include "db/Observation.h"

#include <functional>

// What every comparison needs: the world with its template database, the
// sizes, the settings of Tessel's connection and the number of rounds.
struct BenchContext
{
    BenchWorld& world;
    BenchSize size;
    SqliteSettings settings;
    int rounds = 3;
};

// An Observation record with the fields of the row (not its star's display fields).
Observation ToObservation(const ObsRow& row);

// Runs the rounds, Tessel first in even rounds and the bare loop first in the
// odd ones; each side is handed the round's number and returns its time.
void RunRounds(const BenchContext& context, Comparison& comparison, const std::function<Times(int)>& tessel,
               const std::function<Times(int)>& bare);

// VStarDb::UpdateFromValidationList with a list of size.listLines lines.
Comparison CompareValidationUpdate(const BenchContext& context);
// A first start: the shipped validation and alias lists into an empty database.
Comparison CompareFirstFill(const BenchContext& context);
// ObservationDb::Query of the "All observations" interval into an owned list.
Comparison CompareQueryAll(const BenchContext& context);
// ObservationDb::FindDuplicate for size.duplicateLookups records.
Comparison CompareFindDuplicate(const BenchContext& context);
// ObservationDb::InsertMany of size.inserts new observations.
Comparison CompareInsertMany(const BenchContext& context);
// The import of an AAVSO extended file of size.observations lines (FileImport),
// with the peak memory of the import.
Comparison CompareImport(const BenchContext& context);
