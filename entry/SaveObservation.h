// Storing a checked observation: a new one, one typed a second time, or one
// being modified.
#pragma once

#include "db/Observation.h"

#include <functional>

// What SaveObservation did.
enum class SaveResult
{
    Inserted,  // stored as a new observation
    Updated,   // the observation modified, or the duplicate the observer chose to overwrite
    Declined,  // the same observation was stored already and stays as it was
    Failed,    // nothing stored
    Busy       // nothing stored: another program is writing to the database
};

struct SaveOutcome
{
    SaveResult result = SaveResult::Failed;
    int id = -1;  // the observation stored, -1 when nothing was

    bool Stored() const { return result == SaveResult::Inserted || result == SaveResult::Updated; }
};

// Stores `record` over the observation `editedId`, or as a new one when that
// is -1. A new one that repeats a stored observation (the same star and band
// at the same JD) overwrites it only when `overwriteDuplicate` answers true.
// A stored observation leaves its star's defaults for the next one
// (RememberStarData with `withChart`).
SaveOutcome SaveObservation(Observation record, int editedId, bool withChart,
                            const std::function<bool()>& overwriteDuplicate);
