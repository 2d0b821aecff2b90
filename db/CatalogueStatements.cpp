// Prepared lookups and the merge of two stars.
#include "db/CatalogueStatements.h"

#include "db/Database.h"

// Keeps the catalogue's lookups and the steps of a star merge as prepared statements, compiled
// once here and reused by each call. The lookups bind a name or id and pass through ReadOne or
// read a single id; Merge chains the update and delete statements through Run. A statement is
// reset before new values are bound, since SQLite refuses to bind to one that is still being
// stepped through. The statements belong to the connection passed in, which must stay open while
// they are used.
CatalogueStatements::CatalogueStatements(wxSQLite3Database& db)
    : m_findStar(db.PrepareStatement("select * from star where name=?1 order by rowid limit 1")),
      m_findStarId(db.PrepareStatement("select id from star where name=?1 order by rowid limit 1")),
      m_findAlias(db.PrepareStatement("select id from alias where alias=?1")),
      m_byId(db.PrepareStatement("select * from star where id=?1")),
      m_moveObservations(db.PrepareStatement("update observation set star=?1 where star=?2")),
      // The table keeps one row per (star, type, subtype).
      m_dropSharedData(db.PrepareStatement(
          "delete from stardata where id=?2 and exists (select 1 from stardata s where s.id=?1 "
          "and s.type=stardata.type and ifnull(s.subtype,'')=ifnull(stardata.subtype,''))")),
      m_moveData(db.PrepareStatement("update stardata set id=?1 where id=?2")),
      m_moveAliases(db.PrepareStatement("update alias set id=?1 where id=?2")),
      m_delete(db.PrepareStatement("delete from star where id=?1"))
{
}

VStar CatalogueStatements::ReadOne(wxSQLite3Statement& st)
{
    VStar star;
    {
        // The inner block ends the result set before the statement is reset, and the reset ends
        // the read. Without a row the default VStar is returned.
        wxSQLite3ResultSet row = st.ExecuteQuery();
        if (row.NextRow())
            star = ReadStar(row);
    }
    st.Reset();
    return star;
}

VStar CatalogueStatements::FindStar(const wxString& name)
{
    m_findStar.Reset();
    db::BindText(m_findStar, 1, name);
    return ReadOne(m_findStar);
}

int CatalogueStatements::FindStarId(const wxString& name)
{
    m_findStarId.Reset();
    db::BindText(m_findStarId, 1, name);
    // Stays -1 when no star has the name. With duplicate names the lowest rowid wins, as in
    // FindStar, so both lookups pick the same star.
    int id = -1;
    {
        wxSQLite3ResultSet row = m_findStarId.ExecuteQuery();
        if (row.NextRow())
            id = row.GetInt(0);
    }
    m_findStarId.Reset();
    return id;
}

VStar CatalogueStatements::FindStarOrAlias(const wxString& name)
{
    // A star's own name goes before an alias, so an alias equal to some star's name is not
    // consulted.
    VStar star = FindStar(name);
    if (star.Exists())
        return star;
    m_findAlias.Reset();
    m_findAlias.Bind(1, name);
    int id = -1;
    {
        wxSQLite3ResultSet row = m_findAlias.ExecuteQuery();
        if (row.NextRow())
            id = row.GetInt(0);
    }
    m_findAlias.Reset();
    return id == -1 ? VStar() : GetById(id);
}

VStar CatalogueStatements::GetById(int id)
{
    m_byId.Reset();
    m_byId.Bind(1, id);
    return ReadOne(m_byId);
}

// Slot 1 is the star that stays and slot 2 the one that goes, the reverse of Merge's parameters;
// each statement run through here must number its slots that way. Returns the number of rows
// changed.
int CatalogueStatements::Run(wxSQLite3Statement& st, int into, int from)
{
    st.Reset();
    st.Bind(1, into);
    st.Bind(2, from);
    return st.ExecuteUpdate();
}

// Moves all that belongs to `from` over to `into`, deletes `from` and returns the number of
// observations moved. Equal ids must be refused, or the last step would delete the star that
// should stay. No transaction is begun here, so a caller that needs all or nothing must hold one.
int CatalogueStatements::Merge(int from, int into)
{
    if (from == into || from == -1 || into == -1)
        return 0;
    const int moved = Run(m_moveObservations, into, from);
    // Has to precede the move, which would otherwise give one star two rows of the same kind.
    // Merging 5 into 9, a row of 5 whose type and subtype 9 already has is deleted, so 9's value
    // stays; a null subtype equals an empty one.
    Run(m_dropSharedData, into, from);
    Run(m_moveData, into, from);
    Run(m_moveAliases, into, from);
    // The star goes last, when its observations, data and aliases already carry the other id. This
    // statement has one slot, so it cannot go through Run.
    m_delete.Reset();
    m_delete.Bind(1, from);
    m_delete.ExecuteUpdate();
    return moved;
}
