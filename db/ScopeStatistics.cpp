// What the stored observations say about one instrument's reach.
#include "db/ScopeStatistics.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"

bool ScopeStatistics(int scope, const wxString& observer, int& count, int& minimum, int& maximum)
{
    bool found = false;
    db::Query(
        "select count(*),min(magnitude),max(magnitude) from observation where observer=?1 and scope=?2",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, ObserverOrCurrent(observer));
            st.Bind(2, scope);
        },
        [&](wxSQLite3ResultSet& row) {
            // The aggregate always gives a row; without observations it has no extremes.
            if (row.GetInt(0) == 0)
                return;
            found = true;
            count = row.GetInt(0);
            minimum = static_cast<int>(row.GetDouble(1) * 10);
            maximum = static_cast<int>(row.GetDouble(2) * 10 + 0.5);
        });
    return found;
}
