// What the Instruments page does to the instrument table.
#include "catalog/ScopeList.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"
#include "db/VScopeDb.h"

bool IsNakedEye(const wxString& name)
{
    return name == VScope::NakedEyeName();
}

ScopeAddResult AddScope(VScope& scope, const wxString& observer)
{
    if (VScopeDb::Get().FindByName(scope.name, false, observer).id != -1)
        return ScopeAddResult::Duplicate;
    if (!observer.empty())
        scope.observer = observer;
    scope.status = SCOPE_IN_USE;
    return VScopeDb::Get().Insert(scope) > 0 ? ScopeAddResult::Added : ScopeAddResult::Failed;
}

int SetScopeInUse(int id, bool inUse)
{
    VScope scope = VScopeDb::Get().GetById(id);
    if (scope.id == -1)
        return -1;
    scope.status = inUse ? SCOPE_IN_USE : SCOPE_NOT_IN_USE;
    return VScopeDb::Get().Update(scope);
}

int CountObservationsWith(int id, const wxString& observer)
{
    return static_cast<int>(
        db::ScalarOr("select count(*) from observation where observer=?1 and (scope=?2 or instrument=?2)",
                     [&](wxSQLite3Statement& st) {
                         st.Bind(1, ObserverOrCurrent(observer));
                         st.Bind(2, id);
                     },
                     -1));
}

ScopeRemoval CheckRemoval(const VScope& scope, const wxString& observer)
{
    if (IsNakedEye(scope.name))
        return ScopeRemoval::Refused;
    // A failed count keeps the instrument: deleting one that observations
    // name would leave them pointing at nothing.
    return CountObservationsWith(scope.id, observer) == 0 ? ScopeRemoval::Delete : ScopeRemoval::Retire;
}
