// The observation table: storing, counting and querying observations.
#pragma once

#include "app/Singleton.h"
#include "astro/wxAstroTime.h"
#include "db/Observation.h"
#include "db/ObservationList.h"

#include <vector>

// The only code that reads or writes the `observation` table. Results follow
// db/Database.h: modifying operations return the changed rows (Insert: the new
// id) or -1, lookups -1, false or a record with id -1. An empty observer
// argument, and a record with an empty observer, mean the current observer.
class ObservationDb : public Singleton<ObservationDb>
{
    friend class Singleton<ObservationDb>;

public:
    // max(id) + 1, 1 for an empty table, -1 on failure.
    int NextId();
    // Stores a new observation: the record gets its id (and the current
    // observer when it has none), and its scope's reach learns the magnitude.
    // The new id, or -1.
    int Insert(Observation& observation);
    // Stores all records in one transaction with consecutive new ids; the
    // instruments' reach is not told. The id of the last, or -1 when the
    // array is empty or nothing was stored.
    int InsertMany(std::vector<Observation>& observations);
    // Every column but id, observer and type, of the row with the record's id.
    int Update(const Observation& observation);
    int Delete(const Observation& observation);
    int DeleteObserver(const wxString& code);
    // Gives the observations of `oldCode` to `newCode` (which may not be empty).
    int ChangeObserver(const wxString& oldCode, const wxString& newCode);

    // The row with that id; a new record with id -1 when there is none.
    Observation GetById(int id);
    // The number of the observer's observations, -1 on failure.
    int Count(const wxString& observer = wxEmptyString);
    // The number of the observer's observations made with the instrument as
    // scope or as imager, -1 on failure.
    int CountWithInstrument(int instrument, const wxString& observer = wxEmptyString);
    // The id of a stored observation of the same observer, star and band whose
    // JD is the record's to within half a unit of the fourth decimal (the same
    // observation typed again), else -1. The nearest one wins.
    int FindDuplicate(const Observation& observation);
    // Among the observed stars whose name begins with `text` (case-insensitive
    // for ASCII letters), the one observed last: its name is written into
    // `text` and 0 returned; -1 and `text` untouched when there is none.
    int LastStarNameLike(wxString& text);
    // Noon before the observer's latest observation (JD - 0.5): the evening
    // of its night. The present moment when there is none.
    wxAstroTime LastObservationTime(const wxString& observer = wxEmptyString);

    // The interval [from, to) of a DateCategory: for the calendar categories
    // around now, or around `jd` for DATE_MONTH_OF_JD and DATE_NIGHT_OF_JD;
    // DATE_LAST_NIGHT and DATE_ALL from the observer's observations. False,
    // and nothing set, for an unknown category.
    bool GetDateInterval(int category, double jd, double& from, double& to, const wxString& observer = wxEmptyString);
    // The observer's observations with from <= jd < to (to 0: no upper end)
    // whose star meets the star condition (db/StarCondition.h), each with
    // its star's display fields, sorted by `sortKey` ascending.
    ObservationList Query(double from, double to, const wxString& starCondition, int sortKey = SORT_BY_ID,
                          const wxString& observer = wxEmptyString);
    // All the observer's observations of the star with exactly that name.
    ObservationList ByStarName(const wxString& name, const wxString& observer = wxEmptyString);

private:
    ObservationDb() = default;

    // The status of every stored observation, asked for by the status-filtered queries.
    int m_status = 0;
};
