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
        wxSQLite3Database& db = GetDatabase();
        if (!db.GetAutoCommit())
            return false;
        db.SetBusyTimeout(0);
        bool busy = false;
        try
        {
            db.ExecuteUpdate("begin immediate");
            db.Rollback();
        }
        catch (const wxSQLite3Exception& e)
        {
            busy = e.GetErrorCode() == SqliteBusy;
        }
        db.SetBusyTimeout(DatabaseBusyMilliseconds);
        return busy;
    }
    catch (const wxSQLite3Exception&)
    {
        return false;
    }
}
