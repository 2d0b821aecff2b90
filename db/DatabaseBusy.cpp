// Another program writing to tessel.db at the same time.
#include "db/DatabaseBusy.h"

#include "db/Database.h"

namespace
{
// SQLite's result code of a file another connection is writing to.
const int SqliteBusy = 5;
}  // namespace

bool IsDatabaseBusy()
{
    try
    {
        wxSQLite3Database probe;
        probe.Open(GetDatabaseFilePath(), wxEmptyString, WXSQLITE_OPEN_READWRITE);
        probe.SetBusyTimeout(0);
        try
        {
            probe.ExecuteUpdate("begin immediate");
            probe.Rollback();
        }
        catch (const wxSQLite3Exception& e)
        {
            return e.GetErrorCode() == SqliteBusy;
        }
    }
    catch (const wxSQLite3Exception&)
    {
    }
    return false;
}
