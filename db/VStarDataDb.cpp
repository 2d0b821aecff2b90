// The stardata table.
#include "db/VStarDataDb.h"

#include "db/Database.h"

namespace
{
// Older data may hold NULL where the program writes an empty subtype.
const char* const WhereTriple = " where id=?1 and type=?2 and ifnull(subtype,'')=?3";

// Parameters 1 to 3 mean the same in every statement here, so this serves the where clause and the
// insert alike.
void BindTriple(wxSQLite3Statement& st, const VStarData& data)
{
    st.Bind(1, data.star);
    st.Bind(2, data.type);
    st.Bind(3, data.subtype);
}

// The value is always ?4, even in the update, where it stands before the triple in the text.
void BindRow(wxSQLite3Statement& st, const VStarData& data)
{
    BindTriple(st, data);
    st.Bind(4, data.value);
}

const char* const InsertRow = "insert into stardata(id,type,subtype,value) values(?1,?2,?3,?4)";
}  // namespace

int VStarDataDb::Count()
{
    return static_cast<int>(db::ScalarOr("select count(*) from stardata", {}, 0));
}

int VStarDataDb::Get(VStarData& data)
{
    // A separate flag, since a row may hold an empty value and still count as found.
    bool found = false;
    wxString value;
    db::Query(
        wxString("select value from stardata") + WhereTriple + " limit 1",
        [&](wxSQLite3Statement& st) { BindTriple(st, data); },
        [&](wxSQLite3ResultSet& row) {
            found = true;
            value = row.GetAsString(0);
        });
    if (!found)
        return -1;
    data.value = value;
    return 1;
}

int VStarDataDb::Insert(const VStarData& data)
{
    return db::Modify(InsertRow, [&](wxSQLite3Statement& st) { BindRow(st, data); });
}

int VStarDataDb::InsertMany(const std::vector<VStarData>& data)
{
    if (data.empty())
        return -1;
    return db::InTransaction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(InsertRow);
        int last = -1;
        for (const VStarData& row : data)
        {
            st.Reset();
            BindRow(st, row);
            last = st.ExecuteUpdate();
            // Leaving with -1 gives up the whole transaction, including the rows already inserted.
            if (last <= 0)
                return -1;
        }
        return last;
    });
}

int VStarDataDb::Update(const VStarData& data)
{
    return db::Modify(wxString("update stardata set value=?4") + WhereTriple,
                      [&](wxSQLite3Statement& st) { BindRow(st, data); });
}

// The value plays no part in the match, and should a triple have several rows, all of them go and
// are counted.
int VStarDataDb::Delete(const VStarData& data)
{
    return db::Modify(wxString("delete from stardata") + WhereTriple,
                      [&](wxSQLite3Statement& st) { BindTriple(st, data); });
}

int VStarDataDb::Remember(int star, int type, const wxString& subtype, const wxString& value)
{
    VStarData stored(star, type, subtype);
    if (Get(stored) < 0)
        return value.empty() ? 0 : Insert(VStarData(star, type, subtype, value));
    // Tested before the comparison, so a row that already holds an empty value is deleted too.
    if (value.empty())
        return Delete(stored);
    if (value == stored.value)
        return 0;
    stored.value = value;
    return Update(stored);
}

StarDataBatch::StarDataBatch(wxSQLite3Database& db)
    : m_get(db.PrepareStatement(wxString("select value from stardata") + WhereTriple + " limit 1")),
      m_insert(db.PrepareStatement(InsertRow)),
      m_update(db.PrepareStatement(wxString("update stardata set value=?4") + WhereTriple)),
      m_delete(db.PrepareStatement(wxString("delete from stardata") + WhereTriple))
{
}

void StarDataBatch::Remember(int star, int type, const wxString& subtype, const wxString& value)
{
    VStarData data(star, type, subtype, value);
    m_get.Reset();
    BindTriple(m_get, data);
    bool found = false;
    wxString stored;
    {
        // The inner block ends the result set before the statement it reads from is reset.
        wxSQLite3ResultSet row = m_get.ExecuteQuery();
        found = row.NextRow();
        if (found)
            stored = row.GetAsString(0);
    }
    // The query stops after one row without running to its end; the reset closes it before the
    // same table is changed.
    m_get.Reset();
    // With a row, an equal value needs no write; without one, an empty value needs none.
    if (found ? value == stored : value.empty())
        return;
    // With "A" stored, "B" picks the update and "" the delete; with no row, "B" picks the insert.
    wxSQLite3Statement& change = !found ? m_insert : value.empty() ? m_delete : m_update;
    change.Reset();
    // The delete has no ?4, and binding a parameter the statement lacks is an error in SQLite.
    if (&change == &m_delete)
        BindTriple(change, data);
    else
        BindRow(change, data);
    change.ExecuteUpdate();
    change.Reset();
}
