// An observer's last estimates and programme stars.
#include "db/ObserverStars.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"
#include "db/Observation.h"
#include "db/VStarData.h"
#include "db/VStarDataDb.h"

// The estimate borrows the formatter of a full record by filling a temporary Observation with the
// magnitude, its precision and the fainter-than mark. The date plays no part, so it is not passed
// on.
wxString LastEstimate::Text() const
{
    Observation o;
    o.magnitude = magnitude;
    o.magnitudePrecision = precision;
    o.fainter = fainter;
    return o.FormatMagnitude();
}

std::unordered_map<int, LastEstimate> LastEstimates(const wxString& observer)
{
    std::unordered_map<int, LastEstimate> last;
    // With max() SQLite takes the other columns from the row of the maximum.
    db::Query("select star, max(jd), magnitude, mgprec, fainter_flag from observation where observer=?1 group by star",
              [&](wxSQLite3Statement& st) { st.Bind(1, ObserverOrCurrent(observer)); },
              [&](wxSQLite3ResultSet& row) {
                  // The braces fill LastEstimate by position, so the selected columns after the
                  // star must stay in the order of its members: jd, magnitude, precision, fainter.
                  // Grouping by star gives one row per star, so no entry is overwritten.
                  last[row.GetInt(0)] = {row.GetDouble(1), row.GetDouble(2), row.GetInt(3), row.GetInt(4) != 0};
              });
    return last;
}

std::unordered_set<int> ProgrammeStars(const wxString& observer)
{
    std::unordered_set<int> stars;
    // The value must be '1', which is what SetProgrammeStar passes for a star that is on.
    db::Query("select id from stardata where type=?1 and subtype=?2 and value='1'",
              [&](wxSQLite3Statement& st) {
                  st.Bind(1, STARDATA_PROGRAMME);
                  st.Bind(2, ObserverOrCurrent(observer));
              },
              [&](wxSQLite3ResultSet& row) { stars.insert(row.GetInt(0)); });
    return stars;
}

bool IsProgrammeStar(int star, const wxString& observer)
{
    VStarData data(star, STARDATA_PROGRAMME, ObserverOrCurrent(observer));
    return VStarDataDb::Get().Get(data) == 1 && data.value == "1";
}

int SetProgrammeStar(int star, bool on, const wxString& observer)
{
    // Off is passed as an empty value, not as "0".
    return VStarDataDb::Get().Remember(star, STARDATA_PROGRAMME, ObserverOrCurrent(observer), on ? "1" : "");
}

int MoveProgramme(const wxString& oldCode, const wxString& newCode)
{
    // Unlike the functions above, this one takes both codes literally: an empty one does not stand
    // for the current observer.
    if (newCode.empty())
        return db::Modify("delete from stardata where type=?1 and subtype=?2", [&](wxSQLite3Statement& st) {
            st.Bind(1, STARDATA_PROGRAMME);
            st.Bind(2, oldCode);
        });
    return db::Modify("update stardata set subtype=?3 where type=?1 and subtype=?2", [&](wxSQLite3Statement& st) {
        st.Bind(1, STARDATA_PROGRAMME);
        st.Bind(2, oldCode);
        st.Bind(3, newCode);
    });
}
