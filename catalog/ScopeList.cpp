// What the Instruments page does to the instrument table.
#include "catalog/ScopeList.h"

#include "db/ObservationDb.h"
#include "db/VScopeDb.h"

#include <wx/intl.h>

// Adds instruments, switches their status and decides how one may be removed, all through the
// table classes, where an id of -1 means that no record was found. CheckRemoval changes nothing
// itself; its caller acts on the answer.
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
    // Overwrites whatever status the caller's record had.
    scope.status = SCOPE_IN_USE;
    return VScopeDb::Get().Insert(scope) > 0 ? ScopeAddResult::Added : ScopeAddResult::Failed;
}

int SetScopeInUse(int id, bool inUse)
{
    VScope scope = VScopeDb::Get().GetById(id);
    // Without this test an empty record would be passed to Update.
    if (scope.id == -1)
        return -1;
    scope.status = inUse ? SCOPE_IN_USE : SCOPE_NOT_IN_USE;
    return VScopeDb::Get().Update(scope);
}

ScopeRemoval CheckRemoval(const VScope& scope, const wxString& observer)
{
    // Decided by name before counting, so the naked eye is refused even when no observation uses
    // it.
    if (IsNakedEye(scope.name))
        return ScopeRemoval::Refused;
    // A failed count keeps the instrument: deleting one that observations
    // name would leave them pointing at nothing.
    const int uses = ObservationDb::Get().CountWithInstrument(scope.id, observer);
    return uses == 0 ? ScopeRemoval::Delete : ScopeRemoval::Retire;
}

wxString ScopeChangeRefusedMessage()
{
    return _("The database refused the change, so the instrument list stays as it was. Check that the database "
             "folder can be reached and written to, and that the disk is not full.");
}
