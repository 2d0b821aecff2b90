// Storing observations one at a time inside a transaction the caller holds.
#pragma once

#include "db/Observation.h"

#include <wx/wxsqlite3.h>

// Binds every column of the record to ?1 to ?26 in table order.
void BindObservation(wxSQLite3Statement& st, const Observation& observation);

// Prepares the insert once; each Add stores one record under the next id.
// Meant for the inside of a transaction: a failure throws wxSQLite3Exception
// for the caller to roll back.
class ObservationBatch
{
public:
    explicit ObservationBatch(wxSQLite3Database& db);

    // The record gets the next id (and the current observer when it has none);
    // returns that id.
    int Add(Observation& observation);

private:
    wxSQLite3Statement m_insert;
    int m_nextId;
};
