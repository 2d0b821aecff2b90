// The statement trace, on the SQLite C API (sqlite3.h and wxsqlite3.h do not mix in one file).
#include "ui/db/QueryPlanTrace.h"

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>

namespace
{
// Called when a run of a statement ends.
int Record(unsigned, void* context, void* statement, void*)
{
    auto* st = static_cast<sqlite3_stmt*>(statement);
    if (const char* sql = sqlite3_sql(st))
    {
        int& most = (*static_cast<std::map<std::string, int>*>(context))[sql];
        most = std::max(most, sqlite3_stmt_status(st, SQLITE_STMTSTATUS_VM_STEP, 1));
    }
    return 0;
}

// "SCAN o", "SCAN observation USING INDEX ...": the table (or its alias) scanned.
std::string ScannedTable(const std::string& detail)
{
    const size_t from = 5;
    return detail.substr(from, detail.find(' ', from) - from);
}
}  // namespace

StatementTrace::StatementTrace(void* connection) : m_connection(connection)
{
    sqlite3_trace_v2(static_cast<sqlite3*>(m_connection), SQLITE_TRACE_PROFILE, Record, &m_steps);
}

StatementTrace::~StatementTrace()
{
    sqlite3_trace_v2(static_cast<sqlite3*>(m_connection), 0, nullptr, nullptr);
}

std::vector<std::string> FullScans(void* connection, const std::string& sql, const std::set<std::string>& small)
{
    sqlite3* db = static_cast<sqlite3*>(connection);
    sqlite3_stmt* plan = nullptr;
    if (sqlite3_prepare_v2(db, ("EXPLAIN QUERY PLAN " + sql).c_str(), -1, &plan, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    std::vector<std::string> scans;
    while (sqlite3_step(plan) == SQLITE_ROW)
    {
        const std::string detail = reinterpret_cast<const char*>(sqlite3_column_text(plan, 3));
        if (detail.compare(0, 5, "SCAN ") == 0 && detail != "SCAN CONSTANT ROW" &&
            small.count(ScannedTable(detail)) == 0)
            scans.push_back(detail);
    }
    sqlite3_finalize(plan);
    return scans;
}
