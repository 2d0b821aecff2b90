// Making an observer the current one: the code, its setting and its instruments.
#include "catalog/ObserverChange.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/VScopeDb.h"

ObserverChange ChangeObserver(const wxString& code, bool force)
{
    ObserverChange result;
    if (code == GetCurrentObserver() && !force)
        return result;
    SetCurrentObserver(code);
    VConfig::Get().Write(cfg::LastUser, code);
    result.warning = VScopeDb::Get().LoadReach(VConfig::Get().Read(cfg::AutoScope), code);
    result.changed = true;
    return result;
}
