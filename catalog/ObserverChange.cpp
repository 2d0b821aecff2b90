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
    // An observer that came by another way than Add (settings from another
    // machine, an import, an older release) gets the naked eye too, so that
    // visual estimates always have an instrument.
    if (!code.empty())
        VScopeDb::Get().EnsureNakedEye(code);
    result.warning = VScopeDb::Get().LoadReach(VConfig::Get().Read(cfg::AutoScope), code);
    result.changed = true;
    return result;
}
