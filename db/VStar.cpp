// Reading a star record from a result row.
#include "db/VStar.h"

#include <wx/wxsqlite3.h>

VStar ReadStar(wxSQLite3ResultSet& row)
{
    VStar star;
    star.id = row.GetInt(0);
    star.name = row.GetAsString(1);
    star.harvard = row.GetAsString(2);
    star.auid = row.GetAsString(3);
    star.type = row.GetAsString(4);
    star.source = row.GetAsString(5);
    return star;
}
