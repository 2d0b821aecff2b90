// The lookups and the merge of the star list updates, prepared once per update.
#pragma once

#include "db/VStar.h"

#include <wx/wxsqlite3.h>

// Statements reused for every line of a list, so that a line costs a few
// index lookups. Used inside the caller's transaction; a database failure
// raises wxSQLite3Exception.
class CatalogueStatements
{
public:
    explicit CatalogueStatements(wxSQLite3Database& db);

    // The first star in table order with exactly this name.
    VStar FindStar(const wxString& name);
    // The id of that star, -1 for none; reads nothing else of the row.
    int FindStarId(const wxString& name);
    // FindStar, else the star the alias of exactly this text names.
    VStar FindStarOrAlias(const wxString& name);
    VStar GetById(int id);

    // Moves the observations, star data and aliases of star `from` to star
    // `into` and deletes `from`. A datum `into` already has (same type and
    // subtype) keeps its own value. Returns the observations moved; a star is
    // never merged into itself (0, nothing done).
    int Merge(int from, int into);

private:
    VStar ReadOne(wxSQLite3Statement& st);
    int Run(wxSQLite3Statement& st, int into, int from);

    wxSQLite3Statement m_findStar;
    wxSQLite3Statement m_findStarId;
    wxSQLite3Statement m_findAlias;
    wxSQLite3Statement m_byId;
    wxSQLite3Statement m_moveObservations;
    wxSQLite3Statement m_dropSharedData;
    wxSQLite3Statement m_moveData;
    wxSQLite3Statement m_moveAliases;
    wxSQLite3Statement m_delete;
};
