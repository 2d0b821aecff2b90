// The one connection to tessel.db, its schema, the prefs table, and the
// conventions every table access class follows.
#pragma once

#include <wx/string.h>
#include <wx/wxsqlite3.h>

#include <functional>

// "tessel.db".
wxString GetDatabaseFileName();
// The database folder (Directories/DataPath or the user's data folder) and the file name.
wxString GetDatabaseFilePath();
// True when tessel.db exists in the database folder.
bool DatabaseExists();

// The shared connection, opened (and created with its tables) on first use.
// Throws wxSQLite3Exception when the file cannot be opened or is no database;
// the next call tries again. A file that is no database is never overwritten.
wxSQLite3Database& GetDatabase();
// True when the open connection can only read (a write-protected file):
// every change then fails, and the tables say so by their -1.
bool IsDatabaseReadOnly();
// Closes the connection; the next GetDatabase opens the file in the folder
// configured then.
void CloseDatabase();
// The file this program last opened the connection to (kept after
// CloseDatabase); empty when it opened none.
wxString OpenedDatabasePath();

// The text stored under `id` in prefs, or an empty text.
wxString GetPref(const wxString& id);
// Stores `value` under `id`: 1 on success, -1 on failure.
int SetPref(const wxString& id, const wxString& value);
wxString GetDbVersion();
int SetDbVersion(const wxString& version);

// Conventions of the table access classes, written once here.
//
// Results: a modifying operation returns the number of changed rows, or -1
// when no row changed or the database failed (its transaction then rolled
// back); a lookup that finds nothing returns -1 or false, or a record with
// id -1. Values from users, files or other records are always bound as
// parameters ("?1", "?2", ...), never pasted into the statement.
namespace db
{
using Binder = std::function<void(wxSQLite3Statement&)>;

// Prepare `sql`; begin a transaction; bind; execute; commit.
int Modify(const wxString& sql, const Binder& bind = {});

// Runs `work` between "begin transaction" and "commit transaction". `work`
// returns its result (changed rows, or -1); a database exception rolls back
// and gives -1, and so does a result below 0.
int InTransaction(const std::function<int(wxSQLite3Database&)>& work);

// Runs the query and calls `row` for each row; false when the database failed.
bool Query(const wxString& sql, const Binder& bind, const std::function<void(wxSQLite3ResultSet&)>& row);

// The integer in the first column of the first row, or `missing` when there
// is no row, the value is NULL or the database failed.
long long ScalarOr(const wxString& sql, const Binder& bind, long long missing);

// The next identifier of a table: max(id) + 1, or 1 for an empty table;
// -1 when the database failed. `table` is one of the program's own names.
int NextId(const char* table);

// Binds the text as its UTF-8 bytes, as wxSQLite3Statement::Bind does; ASCII
// (nearly every text the program stores) without the general conversion.
void BindText(wxSQLite3Statement& st, int index, const wxString& text);

// Prefix searches: `text` as a LIKE pattern of every value that begins with
// it. Its own percent signs, underscores and backslashes stand for
// themselves, escaped with a backslash, so every prefix search reads
// "... like ?1 escape '\\'" (which still uses a case-blind index).
wxString PrefixPattern(const wxString& text);
}  // namespace db
