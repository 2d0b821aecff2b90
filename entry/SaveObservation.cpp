// Storing a checked observation.
#include "entry/SaveObservation.h"

#include "db/DatabaseBusy.h"
#include "db/ObservationDb.h"
#include "entry/ObservationForm.h"

SaveOutcome SaveObservation(Observation record, int editedId, bool withChart,
                            const std::function<bool()>& overwriteDuplicate)
{
    ObservationDb& table = ObservationDb::Get();
    SaveOutcome outcome;
    int changed;
    if (editedId != -1)
    {
        record.id = editedId;
        changed = table.Update(record);
        outcome.result = SaveResult::Updated;
    }
    else
    {
        const int duplicate = table.FindDuplicate(record);
        if (duplicate == -1)
        {
            changed = table.Insert(record);
            outcome.result = SaveResult::Inserted;
        }
        else if (overwriteDuplicate())
        {
            record.id = duplicate;
            changed = table.Update(record);
            outcome.result = SaveResult::Updated;
        }
        else
        {
            outcome.result = SaveResult::Declined;
            return outcome;
        }
    }
    // An update that changed no row found the observation gone.
    if (changed <= 0)
    {
        // Another program writing to the file is worth naming: waiting helps then.
        outcome.result = IsDatabaseBusy() ? SaveResult::Busy : SaveResult::Failed;
        return outcome;
    }
    outcome.id = record.id;
    RememberStarData(record, withChart);
    return outcome;
}
