// The SQLite connection and statement owners of the bare loops.
#include "bench/BareSqlite.h"

#include <sqlite3.h>

#include <stdexcept>

namespace
{
// The message must be read while the connection is still open, because SQLite keeps it there. A
// null handle means SQLite could not even allocate the connection.
[[noreturn]] void Fail(sqlite3* db, const std::string& what)
{
    throw std::runtime_error(what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

BareDb::BareDb(const std::string& path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
    {
        // SQLite usually hands back a handle even when opening fails. The text is copied before
        // the close frees it, and the close is done here because a constructor that throws never
        // gets its destructor run.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        throw std::runtime_error("cannot open " + path + ": " + message);
    }
}

BareDb::~BareDb()
{
    // Closing is refused while prepared statements remain, so each BareStmt must be destroyed
    // before its BareDb.
    sqlite3_close(m_db);
}

void BareDb::Exec(const std::string& sql)
{
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        Fail(m_db, sql);
}

long long BareDb::Scalar(const std::string& sql, long long missing)
{
    BareStmt st(*this, sql.c_str());
    if (!st.Step() || st.IsNull(0))
        return missing;
    return st.Int64(0);
}

BareStmt::BareStmt(BareDb& db, const char* sql) : m_db(db.Handle())
{
    // On failure SQLite leaves m_st null, so throwing from here leaks no statement.
    if (sqlite3_prepare_v2(m_db, sql, -1, &m_st, nullptr) != SQLITE_OK)
        Fail(m_db, sql);
}

BareStmt::~BareStmt()
{
    sqlite3_finalize(m_st);
}

bool BareStmt::Step()
{
    const int code = sqlite3_step(m_st);
    if (code == SQLITE_ROW)
        return true;
    // Anything but a row or a normal end throws, a busy or locked database included, so false
    // always means that the statement ran to its end.
    if (code != SQLITE_DONE)
        Fail(m_db, sqlite3_sql(m_st));
    return false;
}

int BareStmt::Run()
{
    Step();
    const int changed = sqlite3_changes(m_db);
    // A stepped statement refuses new bindings until it is reset. The reset keeps the old
    // bindings, so a loop needs to bind again only what changes.
    sqlite3_reset(m_st);
    return changed;
}

void BareStmt::Reset()
{
    sqlite3_reset(m_st);
}

void BareStmt::Bind(int index, int value)
{
    Check(sqlite3_bind_int(m_st, index, value));
}

void BareStmt::Bind(int index, double value)
{
    Check(sqlite3_bind_double(m_st, index, value));
}

void BareStmt::Bind(int index, const std::string& value)
{
    // Parameter indexes start at 1, while the column indexes of the readers below start at 0.
    Check(sqlite3_bind_text(m_st, index, value.data(), static_cast<int>(value.size()), SQLITE_STATIC));
}

void BareStmt::Bind(int index, std::string_view value)
{
    // An empty view may have no data, which SQLite would bind as NULL.
    Check(sqlite3_bind_text(m_st, index, value.empty() ? "" : value.data(), static_cast<int>(value.size()),
                            SQLITE_STATIC));
}

void BareDb::AddRows(const char* sql, Fingerprint& fingerprint)
{
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(m_db, sql, -1, &st, nullptr) != SQLITE_OK)
        Fail(m_db, sql);
    int code;
    while ((code = sqlite3_step(st)) == SQLITE_ROW)
    {
        for (int column = 0; column < sqlite3_column_count(st); ++column)
        {
            // The switch goes by the type of each stored value, since one SQLite column can hold
            // different types from row to row.
            switch (sqlite3_column_type(st, column))
            {
            case SQLITE_INTEGER:
                fingerprint.Add(static_cast<long long>(sqlite3_column_int64(st, column)));
                break;
            case SQLITE_FLOAT:
                fingerprint.Add(sqlite3_column_double(st, column));
                break;
            case SQLITE_NULL:
                fingerprint.AddNull();
                break;
            default:
            {
                // Texts and blobs both go in as raw bytes. An empty blob comes back as a null
                // pointer, hence the "" fallback.
                const auto* bytes = static_cast<const char*>(sqlite3_column_blob(st, column));
                fingerprint.Add(std::string_view(bytes ? bytes : "", static_cast<size_t>(sqlite3_column_bytes(st, column))));
            }
            }
        }
        fingerprint.EndRow();
    }
    // Fail throws, so the statement is released first; code still holds the result of the last
    // step.
    sqlite3_finalize(st);
    if (code != SQLITE_DONE)
        Fail(m_db, sql);
}

int BareStmt::Columns() const
{
    return sqlite3_column_count(m_st);
}

bool BareStmt::IsNull(int column) const
{
    return sqlite3_column_type(m_st, column) == SQLITE_NULL;
}

int BareStmt::Int(int column) const
{
    return sqlite3_column_int(m_st, column);
}

long long BareStmt::Int64(int column) const
{
    return sqlite3_column_int64(m_st, column);
}

double BareStmt::Double(int column) const
{
    return sqlite3_column_double(m_st, column);
}

std::string BareStmt::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_st, column));
    // The byte count is asked for after the text, since fetching the text may convert the value
    // and change its length. Using it also keeps embedded zero bytes.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(m_st, column))) : std::string();
}

void BareStmt::Check(int code) const
{
    if (code != SQLITE_OK)
        Fail(m_db, "bind");
}
