// The stardata table: charts and comparison stars remembered per star.
#pragma once

#include "app/Singleton.h"
#include "db/VStarData.h"

#include <wx/wxsqlite3.h>

#include <vector>

// Owns the `stardata` table. The table has no key: the program keeps the
// triple (star, type, subtype) unique by looking before inserting, which is
// what Remember does. Results follow db/Database.h: modifying operations return
// the changed rows or -1. A NULL subtype (older data) counts as empty.
class VStarDataDb : public Singleton<VStarDataDb>
{
    friend class Singleton<VStarDataDb>;

public:
    // The table itself; Get(record) below is the lookup of one row.
    using Singleton<VStarDataDb>::Get;

    // Number of rows, 0 on failure.
    int Count();
    // Fills the record's value from the row of its triple: 1 when found, else
    // -1 and the record is untouched.
    int Get(VStarData& data);
    int Insert(const VStarData& data);
    // All records in one transaction: the result of the last insert, -1 for
    // an empty list or on failure (nothing is then stored).
    int InsertMany(const std::vector<VStarData>& data);
    // Sets the value of the row of the record's triple.
    int Update(const VStarData& data);
    int Delete(const VStarData& data);

    // Makes `value` the remembered datum of the triple: inserts it when new,
    // updates it when changed, deletes the row for an empty value. 0 when
    // nothing had to change, else the result of the change.
    int Remember(int star, int type, const wxString& subtype, const wxString& value);

private:
    VStarDataDb() = default;
};

// Remember for many triples inside a transaction the caller holds, with the
// statements prepared once (an import remembers a few data for each of tens
// of thousands of stars). A database failure raises wxSQLite3Exception.
class StarDataBatch
{
public:
    explicit StarDataBatch(wxSQLite3Database& db);

    // As VStarDataDb::Remember.
    void Remember(int star, int type, const wxString& subtype, const wxString& value);

private:
    wxSQLite3Statement m_get;
    wxSQLite3Statement m_insert;
    wxSQLite3Statement m_update;
    wxSQLite3Statement m_delete;
};
