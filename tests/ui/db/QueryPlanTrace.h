// The statements a connection runs, and the full table scans in their plans.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// Records the text of every statement the connection (a sqlite3* handle, as
// wxSQLite3Database::GetDatabaseHandle gives it) runs until destroyed, with
// the most virtual-machine steps one run of it took: a statement that visits
// every row of a table takes at least as many steps as the table has rows.
class StatementTrace
{
public:
    explicit StatementTrace(void* connection);
    ~StatementTrace();
    StatementTrace(const StatementTrace&) = delete;
    StatementTrace& operator=(const StatementTrace&) = delete;

    // Each statement's text and its most steps in one run.
    const std::map<std::string, int>& Statements() const { return m_steps; }

private:
    void* m_connection;
    std::map<std::string, int> m_steps;
};

// The lines of the statement's query plan that read a whole table or index
// ("SCAN ..."), except those of the tables named in `small`; empty when the
// plan finds its rows through an index only.
std::vector<std::string> FullScans(void* connection, const std::string& sql, const std::set<std::string>& small);
