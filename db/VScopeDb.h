// The instrument table and the reach of the current observer's telescopes ("Autoscope").
#pragma once

#include "app/Singleton.h"
#include "db/ReachWarning.h"
#include "db/VScope.h"

#include <wx/arrstr.h>

#include <vector>

// What one telescope has reached so far; magnitudes in tenths.
struct ScopeReach
{
    int id = -1;
    int faintest = -50;
    int brightest = 999;
    int estimate = 0;  // LimitingMagnitude, 0 for imagers
    int count = 0;     // observations made with it
};

// Which instruments List returns.
enum class ScopeFilter
{
    All,
    InUse  // status 1
};

// Owns the `instrument` table. Results follow db/Database.h: modifying
// operations return the changed rows or -1, lookups a record with id -1.
// An empty observer argument means the current observer.
//
// Besides the table it keeps the one in-memory cache of the program: the reach
// table of the current observer's instruments, rebuilt by LoadReach and kept
// up to date by Insert, Update, Delete, DeleteObserver and ReportMagnitude.
class VScopeDb : public Singleton<VScopeDb>
{
    friend class Singleton<VScopeDb>;

public:
    // max(id) + 1, 1 for an empty table, -1 on failure.
    int NextId();
    // Stores a new instrument; on success the record gets its id (and the
    // current observer when its observer is empty) and a reach entry.
    int Insert(VScope& scope);
    // Name, type, status, parameter and product of the row with the record's id.
    int Update(const VScope& scope);
    int Delete(const VScope& scope);
    int DeleteObserver(const wxString& code);
    int ChangeObserver(const wxString& oldCode, const wxString& newCode);

    VScope GetById(int id);
    // The observer's instrument with that name, or whose name begins with it
    // (the first in table order). When there is none: id -1, that observer,
    // the name empty, type 0, status 1.
    VScope FindByName(const wxString& name, bool prefix = false, const wxString& observer = wxEmptyString);
    // The observer's instruments in table order (the naked eye first).
    std::vector<VScope> List(ScopeFilter filter = ScopeFilter::All, const wxString& observer = wxEmptyString);
    // FindByName for the current observer with the record's name: copies the
    // found instrument into the record and returns its id, else -1 (record untouched).
    int FindId(VScope& scope, bool prefix = false);
    // Adds "n/e" for the observer unless it has it: 1 added, 0 present, -1 failure.
    int EnsureNakedEye(const wxString& observer = wxEmptyString);

    // Rebuilds the reach table from the observer's instruments (their
    // observations are counted in when the table is first used), and says
    // whether a telescope has a bad parameter; `autoScope` is the observer's
    // Autoscope choice, which picks the warning.
    ReachWarning LoadReach(bool autoScope, const wxString& observer = wxEmptyString);
    // An observation of `tenths` magnitude made with instrument `id` widens its
    // reach: 1 when the instrument has an entry, else 0. ObservationDb calls
    // this for every observation it stores, after storing it.
    int ReportMagnitude(int id, int tenths);
    // The in-use telescope to propose for a star of `tenths` magnitude: the one
    // that just reaches it, else the one reaching farthest, else "n/e".
    wxString SuggestScope(int tenths, const wxString& observer = wxEmptyString);
    const std::vector<ScopeReach>& GetReach();

    // Faintest magnitude reachable, in tenths, from the aperture (the number
    // before "/", or after "x" when there is no "/"): 60 - trunc(-50 log10(D/5)).
    // 0 when the parameter holds no usable aperture.
    static int LimitingMagnitude(const VScope& scope);
    // The translated names of the 12 type codes, indexed by code.
    static wxArrayString TypeNames();
    // CCD and DSLR cameras.
    static bool IsImager(int type) { return type == SCOPE_CCD || type == SCOPE_DSLR; }
    // Any type above 0 that is not an imager.
    static bool IsTelescope(int type) { return type > 0 && !IsImager(type); }

private:
    VScopeDb() = default;

    ScopeReach* FindReach(int id);
    void ForgetReach(const std::vector<int>& ids);
    // Adds what the observations of the reach table's instruments reached,
    // once after each LoadReach.
    void CountReach();

    std::vector<ScopeReach> m_reach;
    wxString m_reachObserver;
    bool m_reachCounted = true;
};
