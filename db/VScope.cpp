// The instrument record.
#include "db/VScope.h"

// Builds the record in memory only: its id stays -1 until VScopeDb::Insert stores it.
VScope VScope::NakedEye(const wxString& observer)
{
    VScope eye;
    eye.observer = observer;
    eye.name = NakedEyeName();
    eye.type = SCOPE_UNKNOWN;
    eye.status = SCOPE_IN_USE;
    eye.parameter = "1x8";
    return eye;
}
