// The lookup of an observation stored already: the same one typed or imported again.
#pragma once

#include "db/Observation.h"

#include <wx/wxsqlite3.h>

#include <utility>

// Prepared once and asked for many records (an import asks for every line).
// A database failure raises wxSQLite3Exception.
class DuplicateLookup
{
public:
    explicit DuplicateLookup(wxSQLite3Database& db);

    // The id of a stored observation of the same observer (an empty one: the
    // current observer), star and band whose JD is the record's to within half
    // a unit of the fourth decimal, else -1. The nearest one wins.
    int Find(const Observation& observation);

    // The JDs, both ends excluded, that a stored observation must lie between
    // to be the record's duplicate.
    static std::pair<double, double> Window(const Observation& observation);

private:
    wxSQLite3Statement m_find;
};
