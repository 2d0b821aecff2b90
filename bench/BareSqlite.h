// Thin owners of a SQLite connection and statement, for the bare C-API loops.
#pragma once

#include "bench/Fingerprint.h"

#include <string>
#include <string_view>

// Declared here rather than included: sqlite3.h and the toolkit's wxsqlite3.h
// cannot both be read by one source file.
struct sqlite3;
struct sqlite3_stmt;

// Every failure throws std::runtime_error with SQLite's message.
class BareDb
{
public:
    explicit BareDb(const std::string& path);
    ~BareDb();
    BareDb(const BareDb&) = delete;
    BareDb& operator=(const BareDb&) = delete;

    sqlite3* Handle() const { return m_db; }
    void Exec(const std::string& sql);
    // The integer in the first column of the first row; `missing` for no row or NULL.
    long long Scalar(const std::string& sql, long long missing = 0);
    // Adds every value of every row of the query, in its order, to the fingerprint.
    void AddRows(const char* sql, Fingerprint& fingerprint);

private:
    sqlite3* m_db = nullptr;
};

class BareStmt
{
public:
    BareStmt(BareDb& db, const char* sql);
    ~BareStmt();
    BareStmt(const BareStmt&) = delete;
    BareStmt& operator=(const BareStmt&) = delete;

    // True when a row is ready, false when the statement is done.
    bool Step();
    // Runs a statement that returns no rows and makes it ready again; the changed rows.
    int Run();
    void Reset();

    // Texts are bound without a copy: they must live until the statement runs.
    void Bind(int index, int value);
    void Bind(int index, double value);
    void Bind(int index, const std::string& value);
    void Bind(int index, std::string_view value);

    int Columns() const;
    bool IsNull(int column) const;
    int Int(int column) const;
    long long Int64(int column) const;
    double Double(int column) const;
    // NULL reads as an empty text.
    std::string Text(int column) const;

private:
    void Check(int code) const;

    sqlite3* m_db;
    sqlite3_stmt* m_st = nullptr;
};
