// The instrument table and the reach table of the current observer's telescopes.
#include "db/VScopeDb.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "db/Database.h"
#include "db/ScopeStatistics.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>

namespace
{
// Stores instruments as table rows and keeps beside them, in memory, how faint each one reaches,
// to propose a telescope for a star. LoadReach fills that memory with estimates made from the
// apertures; the observations are added by CountReach on the first call that needs them. From then
// on ReportMagnitude widens the entries one observation at a time, and SuggestScope weighs them
// against the estimates. Insert, Update and the deletions write the table first and touch the
// memory only when that succeeded.
const char* const SelectColumns = "select id,observer,name,type,status,parameter,product from instrument ";

VScope ReadScope(wxSQLite3ResultSet& row)
{
    // The indices follow the column order of SelectColumns; a change to one needs the same change
    // in the other.
    VScope scope;
    scope.id = row.GetInt(0);
    scope.observer = row.GetAsString(1);
    scope.name = row.GetAsString(2);
    scope.type = row.GetInt(3);
    scope.status = row.GetInt(4);
    scope.parameter = row.GetAsString(5);
    scope.product = row.GetAsString(6);
    return scope;
}

// Imagers have no reach of their own; they ride on a telescope.
int ReachEstimate(const VScope& scope)
{
    return VScopeDb::IsImager(scope.type) ? 0 : VScopeDb::LimitingMagnitude(scope);
}

std::vector<int> IdsOfObserver(const wxString& observer)
{
    std::vector<int> ids;
    db::Query(
        "select id from instrument where observer=?1", [&](wxSQLite3Statement& st) { st.Bind(1, observer); },
        [&](wxSQLite3ResultSet& row) { ids.push_back(row.GetInt(0)); });
    return ids;
}
}  // namespace

int VScopeDb::NextId()
{
    return db::NextId("instrument");
}

int VScopeDb::Insert(VScope& scope)
{
    const wxString observer = ObserverOrCurrent(scope.observer);
    int id = -1;
    const int inserted = db::InTransaction([&](wxSQLite3Database& db) {
        id = NextId();
        if (id < 0)
            return -1;
        wxSQLite3Statement st = db.PrepareStatement(
            "insert into instrument(id,observer,name,type,status,parameter,product) values(?1,?2,?3,?4,?5,?6,?7)");
        st.Bind(1, id);
        st.Bind(2, observer);
        st.Bind(3, scope.name);
        st.Bind(4, scope.type);
        st.Bind(5, scope.status);
        st.Bind(6, scope.parameter);
        st.Bind(7, scope.product);
        const int changed = st.ExecuteUpdate();
        return changed > 0 ? changed : -1;
    });
    // The caller's record is filled in only after this test: on a failure it keeps its old id and
    // observer.
    if (inserted < 0)
        return -1;
    scope.id = id;
    scope.observer = observer;
    ScopeReach entry;
    entry.id = id;
    entry.estimate = ReachEstimate(scope);
    m_reach.push_back(entry);
    return inserted;
}

int VScopeDb::Update(const VScope& scope)
{
    // Number ?2, the observer's place in Insert, is not used: an update never moves an instrument
    // to another observer.
    const int changed = db::Modify(
        "update instrument set name=?3,type=?4,status=?5,parameter=?6,product=?7 where id=?1",
        [&](wxSQLite3Statement& st) {
            st.Bind(1, scope.id);
            st.Bind(3, scope.name);
            st.Bind(4, scope.type);
            st.Bind(5, scope.status);
            st.Bind(6, scope.parameter);
            st.Bind(7, scope.product);
        });
    // Only the estimate depends on the record; the count and both ends come from observations and
    // stay.
    if (changed > 0)
        if (ScopeReach* entry = FindReach(scope.id))
            entry->estimate = ReachEstimate(scope);
    return changed;
}

int VScopeDb::Delete(const VScope& scope)
{
    const int deleted =
        db::Modify("delete from instrument where id=?1", [&](wxSQLite3Statement& st) { st.Bind(1, scope.id); });
    if (deleted > 0)
        ForgetReach({scope.id});
    return deleted;
}

int VScopeDb::DeleteObserver(const wxString& code)
{
    const wxString observer = ObserverOrCurrent(code);
    std::vector<int> ids;
    const int deleted = db::InTransaction([&](wxSQLite3Database& db) {
        // Read before the delete, since afterwards no row tells which entries of the reach table
        // to drop.
        ids = IdsOfObserver(observer);
        wxSQLite3Statement st = db.PrepareStatement("delete from instrument where observer=?1");
        st.Bind(1, observer);
        const int changed = st.ExecuteUpdate();
        return changed > 0 ? changed : -1;
    });
    if (deleted > 0)
        ForgetReach(ids);
    return deleted;
}

int VScopeDb::ChangeObserver(const wxString& oldCode, const wxString& newCode)
{
    return db::Modify("update instrument set observer=?1 where observer=?2", [&](wxSQLite3Statement& st) {
        st.Bind(1, newCode);
        st.Bind(2, oldCode);
    });
}

VScope VScopeDb::GetById(int id)
{
    VScope scope;
    db::Query(
        wxString(SelectColumns) + "where id=?1", [&](wxSQLite3Statement& st) { st.Bind(1, id); },
        [&](wxSQLite3ResultSet& row) { scope = ReadScope(row); });
    return scope;
}

VScope VScopeDb::FindByName(const wxString& name, bool prefix, const wxString& observer)
{
    VScope found;
    found.observer = ObserverOrCurrent(observer);
    found.status = SCOPE_IN_USE;
    // Keeps the first match in table order; without it the last row read would win.
    bool first = true;
    db::Query(
        wxString(SelectColumns) +
            (prefix ? "where observer=?1 and name like ?2 escape '\\' order by rowid" : "where observer=?1 and name=?2 order by rowid"),
        [&](wxSQLite3Statement& st) {
            st.Bind(1, found.observer);
            st.Bind(2, prefix ? db::PrefixPattern(name) : name);
        },
        [&](wxSQLite3ResultSet& row) {
            if (first)
                found = ReadScope(row);
            first = false;
        });
    return found;
}

std::vector<VScope> VScopeDb::List(ScopeFilter filter, const wxString& observer)
{
    std::vector<VScope> scopes;
    db::Query(
        wxString(SelectColumns) + (filter == ScopeFilter::InUse ? "where observer=?1 and status=1 order by rowid"
                                                                : "where observer=?1 order by rowid"),
        [&](wxSQLite3Statement& st) { st.Bind(1, ObserverOrCurrent(observer)); },
        [&](wxSQLite3ResultSet& row) { scopes.push_back(ReadScope(row)); });
    return scopes;
}

int VScopeDb::FindId(VScope& scope, bool prefix)
{
    const VScope found = FindByName(scope.name, prefix);
    if (found.id < 0)
        return -1;
    scope = found;
    return found.id;
}

int VScopeDb::EnsureNakedEye(const wxString& observer)
{
    const wxString code = ObserverOrCurrent(observer);
    if (code.empty())
        return -1;
    if (FindByName(VScope::NakedEyeName(), false, code).id >= 0)
        return 0;
    VScope eye = VScope::NakedEye(code);
    return Insert(eye) > 0 ? 1 : -1;
}

ReachWarning VScopeDb::LoadReach(bool autoScope, const wxString& observer)
{
    const wxString code = ObserverOrCurrent(observer);
    m_reach.clear();
    bool badParameter = false;
    for (const VScope& scope : List(ScopeFilter::All, code))
    {
        ScopeReach entry;
        entry.id = scope.id;
        entry.estimate = ReachEstimate(scope);
        // An estimate of 0 marks an unusable aperture, but imagers have 0 by rule and must not
        // raise the warning. The naked eye's "1x8" gives 70 and passes.
        if (!IsImager(scope.type) && entry.estimate == 0)
            badParameter = true;
        m_reach.push_back(entry);
    }
    // What the instruments reached is read from the observations when it is
    // first needed: choosing an observer (at every start) stays as quick with
    // a long log as with an empty one.
    m_reachObserver = code;
    m_reachCounted = false;
    if (!badParameter)
        return ReachWarning::None;
    return autoScope ? ReachWarning::BadParametersWithAutoScope : ReachWarning::BadParameters;
}

int VScopeDb::ReportMagnitude(int id, int tenths)
{
    // Not counted yet: the count reads the observation just stored.
    if (!m_reachCounted)
    {
        // The new observation is already in this count; going on to the update below would count
        // it twice.
        CountReach();
        return FindReach(id) ? 1 : 0;
    }
    ScopeReach* entry = FindReach(id);
    if (!entry)
        return 0;
    // A first observation of magnitude 8.5 arrives as 85 and turns the empty ends, -50 and 999,
    // both into 85.
    entry->faintest = std::max(entry->faintest, tenths);
    entry->brightest = std::min(entry->brightest, tenths);
    ++entry->count;
    return 1;
}

wxString VScopeDb::SuggestScope(int tenths, const wxString& observer)
{
    // Reaches this far or farther never count as reaching a star.
    const int NoReach = 9999;
    const VScope* farthest = nullptr;  // the largest estimate
    const VScope* closest = nullptr;   // the smallest reach beyond the star
    int farthestEstimate = 0;
    int closestReach = NoReach;
    // Held in a local for the whole method, because `closest` and `farthest` point into it.
    const std::vector<VScope> scopes = List(ScopeFilter::InUse, observer);
    for (const VScope& scope : scopes)
    {
        // Type 0, which the naked eye has, and imagers are passed over; "n/e" comes back only as
        // the last resort.
        const ScopeReach* entry = IsTelescope(scope.type) ? FindReach(scope.id) : nullptr;
        if (!entry)
            continue;
        // A few observations say little; until then trust the estimate, less a margin.
        const int reach = entry->count > 4 ? std::min(entry->faintest, entry->estimate) : entry->estimate - 10;
        if (entry->estimate > farthestEstimate)
        {
            farthestEstimate = entry->estimate;
            farthest = &scope;
        }
        // With an estimate of 140 and three observations the reach is 130, which serves a star of
        // 129 but not one of 130. Of equal reaches the first in table order stays.
        if (reach > tenths && reach < closestReach)
        {
            closestReach = reach;
            closest = &scope;
        }
    }
    if (closest)
        return closest->name;
    // Nothing reaches the star: with estimates of 110 and 140 and a star of 150, the second is
    // proposed. An estimate of 0 never gets here.
    if (farthest)
        return farthest->name;
    return VScope::NakedEyeName();
}

int VScopeDb::LimitingMagnitude(const VScope& scope)
{
    const wxString& parameter = scope.parameter;
    wxString aperture;
    // The slash is looked for first: "200/1000" gives 200. Without one the aperture stands last:
    // "10x50" gives 50, and a capital X works too.
    if (parameter.Find('/') != wxNOT_FOUND)
        aperture = parameter.BeforeFirst('/');
    else if (parameter.Lower().Find('x') != wxNOT_FOUND)
        aperture = parameter.Mid(parameter.Lower().Find('x') + 1);
    const double millimetres = ParseNumber(aperture);
    // The logarithm below needs a positive, finite aperture; the 0 tells LoadReach that the
    // parameter is bad.
    if (!std::isfinite(millimetres) || millimetres <= 0)
        return 0;
    // For 200 mm, log10(40) is about 1.602; times -50 that is -80.1, cut to -80, so the result is
    // 60 + 80 = 140, magnitude 14.0.
    return 60 - static_cast<int>(std::trunc(-50 * std::log10(millimetres / 5)));
}

wxArrayString VScopeDb::TypeNames()
{
    // A name's place is its type code. Codes 4 and 9 have no ScopeType but keep their places, or
    // the DSLR camera would no longer stand at 10; a translation must keep the bars too.
    return SplitList(_("(unknown)|Binoculars|Refractor|Reflector|(unknown)|Schmidt-Cassegrain|Maksutov|CCD "
                       "Camera|(other)|(unknown)|DSLR Camera|Ritchey-Chretien|"));
}

void VScopeDb::CountReach()
{
    // The flag starts out true, so before the first LoadReach nothing is counted; after it, the
    // flag keeps observations from being added a second time.
    if (m_reachCounted)
        return;
    m_reachCounted = true;
    for (ScopeReach& entry : m_reach)
    {
        int count = 0, brightest = 0, faintest = 0;
        // An instrument without observations keeps the empty reach, so that
        // its first observation sets both ends.
        if (entry.id >= 0 &&
            ScopeStatistics(entry.id, m_reachObserver, count, brightest, faintest) && count > 0)
        {
            entry.count += count;
            entry.faintest = std::max(entry.faintest, faintest);
            entry.brightest = std::min(entry.brightest, brightest);
        }
    }
}

const std::vector<ScopeReach>& VScopeDb::GetReach()
{
    CountReach();
    return m_reach;
}

// Counts the observations in first, so a caller sees complete entries. The pointer goes into
// m_reach and may dangle after an Insert, a deletion or LoadReach: use it at once and do not keep
// it.
ScopeReach* VScopeDb::FindReach(int id)
{
    if (id < 0)
        return nullptr;
    CountReach();
    const auto entry = std::find_if(m_reach.begin(), m_reach.end(), [id](const ScopeReach& r) { return r.id == id; });
    return entry == m_reach.end() ? nullptr : &*entry;
}

void VScopeDb::ForgetReach(const std::vector<int>& ids)
{
    m_reach.erase(std::remove_if(m_reach.begin(), m_reach.end(),
                                 [&](const ScopeReach& r) {
                                     return std::find(ids.begin(), ids.end(), r.id) != ids.end();
                                 }),
                  m_reach.end());
}
