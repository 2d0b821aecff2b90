// The scope of imported observations.
#include "import/ImportScope.h"

#include "db/VScopeDb.h"
#include "import/ImportConfig.h"

VScope FindImportScope(const wxString& observer)
{
    VScopeDb& scopes = VScopeDb::Get();
    const wxString last = LastUsedScopeName(observer);
    if (!last.empty())
    {
        const VScope named = scopes.FindByName(last, false, observer);
        if (named.id != -1)
            return named;
    }
    for (const VScope& scope : scopes.List(ScopeFilter::InUse, observer))
        if (VScopeDb::IsTelescope(scope.type) && scope.status == 1)
            return scope;
    VScope none;
    none.observer = observer;
    return none;
}

bool StoreImportScope(VScope& scope, const wxString& observer)
{
    scope.observer = observer;
    scope.status = 0;
    return VScopeDb::Get().Insert(scope) > 0;
}
