// The lookup of an observation stored already.
#include "db/DuplicateLookup.h"

#include "app/CurrentObserver.h"

namespace
{
// Half a unit of the fourth decimal: JDs closer than this are one moment.
// Compared within a tolerance, not as printed with four decimals: a time
// typed in hours and minutes gives a JD with many decimals, stored as it is.
constexpr double JdTolerance = 0.00005;

// Older rows may hold a NULL band.
const char* const FindSql =
    "select id from observation where observer=?1 and star=?2 and ifnull(color,'')=?3 and jd>?4 and jd<?5 "
    "order by abs(jd-?6),id limit 1";
}  // namespace

DuplicateLookup::DuplicateLookup(wxSQLite3Database& db) : m_find(db.PrepareStatement(FindSql)) {}

int DuplicateLookup::Find(const Observation& observation)
{
    m_find.Reset();
    m_find.Bind(1, ObserverOrCurrent(observation.observer));
    m_find.Bind(2, observation.star);
    m_find.Bind(3, observation.colour);
    const auto [low, high] = Window(observation);
    m_find.Bind(4, low);
    m_find.Bind(5, high);
    m_find.Bind(6, observation.jd);
    int id = -1;
    {
        wxSQLite3ResultSet row = m_find.ExecuteQuery();
        if (row.NextRow() && !row.IsNull(0))
            id = row.GetInt(0);
    }
    m_find.Reset();
    return id;
}

std::pair<double, double> DuplicateLookup::Window(const Observation& observation)
{
    return {observation.jd - JdTolerance, observation.jd + JdTolerance};
}
