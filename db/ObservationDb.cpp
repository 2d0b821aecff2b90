// The observation table.
#include "db/ObservationDb.h"

#include "app/CurrentObserver.h"
#include "db/Database.h"
#include "db/DateCategory.h"
#include "db/DuplicateLookup.h"
#include "db/ObservationBatch.h"
#include "db/StarCondition.h"
#include "db/VScopeDb.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>

namespace
{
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

// The upper end of a query without one.
constexpr double EndOfTime = 3000000;

// Fills the record's numbers from the first 26 columns of a row (NULLs read as 0).
void ReadNumbers(wxSQLite3ResultSet& row, Observation& o)
{
    o.id = row.GetInt(0);
    o.status = row.GetInt(2);
    o.type = row.GetInt(3);
    o.star = row.GetInt(4);
    o.jd = row.GetDouble(5);
    o.jdPrecision = row.GetInt(6);
    o.magnitude = row.GetDouble(7);
    o.magnitudePrecision = row.GetInt(8);
    o.magnitudeError = row.GetDouble(9);
    o.transformed = row.GetInt(11) != 0;
    o.differential = row.GetInt(12) != 0;
    o.scope = row.GetInt(13);
    o.imager = row.GetInt(14);
    o.group = row.GetInt(21);
    o.fainter = row.GetInt(24) != 0;
    o.uncertain = row.GetInt(25) != 0;
}

// The columns of the record's texts, in the order of ObservationList::Text.
const int TextColumns[ObservationList::TEXT_OWN_COUNT] = {1, 10, 15, 16, 17, 18, 19, 20, 22, 23};

// Fills the record from the first 26 columns of a row (NULLs read as 0 or empty).
void ReadObservation(wxSQLite3ResultSet& row, Observation& o)
{
    ReadNumbers(row, o);
    wxString* const texts[ObservationList::TEXT_OWN_COUNT] = {
        &o.observer, &o.colour,         &o.chart,   &o.comparison,  &o.check, &o.comparisonMagnitude,
        &o.checkMagnitude, &o.airmass, &o.visualFlags, &o.remarks};
    for (int text = 0; text < ObservationList::TEXT_OWN_COUNT; ++text)
        *texts[text] = row.GetString(TextColumns[text]);
}

// A text column's UTF-8 bytes as SQLite holds them, without a copy (valid
// until the row moves on); NULL reads as empty.
std::string_view Bytes(wxSQLite3ResultSet& row, int column)
{
    int length = 0;
    const unsigned char* bytes = row.GetBlob(column, length);
    return bytes ? std::string_view(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length))
                 : std::string_view();
}

// The tables and conditions of the joined lists, each binding its own parameters.
enum JoinedRows
{
    JOINED_OBSERVER_INTERVAL,  // ?1 observer, ?2 first JD, ?3 end JD
    JOINED_STAR_NAME           // ?1 star name, ?2 observer
};
const char* const JoinedFrom[] = {
    "from observation o left join star s on s.id=o.star where o.observer=?1 and o.jd>=?2 and o.jd<?3",
    "from star s cross join observation o on o.star=s.id where s.name=?1 and o.observer=?2",
};

// The rows of the joined columns from `rows`, kept when their star meets
// the condition. The list puts them in id order itself, which is much cheaper
// than an "order by" that makes SQLite sort whole rows. Each star is read and
// judged once: its rows share its display fields. The texts go to the list as
// SQLite's UTF-8 bytes, made into wxStrings only when a row is read.
ObservationList ReadJoined(double from, double to, JoinedRows rows, const db::Binder& bind,
                           const StarCondition& condition)
{
    const wxString tables = JoinedFrom[rows];
    struct StarOfRows
    {
        bool kept;
        ObservationList::StarTexts texts;
    };
    ObservationList list(from, to);
    std::unordered_map<int, StarOfRows> stars;
    Observation o;  // only its numbers are filled
    std::string_view texts[ObservationList::TEXT_OWN_COUNT];
    db::Query(JoinedColumns + tables, bind, [&](wxSQLite3ResultSet& row) {
        const int starId = row.GetInt(4);
        auto star = stars.find(starId);
        if (star == stars.end())
        {
            const bool starExists = !row.IsNull(STAR_NAME);
            const wxString name = row.GetString(STAR_NAME);
            const wxString type = starExists ? row.GetString(STAR_TYPE) : wxString("?");
            StarOfRows entry{condition.Matches(name, type, row.GetString(STAR_SOURCE)), {}};
            if (entry.kept)
                entry.texts = list.InternStar(Bytes(row, STAR_NAME), Bytes(row, STAR_HARVARD), Bytes(row, STAR_AUID),
                                              starExists ? Bytes(row, STAR_TYPE) : std::string_view("?"));
            star = stars.emplace(starId, entry).first;
        }
        if (!star->second.kept)
            return;
        ReadNumbers(row, o);
        for (int text = 0; text < ObservationList::TEXT_OWN_COUNT; ++text)
            texts[text] = Bytes(row, TextColumns[text]);
        list.push_back(o, texts, star->second.texts);
    });
    list.OrderById();
    return list;
}

// The smallest and largest JD of the observer's observations with `status`.
// Two probes along the (observer, jd) index instead of min() and max(), which
// would read every row of the observer to test its status.
std::optional<std::pair<double, double>> JdRange(const wxString& observer, int status)
{
    const auto end = [&](const char* sql) {
        std::optional<double> jd;
        db::Query(
            sql,
            [&](wxSQLite3Statement& st) {
                st.Bind(1, ObserverOrCurrent(observer));
                st.Bind(2, status);
            },
            [&](wxSQLite3ResultSet& row) { jd = row.GetDouble(0); });
        return jd;
    };
    const std::optional<double> first =
        end("select jd from observation where observer=?1 and status=?2 order by jd limit 1");
    if (!first)
        return std::nullopt;
    const std::optional<double> last =
        end("select jd from observation where observer=?1 and status=?2 order by jd desc limit 1");
    return std::make_pair(*first, last.value_or(*first));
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
        ObservationBatch batch(db);
        int last = -1;
        for (Observation& o : observations)
            last = batch.Add(o);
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
    return db::Modify(UpdateSql, [&](wxSQLite3Statement& st) { BindObservation(st, observation); });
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
    try
    {
        return DuplicateLookup(GetDatabase()).Find(observation);
    }
    catch (const wxSQLite3Exception&)
    {
        return -1;
    }
}

int ObservationDb::LastStarNameLike(wxString& text)
{
    wxString name;
    bool found = false;
    db::Query(
        // From the matching names to their observations: typing must not scan every observation.
        "select s.name from star s cross join observation o on o.star=s.id where s.name like ?1 escape '\\' "
        "order by o.jd desc limit 1",
        [&](wxSQLite3Statement& st) { st.Bind(1, db::PrefixPattern(text)); },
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
        return CalendarInterval(category, DateCategoryNow(), from, to);
    }
}

ObservationList ObservationDb::Query(double from, double to, const wxString& starCondition, int sortKey,
                                     const wxString& observer)
{
    if (to == 0)
        to = EndOfTime;
    ObservationList list = ReadJoined(
        from, to, JOINED_OBSERVER_INTERVAL,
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
        0, 0, JOINED_STAR_NAME,
        [&](wxSQLite3Statement& st) {
            st.Bind(1, name);
            st.Bind(2, ObserverOrCurrent(observer));
        },
        StarCondition("=" + name));
}
