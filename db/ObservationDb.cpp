// The observation table.
#include "db/ObservationDb.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"
#include "db/DateCategory.h"
#include "db/StarCondition.h"
#include "db/VScopeDb.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace
{
// The 26 columns in table order; ?1 to ?26 bind them in this order.
const char* const InsertSql =
    "insert into observation(id,observer,status,type,star,jd,jdprec,magnitude,mgprec,mgerror,color,transformed,"
    "differential,scope,instrument,chart,comp,comp_check,comp_mg,check_mg,airmass,`group`,visual_flags,remarks,"
    "fainter_flag,uncertain_flag) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,"
    "?21,?22,?23,?24,?25,?26)";

// The observer (?2) and type (?4) of a stored observation never change.
const char* const UpdateSql =
    "update observation set status=?3,star=?5,jd=?6,jdprec=?7,magnitude=?8,mgprec=?9,mgerror=?10,color=?11,"
    "transformed=?12,differential=?13,scope=?14,instrument=?15,chart=?16,comp=?17,comp_check=?18,comp_mg=?19,"
    "check_mg=?20,airmass=?21,`group`=?22,visual_flags=?23,remarks=?24,fainter_flag=?25,uncertain_flag=?26 "
    "where id=?1";

// The observation columns in table order, then the star's display fields,
// so that a list needs no star lookup per row. A missing star reads as NULLs.
const char* const JoinedColumns =
    "select o.id,o.observer,o.status,o.type,o.star,o.jd,o.jdprec,o.magnitude,o.mgprec,o.mgerror,o.color,"
    "o.transformed,o.differential,o.scope,o.instrument,o.chart,o.comp,o.comp_check,o.comp_mg,o.check_mg,"
    "o.airmass,o.`group`,o.visual_flags,o.remarks,o.fainter_flag,o.uncertain_flag,"
    "s.name,s.harvard,s.auid,s.type,s.source ";

enum StarColumn
{
    STAR_NAME = 26,
    STAR_HARVARD,
    STAR_AUID,
    STAR_TYPE,
    STAR_SOURCE
};

// Half a unit of the fourth decimal: JDs closer than this are one moment.
constexpr double DuplicateJdTolerance = 0.00005;
// The upper end of a query without one.
constexpr double EndOfTime = 3000000;

void BindRecord(wxSQLite3Statement& st, const Observation& o)
{
    st.Bind(1, o.id);
    st.Bind(2, ObserverOrCurrent(o.observer));
    st.Bind(3, o.status);
    st.Bind(4, o.type);
    st.Bind(5, o.star);
    st.Bind(6, o.jd);
    st.Bind(7, o.jdPrecision);
    st.Bind(8, o.magnitude);
    st.Bind(9, o.magnitudePrecision);
    st.Bind(10, o.magnitudeError);
    st.Bind(11, o.colour);
    st.Bind(12, o.transformed ? 1 : 0);
    // Nothing in the program sets the differential flag; the column stays 0.
    st.Bind(13, 0);
    st.Bind(14, o.scope);
    st.Bind(15, o.imager);
    st.Bind(16, o.chart);
    st.Bind(17, o.comparison);
    st.Bind(18, o.check);
    st.Bind(19, o.comparisonMagnitude);
    st.Bind(20, o.checkMagnitude);
    st.Bind(21, o.airmass);
    st.Bind(22, o.group);
    st.Bind(23, o.visualFlags);
    st.Bind(24, o.remarks);
    st.Bind(25, o.fainter ? 1 : 0);
    st.Bind(26, o.uncertain ? 1 : 0);
}

// Fills the record from the first 26 columns of a row (NULLs read as 0 or empty).
void ReadObservation(wxSQLite3ResultSet& row, Observation& o)
{
    o.id = row.GetInt(0);
    o.observer = row.GetString(1);
    o.status = row.GetInt(2);
    o.type = row.GetInt(3);
    o.star = row.GetInt(4);
    o.jd = row.GetDouble(5);
    o.jdPrecision = row.GetInt(6);
    o.magnitude = row.GetDouble(7);
    o.magnitudePrecision = row.GetInt(8);
    o.magnitudeError = row.GetDouble(9);
    o.colour = row.GetString(10);
    o.transformed = row.GetInt(11) != 0;
    o.differential = row.GetInt(12) != 0;
    o.scope = row.GetInt(13);
    o.imager = row.GetInt(14);
    o.chart = row.GetString(15);
    o.comparison = row.GetString(16);
    o.check = row.GetString(17);
    o.comparisonMagnitude = row.GetString(18);
    o.checkMagnitude = row.GetString(19);
    o.airmass = row.GetString(20);
    o.group = row.GetInt(21);
    o.visualFlags = row.GetString(22);
    o.remarks = row.GetString(23);
    o.fainter = row.GetInt(24) != 0;
    o.uncertain = row.GetInt(25) != 0;
}

// The rows of the joined columns from `tables`, kept when their star meets
// the condition. The list puts them in id order itself, which is much cheaper
// than an "order by" that makes SQLite sort whole rows.
ObservationList ReadJoined(double from, double to, const wxString& tables, const db::Binder& bind,
                           const StarCondition& condition)
{
    // Records are filled in place in room made beforehand: the toolkit's
    // strings cannot move, so every relocation would copy each record.
    std::vector<Observation> rows;
    rows.reserve(static_cast<size_t>(std::max(0LL, db::ScalarOr("select count(*) " + tables, bind, 0))));
    db::Query(JoinedColumns + tables, bind, [&](wxSQLite3ResultSet& row) {
        const bool starExists = !row.IsNull(STAR_NAME);
        const wxString name = row.GetString(STAR_NAME);
        const wxString type = starExists ? row.GetString(STAR_TYPE) : wxString("?");
        if (!condition.Matches(name, type, row.GetString(STAR_SOURCE)))
            return;
        Observation& o = rows.emplace_back();
        ReadObservation(row, o);
        o.starName = name;
        o.harvard = row.GetString(STAR_HARVARD);
        o.auid = row.GetString(STAR_AUID);
        o.gcvsType = type;
    });
    return ObservationList(from, to, std::move(rows));
}

// The smallest and largest JD of the observer's observations with `status`.
std::optional<std::pair<double, double>> JdRange(const wxString& observer, int status)
{
    std::optional<std::pair<double, double>> range;
    db::Query(
        "select min(jd),max(jd) from observation where observer=?1 and status=?2",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, ObserverOrCurrent(observer));
            st.Bind(2, status);
        },
        [&](wxSQLite3ResultSet& row) {
            if (!row.IsNull(0))
                range.emplace(row.GetDouble(0), row.GetDouble(1));
        });
    return range;
}

// `text` as a LIKE pattern of the names that begin with it: its own '%' and
// '_' stand for themselves.
wxString PrefixPattern(const wxString& text)
{
    wxString pattern;
    for (const wxUniChar c : text)
    {
        if (c == '\\' || c == '%' || c == '_')
            pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}
}  // namespace

int ObservationDb::NextId()
{
    return db::NextId("observation");
}

int ObservationDb::Insert(Observation& observation)
{
    std::vector<Observation> one{observation};
    const int id = InsertMany(one);
    if (id < 0)
        return -1;
    observation = one.front();
    if (observation.magnitude > 0)
        VScopeDb::Get().ReportMagnitude(observation.scope, static_cast<int>(observation.magnitude * 10));
    return id;
}

int ObservationDb::InsertMany(std::vector<Observation>& observations)
{
    if (observations.empty())
        return -1;
    // Only ids and observers change, so only they are kept for a failure.
    std::vector<std::pair<int, wxString>> before;
    before.reserve(observations.size());
    for (const Observation& o : observations)
        before.emplace_back(o.id, o.observer);
    const int result = db::InTransaction([&](wxSQLite3Database& db) {
        wxSQLite3Statement st = db.PrepareStatement(InsertSql);
        int id = NextId();
        if (id < 0)
            return -1;
        int last = -1;
        for (Observation& o : observations)
        {
            o.id = id++;
            o.observer = ObserverOrCurrent(o.observer);
            BindRecord(st, o);
            last = st.ExecuteUpdate() > 0 ? o.id : -1;
            st.Reset();
        }
        return last;
    });
    if (result < 0)
    {
        for (size_t i = 0; i < observations.size(); ++i)
            std::tie(observations[i].id, observations[i].observer) = before[i];
    }
    return result;
}

int ObservationDb::Update(const Observation& observation)
{
    return db::Modify(UpdateSql, [&](wxSQLite3Statement& st) { BindRecord(st, observation); });
}

int ObservationDb::Delete(const Observation& observation)
{
    return db::Modify("delete from observation where id=?1",
                      [&](wxSQLite3Statement& st) { st.Bind(1, observation.id); });
}

int ObservationDb::DeleteObserver(const wxString& code)
{
    return db::Modify("delete from observation where observer=?1",
                      [&](wxSQLite3Statement& st) { st.Bind(1, ObserverOrCurrent(code)); });
}

int ObservationDb::ChangeObserver(const wxString& oldCode, const wxString& newCode)
{
    if (newCode.empty())
        return -1;
    return db::Modify("update observation set observer=?1 where observer=?2", [&](wxSQLite3Statement& st) {
        st.Bind(1, newCode);
        st.Bind(2, ObserverOrCurrent(oldCode));
    });
}

Observation ObservationDb::GetById(int id)
{
    Observation found;
    found.id = -1;
    db::Query(wxString::Format("select * from observation where id=%d", id), {},
              [&](wxSQLite3ResultSet& row) { ReadObservation(row, found); });
    return found;
}

int ObservationDb::Count(const wxString& observer)
{
    return static_cast<int>(db::ScalarOr("select count(*) from observation where observer=?1",
                                         [&](wxSQLite3Statement& st) { st.Bind(1, ObserverOrCurrent(observer)); },
                                         -1));
}

int ObservationDb::CountWithInstrument(int instrument, const wxString& observer)
{
    return static_cast<int>(
        db::ScalarOr("select count(*) from observation where observer=?1 and (scope=?2 or instrument=?2)",
                     [&](wxSQLite3Statement& st) {
                         st.Bind(1, ObserverOrCurrent(observer));
                         st.Bind(2, instrument);
                     },
                     -1));
}

int ObservationDb::FindDuplicate(const Observation& observation)
{
    // Compared within a tolerance, not as printed with four decimals: a time
    // typed in hours and minutes gives a JD with many decimals, stored as it is.
    // Older rows may hold a NULL band.
    return static_cast<int>(db::ScalarOr(
        "select id from observation where observer=?1 and star=?2 and ifnull(color,'')=?3 and jd>?4 and jd<?5 "
        "order by abs(jd-?6),id limit 1",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, ObserverOrCurrent(observation.observer));
            st.Bind(2, observation.star);
            st.Bind(3, observation.colour);
            st.Bind(4, observation.jd - DuplicateJdTolerance);
            st.Bind(5, observation.jd + DuplicateJdTolerance);
            st.Bind(6, observation.jd);
        },
        -1));
}

int ObservationDb::LastStarNameLike(wxString& text)
{
    wxString name;
    bool found = false;
    db::Query(
        // From the matching names to their observations: typing must not scan every observation.
        "select s.name from star s cross join observation o on o.star=s.id where s.name like ?1 escape '\\' "
        "order by o.jd desc limit 1",
        [&](wxSQLite3Statement& st) { st.Bind(1, PrefixPattern(text)); },
        [&](wxSQLite3ResultSet& row) {
            name = row.GetString(0);
            found = true;
        });
    if (!found)
        return -1;
    text = name;
    return 0;
}

wxAstroTime ObservationDb::LastObservationTime(const wxString& observer)
{
    wxAstroTime time;
    if (const auto range = JdRange(observer, m_status))
        time.SetJD(range->second - 0.5);
    return time;
}

bool ObservationDb::GetDateInterval(int category, double jd, double& from, double& to, const wxString& observer)
{
    switch (category)
    {
    case DATE_LAST_NIGHT:
    case DATE_ALL:
    {
        const auto range = JdRange(observer, m_status);
        if (!range)
        {
            // Nothing observed yet: an interval around JD 0 that holds nothing.
            from = -0.5;
            to = 0.5;
            return true;
        }
        if (category == DATE_LAST_NIGHT)
            return CalendarInterval(DATE_NIGHT_OF_JD, range->second, from, to);
        from = std::floor(range->first - 0.5) + 0.5;
        to = std::floor(range->second + 0.5) + 0.5;
        return true;
    }
    case DATE_MONTH_OF_JD:
    case DATE_NIGHT_OF_JD:
        return CalendarInterval(category, jd, from, to);
    default:
        return CalendarInterval(category, wxAstroTime().GetJD(), from, to);
    }
}

ObservationList ObservationDb::Query(double from, double to, const wxString& starCondition, int sortKey,
                                     const wxString& observer)
{
    if (to == 0)
        to = EndOfTime;
    ObservationList list = ReadJoined(
        from, to, "from observation o left join star s on s.id=o.star where o.observer=?1 and o.jd>=?2 and o.jd<?3",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, ObserverOrCurrent(observer));
            st.Bind(2, from);
            st.Bind(3, to);
        },
        StarCondition(starCondition));
    list.Sort(sortKey);
    return list;
}

ObservationList ObservationDb::ByStarName(const wxString& name, const wxString& observer)
{
    // From the star to its observations, not through all of the observer's.
    return ReadJoined(
        0, 0, "from star s cross join observation o on o.star=s.id where s.name=?1 and o.observer=?2",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, name);
            st.Bind(2, ObserverOrCurrent(observer));
        },
        StarCondition("=" + name));
}
