// One star of the catalogue, and the letters that say where a star came from.
#pragma once

#include <wx/string.h>

class wxSQLite3ResultSet;

// Source letters of the `source` column.
namespace starsource
{
inline constexpr const char* User = "U";        // typed in, imported, or formerly listed and observed
inline constexpr const char* Listed = "F";      // from the validation list
inline constexpr const char* Confirmed = "W";   // seen by a validation update still running
inline constexpr const char* Eclipsing = "E";   // eclipsing-binary programme (older releases)
inline constexpr const char* Imported = "I";    // created by an import for an unknown name
}  // namespace starsource

// A row of the star table; id -1 stands for a missing star.
class VStar
{
public:
    virtual ~VStar() = default;

    bool Exists() const { return id != -1; }

    int id = -1;
    wxString name;
    wxString harvard;  // Harvard designation
    wxString auid;     // AAVSO unique identifier
    wxString type;     // GCVS variability type, free text
    wxString source;   // a starsource letter; empty means the column default 'U'
};

// The star of a row read with "select * from star" (or the same six columns
// in table order).
VStar ReadStar(wxSQLite3ResultSet& row);
