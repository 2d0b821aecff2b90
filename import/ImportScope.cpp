// The scope of imported observations.
#include "import/ImportScope.h"

#include "db/VScopeDb.h"
#include "import/ImportConfig.h"

VScope FindImportScope(const wxString& observer)
{
    VScopeDb& scopes = VScopeDb::Get();
    // The entry dialog may have used the naked eye ("n/e") last: an
    // imported estimate is never given it without asking.
    const wxString last = LastUsedScopeName(observer);
    if (!last.empty())
    {
        const VScope named = scopes.FindByName(last, false, observer);
        if (named.id != -1 && VScopeDb::IsTelescope(named.type))
            return named;
    }
    for (const VScope& scope : scopes.List(ScopeFilter::InUse, observer))
        if (VScopeDb::IsTelescope(scope.type) && scope.status == 1)
            return scope;
    VScope none;
    none.observer = observer;
    return none;
}

int StoreImportScope(VScope& scope, const wxString& observer)
{
    VScopeDb& scopes = VScopeDb::Get();
    const VScope same = scopes.FindByName(scope.name, false, observer);
    if (same.id != -1 && !scope.name.empty())
    {
        scope = same;
        return 0;
    }
    scope.observer = observer;
    scope.status = 1;
    return scopes.Insert(scope) > 0 ? 1 : -1;
}
