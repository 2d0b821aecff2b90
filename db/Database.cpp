// The shared connection to tessel.db, the prefs table and the table conventions.
#include "db/Database.h"

#include "app/VConfig.h"
#include "db/DatabaseBackup.h"
#include "db/Schema.h"

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <iterator>
#include <memory>

namespace
{
// How long a change waits for another program (a second Tessel, another
// user) that is writing to the same file before it fails as busy.
const int BusyMilliseconds = 5000;

std::unique_ptr<wxSQLite3Database>& Connection()
{
    static std::unique_ptr<wxSQLite3Database> connection;
    return connection;
}

// The default folder is made on first use; a folder the user chose is
// never made here, so a missing drive cannot leave a new, empty log elsewhere.
void EnsureDefaultFolder()
{
    if (!VConfig::Get().Read(cfg::DataPath).empty())
        return;
    const wxString folder = VConfig::Get().GetPath(PATH_DATABASE, wxEmptyString);
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, 0700, wxPATH_MKDIR_FULL);
}

wxString& OpenedPath()
{
    static wxString path;
    return path;
}

void Open(wxSQLite3Database& db)
{
    EnsureDefaultFolder();
    db.Open(GetDatabaseFilePath(), wxEmptyString, WXSQLITE_OPEN_READWRITE | WXSQLITE_OPEN_CREATE);
    OpenedPath() = GetDatabaseFilePath();
    try
    {
        db.SetBusyTimeout(BusyMilliseconds);
        // A larger page cache (32 MiB) keeps big updates, such as a new
        // validation list, from spilling to disk in the middle of their transaction.
        db.ExecuteUpdate("PRAGMA cache_size=-32768");
        // A complete file is only read here: a write-protected one (a backup
        // on read-only media) still shows its log; only changes fail then.
        if (db.IsReadOnly())
        {
            if (!TablesExist(db))
                throw wxSQLite3Exception(WXSQLITE_ERROR, "read-only file without Tessel's tables");
        }
        else if (!SchemaIsComplete(db))
        {
            // An upgrade of a file that holds tables starts from a copy; a
            // new file has nothing to keep.
            if (db.ExecuteScalar("select count(*) from sqlite_master where type='table'") > 0)
            {
                DatabaseBackup backup(db, GetDatabaseFilePath());
                backup.SetReason(wxString::Format(_("before %s"), _("the upgrade of the database")));
                if (!backup.Make())
                    throw DatabaseBackupFailed(
                        DatabaseBackup::StoppedMessage(_("the upgrade of the database"), backup.Problem()));
            }
            CreateMissingTables(db);
        }
    }
    catch (const wxSQLite3Exception&)
    {
        // Not a database, or unreadable: leave the file alone and fail.
        db.Close();
        throw;
    }
}
}  // namespace

wxString GetDatabaseFileName()
{
    return "tessel.db";
}

wxString GetDatabaseFilePath()
{
    return VConfig::Get().GetPath(PATH_DATABASE, GetDatabaseFileName());
}

bool DatabaseExists()
{
    return wxFileExists(GetDatabaseFilePath());
}

wxSQLite3Database& GetDatabase()
{
    std::unique_ptr<wxSQLite3Database>& connection = Connection();
    if (!connection)
        connection = std::make_unique<wxSQLite3Database>();
    if (!connection->IsOpen())
        Open(*connection);
    return *connection;
}

bool IsDatabaseReadOnly()
{
    const std::unique_ptr<wxSQLite3Database>& connection = Connection();
    try
    {
        return connection && connection->IsOpen() && connection->IsReadOnly();
    }
    catch (const wxSQLite3Exception&)
    {
        return false;
    }
}

void CloseDatabase()
{
    std::unique_ptr<wxSQLite3Database>& connection = Connection();
    if (connection && connection->IsOpen())
        connection->Close();
    connection.reset();
}

wxString OpenedDatabasePath()
{
    return OpenedPath();
}

wxString GetPref(const wxString& id)
{
    wxString value;
    db::Query(
        "select value from prefs where id=?1", [&](wxSQLite3Statement& st) { st.Bind(1, id); },
        [&](wxSQLite3ResultSet& row) {
            if (value.empty())
                value = row.GetAsString(0);
        });
    return value;
}

int SetPref(const wxString& id, const wxString& value)
{
    // Looks for the row itself, not for a non-empty value, so that a key
    // stored empty is updated and never gets a second row.
    return db::InTransaction([&](wxSQLite3Database& db) {
        wxSQLite3Statement count = db.PrepareStatement("select count(*) from prefs where id=?1");
        count.Bind(1, id);
        const bool exists = count.ExecuteScalar() > 0;
        wxSQLite3Statement st = db.PrepareStatement(exists ? "update prefs set value=?2 where id=?1"
                                                           : "insert into prefs(id,value) values(?1,?2)");
        st.Bind(1, id);
        st.Bind(2, value);
        return st.ExecuteUpdate() > 0 ? 1 : -1;
    });
}

wxString GetDbVersion()
{
    return GetPref("db_version");
}

int SetDbVersion(const wxString& version)
{
    return SetPref("db_version", version);
}

namespace db
{
int InTransaction(const std::function<int(wxSQLite3Database&)>& work)
{
    wxSQLite3Database* db = nullptr;
    try
    {
        db = &GetDatabase();
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogDebug("database: %s", e.GetMessage());
        return -1;
    }
    // Inside a caller's transaction the work is part of it: an exception
    // reaches the caller, which rolls the whole back.
    if (!db->GetAutoCommit())
        return work(*db);
    try
    {
        // The write lock is taken at the start, where waiting for another
        // program is possible; taken in the middle, after a read, SQLite
        // would refuse at once rather than risk a deadlock.
        db->Begin(WXSQLITE_TRANSACTION_IMMEDIATE);
        const int result = work(*db);
        if (result < 0)
        {
            db->Rollback();
            return -1;
        }
        db->Commit();
        return result;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogDebug("database: %s", e.GetMessage());
        try
        {
            if (!db->GetAutoCommit())
                db->Rollback();
        }
        catch (const wxSQLite3Exception&)
        {
        }
        return -1;
    }
}

int Modify(const wxString& sql, const Binder& bind)
{
    return InTransaction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(sql);
        if (bind)
            bind(st);
        const int changed = st.ExecuteUpdate();
        return changed > 0 ? changed : -1;
    });
}

bool Query(const wxString& sql, const Binder& bind, const std::function<void(wxSQLite3ResultSet&)>& row)
{
    try
    {
        wxSQLite3Statement st = GetDatabase().PrepareStatement(sql);
        if (bind)
            bind(st);
        wxSQLite3ResultSet rows = st.ExecuteQuery();
        while (rows.NextRow())
            row(rows);
        return true;
    }
    catch (const wxSQLite3Exception& e)
    {
        wxLogDebug("database: %s", e.GetMessage());
        return false;
    }
}

long long ScalarOr(const wxString& sql, const Binder& bind, long long missing)
{
    long long value = missing;
    bool first = true;
    Query(sql, bind, [&](wxSQLite3ResultSet& row) {
        if (first && !row.IsNull(0))
            value = row.GetInt64(0).GetValue();
        first = false;
    });
    return value;
}

// ASCII is copied over as it is, without the general conversion and its
// buffer per call; other texts, and the NUL character, take wxSQLite3's own way.
void BindText(wxSQLite3Statement& st, int index, const wxString& text)
{
    thread_local std::string ascii;
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    ascii.resize(length);
    for (size_t i = 0; i < length; ++i)
    {
        const auto code = static_cast<unsigned long>(chars[i]);
        if (code == 0 || code >= 0x80)
        {
            st.Bind(index, text);
            return;
        }
        ascii[i] = static_cast<char>(code);
    }
    st.Bind(index, ascii.c_str());
}

wxString PrefixPattern(const wxString& text)
{
    wxString pattern;
    for (const wxUniChar c : text)
    {
        if (c == '\\' || c == '%' || c == '_')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

int NextId(const char* table)
{
    // The name is written into the statement, so only the tables with ids pass.
    static const char* const tables[] = {"observation", "star", "instrument"};
    const auto known = std::find_if(std::begin(tables), std::end(tables),
                                    [table](const char* name) { return std::strcmp(name, table) == 0; });
    if (known == std::end(tables))
        return -1;
    const size_t chosen = static_cast<size_t>(known - std::begin(tables));
    try
    {
        wxSQLite3ResultSet rows =
            GetDatabase().ExecuteQuery(wxString::Format("select max(id) from %s", tables[chosen]));
        if (!rows.NextRow() || rows.IsNull(0))
            return 1;
        return rows.GetInt(0) + 1;
    }
    catch (const wxSQLite3Exception&)
    {
        return -1;
    }
}
}  // namespace db
