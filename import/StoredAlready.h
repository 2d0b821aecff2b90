// Whether a record read from a file is an observation the log holds already.
#pragma once

#include "db/Observation.h"

#include <wx/wxsqlite3.h>

#include <utility>

// Prepared once and asked for every record of a file. A database failure
// raises wxSQLite3Exception.
class StoredAlready
{
public:
    explicit StoredAlready(wxSQLite3Database& db);

    // True when an observation of the record's observer, star, type and band
    // is stored with the record's magnitude and marks, at the record's JD to
    // within the precision the file wrote both with (half a unit of the last
    // decimal): a report read back holds the stored JDs rounded.
    bool Has(const Observation& record);

    // The JDs, both ends included, that a stored observation must lie between
    // to be the record read again.
    static std::pair<double, double> Window(const Observation& record);

private:
    wxSQLite3Statement m_find;
};
