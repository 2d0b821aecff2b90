// The star catalogue: stars, aliases and the validation and alias lists.
#include "db/VStarDb.h"

#include "app/BasePercentageReporter.h"
#include "db/CatalogueStatements.h"
#include "db/Database.h"
#include "db/StarListReader.h"

#include <wx/hashmap.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/time.h>

#include <functional>
#include <map>
#include <unordered_set>

namespace
{
// Sets the percentage only when it changes: a reporter on screen redraws on every call.
class ProgressSteps
{
public:
    explicit ProgressSteps(BasePercentageReporter& progress) : m_progress(progress) {}

    void Show(int percentage)
    {
        if (percentage < 0 || percentage == m_last)
            return;
        m_progress.SetPercentage(percentage);
        m_last = percentage;
    }

private:
    BasePercentageReporter& m_progress;
    int m_last = -1;
};

// For each listed name, the aliases that name it, in the order of the alias
// list; a later line of the same alias replaces the earlier.
using AliasesByName = std::map<wxString, wxArrayString>;

AliasesByName ReadAliasesByName(wxInputStream& in)
{
    StarListReader list(in);
    std::map<wxString, wxString> nameOf;
    wxArrayString order;
    wxArrayString fields;
    while (list.Next(fields))
    {
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
            continue;
        if (nameOf.emplace(fields[0], fields[1]).second)
            order.Add(fields[0]);
        else
            nameOf[fields[0]] = fields[1];
    }
    AliasesByName byName;
    for (const wxString& alias : order)
        byName[nameOf[alias]].Add(alias);
    return byName;
}

// The spelling of the catalogue for a user's name written without its blank:
// RCAR -> R CAR, NSV1234 -> NSV 1234; empty when neither applies.
wxString TidyName(const wxString& name)
{
    const wxString upper = name.Upper();
    if (upper.length() > 3 && IsConstellation(upper.Right(3)))
        return upper.Left(upper.length() - 3) + " " + upper.Right(3);
    if (upper.StartsWith("NSV"))
        return "NSV " + upper.Mid(3);
    return wxEmptyString;
}

// Runs `work` in a transaction: true when it committed, false when it rolled back.
bool Committed(const std::function<void(wxSQLite3Database&)>& work)
{
    return db::InTransaction([&](wxSQLite3Database& db) {
               work(db);
               return 1;
           }) > 0;
}

struct ListCounters
{
    long updates = 0;
    long inserts = 0;
    long merged = 0;
    long moved = 0;
};

// A line of the validation list; without a listed type a star keeps the one it has.
struct ListedStar
{
    const wxString& name;
    const wxString& harvard;
    const wxString& auid;
    const wxString& type;
};

// Gives the first stored star of the name's aliases the listed name and
// merges the others into it; that star's id, -1 when no alias is stored.
int RenameFromAliases(CatalogueStatements& find, wxSQLite3Statement& rename, const wxArrayString& aliases,
                      const ListedStar& listed, ListCounters& counters)
{
    int kept = -1;
    for (const wxString& alias : aliases)
    {
        const VStar other = find.FindStar(alias);
        // A star this list confirmed under its own name stays as it is.
        if (!other.Exists() || other.source == starsource::Confirmed)
            continue;
        if (kept == -1)
        {
            rename.Reset();
            rename.Bind(1, listed.name);
            rename.Bind(2, listed.harvard);
            rename.Bind(3, listed.auid);
            rename.Bind(4, other.id);
            rename.Bind(5, listed.type.empty() ? other.type : listed.type);
            rename.ExecuteUpdate();
            kept = other.id;
            ++counters.updates;
        }
        else
        {
            counters.moved += find.Merge(other.id, kept);
            ++counters.merged;
        }
    }
    return kept;
}

// After the list's lines: the stars it confirmed become the list's.
void RetireUnlistedStars(wxSQLite3Database& db, bool startsEmpty)
{
    if (startsEmpty)
    {
        // Only a name listed twice was marked, by its second line.
        db.ExecuteUpdate("update star set source='F' where source='W'");
        return;
    }
    // Stars of the previous list that this one no longer names: those the
    // observer's data refers to become the user's, the others go.
    db.ExecuteUpdate(
        "update star set source='U' where source='F' and (exists (select 1 from observation o where o.star=star.id)"
        " or exists (select 1 from stardata d where d.id=star.id))");
    db.ExecuteUpdate("delete from alias where id in (select id from star where source='F')");
    db.ExecuteUpdate("delete from star where source='F'");
    db.ExecuteUpdate("update star set source='F' where source='W'");
    db.ExecuteUpdate("update star set source='E' where id in (select id from temp.eclipsing_programme)");
    db.ExecuteUpdate("delete from temp.eclipsing_programme");
}

// Applies the lines of the validation list inside the caller's transaction.
void ApplyValidationLines(wxSQLite3Database& db, StarListReader& list, wxInputStream* aliasList,
                          ProgressSteps& steps, ListCounters& counters)
{
    int next = db::NextId("star");
    if (next < 0)
        throw wxSQLite3Exception(WXSQLITE_ERROR, "no next star id");
    CatalogueStatements find(db);
    // Stars of the eclipsing programme stay in it when the list names them.
    db.ExecuteUpdate("create temp table if not exists eclipsing_programme(id integer primary key)");
    db.ExecuteUpdate("delete from temp.eclipsing_programme");
    db.ExecuteUpdate("insert into temp.eclipsing_programme select id from star where source='E'");
    wxSQLite3Statement confirm =
        db.PrepareStatement("update star set source='W',harvard=?1,auid=?2,type=?4 where id=?3");
    wxSQLite3Statement rename =
        db.PrepareStatement("update star set name=?1,harvard=?2,auid=?3,source='W',type=?5 where id=?4");
    wxSQLite3Statement add =
        db.PrepareStatement("insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,?6)");
    // In an empty catalogue (the first start) a name is found only when the
    // list named it before, and every star found is one it confirmed: the
    // lookups of the other names, a quarter of the work, are skipped. No star
    // of a previous list is there to tell apart, so the new stars are stored
    // as the list's at once instead of being marked and relabelled.
    const bool startsEmpty = !db.ExecuteQuery("select 1 from star limit 1").NextRow();
    const wxString addedSource = startsEmpty ? starsource::Listed : starsource::Confirmed;
    // Only a star stored under an alias is renamed, which needs stars stored before.
    const AliasesByName aliases = aliasList && !startsEmpty ? ReadAliasesByName(*aliasList) : AliasesByName();
    std::unordered_set<wxString, wxStringHash, wxStringEqual> added;

    wxArrayString fields;
    while (list.Next(fields))
    {
        steps.Show(list.GetPercentage());
        if ((fields.size() != 3 && fields.size() != 4) || fields[1].empty())
            continue;
        const wxString& auid = fields[0];
        const wxString& name = fields[1];
        const wxString& harvard = fields[2];
        // Without a listed type a star keeps the one it has.
        const wxString listedType = fields.size() == 4 ? fields[3].BeforeFirst(' ') : wxString();
        const auto insert = [&] {
            add.Reset();
            add.Bind(1, next++);
            db::BindText(add, 2, name);
            db::BindText(add, 3, harvard);
            db::BindText(add, 4, auid);
            db::BindText(add, 5, listedType);
            add.Bind(6, addedSource);
            add.ExecuteUpdate();
            ++counters.inserts;
        };
        if (startsEmpty && added.insert(name).second)
        {
            insert();
            continue;
        }

        const VStar star = find.FindStar(name);
        if (star.Exists())
        {
            confirm.Reset();
            confirm.Bind(1, harvard);
            confirm.Bind(2, auid);
            confirm.Bind(3, star.id);
            confirm.Bind(4, listedType.empty() ? star.type : listedType);
            confirm.ExecuteUpdate();
            ++counters.updates;
            continue;
        }

        const auto named = aliases.find(name);
        if (named == aliases.end() ||
            RenameFromAliases(find, rename, named->second, {name, harvard, auid, listedType}, counters) == -1)
            insert();
    }
    RetireUnlistedStars(db, startsEmpty);
}

// Replaces the alias table with the lines of the alias list, inside the
// caller's transaction.
void ApplyAliasLines(wxSQLite3Database& db, StarListReader& list, ProgressSteps& steps)
{
    db.ExecuteUpdate("delete from alias");
    CatalogueStatements find(db);
    // A repeated alias keeps its first line instead of failing the whole list.
    wxSQLite3Statement insert = db.PrepareStatement("insert or ignore into alias values(?1,?2)");
    const auto addAlias = [&](const wxString& alias, int id) {
        insert.Reset();
        db::BindText(insert, 1, alias);
        insert.Bind(2, id);
        if (insert.ExecuteUpdate() == 0)
            wxLogMessage("  Repeated alias skipped: %s", alias);
    };

    wxArrayString fields;
    while (list.Next(fields))
    {
        steps.Show(list.GetPercentage());
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty() || fields[0] == fields[1])
            continue;
        const wxString& alias = fields[0];
        const wxString& name = fields[1];
        const int listed = find.FindStarId(name);
        if (listed != -1)
            addAlias(alias, listed);
        const int other = find.FindStarId(alias);
        if (other == -1)
            continue;
        // A star stored under the alias is the listed star; without the
        // listed star, the listed name becomes an alias of it.
        if (listed != -1)
            find.Merge(other, listed);
        else
            addAlias(name, other);
    }
}

// Renames the user's stars written without a blank (RCAR), or merges them into
// the star that already has the tidy name.
void TidyUserStarNames(wxSQLite3Database& db)
{
    std::vector<VStar> stars;
    {
        wxSQLite3ResultSet rows = db.ExecuteQuery("select * from star where source='U'");
        while (rows.NextRow())
            stars.push_back(ReadStar(rows));
    }
    CatalogueStatements find(db);
    wxSQLite3Statement rename = db.PrepareStatement("update star set name=?1 where id=?2");
    for (const VStar& star : stars)
    {
        if (star.name.Find(' ') != wxNOT_FOUND)
            continue;
        const wxString tidy = TidyName(star.name);
        if (tidy.empty() || !IsVariableDesignation(tidy))
            continue;
        const VStar other = find.FindStarOrAlias(tidy);
        if (!other.Exists() || other.id == star.id)
        {
            rename.Reset();
            rename.Bind(1, tidy);
            rename.Bind(2, star.id);
            rename.ExecuteUpdate();
            wxLogMessage("  Star name modified %s -> %s", star.name, tidy);
        }
        else
        {
            const int moved = find.Merge(star.id, other.id);
            wxLogMessage("  Stars merged %s -> %s, %d observations moved", star.name, other.name, moved);
        }
    }
}
}  // namespace

int VStarDb::Count()
{
    return static_cast<int>(db::ScalarOr("select count(*) from star", {}, 0));
}

int VStarDb::NextId()
{
    return db::NextId("star");
}

namespace
{
const char* const UpdateStar = "update star set name=?2,harvard=?3,auid=?4,type=?5,source=?6 where id=?1";

void BindStar(wxSQLite3Statement& st, const VStar& star)
{
    st.Bind(1, star.id);
    st.Bind(2, star.name);
    st.Bind(3, star.harvard);
    st.Bind(4, star.auid);
    st.Bind(5, star.type);
    st.Bind(6, star.source.empty() ? wxString(starsource::User) : star.source);
}
}  // namespace

int VStarDb::InsertRow(wxSQLite3Database& database, const VStar& star)
{
    wxSQLite3Statement st =
        database.PrepareStatement("insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,?6)");
    BindStar(st, star);
    return st.ExecuteUpdate();
}

int VStarDb::Insert(VStar& star)
{
    VStar row = star;
    if (row.source.empty())
        row.source = starsource::User;
    const int inserted = db::InTransaction([&](wxSQLite3Database& db) {
        row.id = db::NextId("star");
        if (row.id < 0)
            return -1;
        const int changed = InsertRow(db, row);
        return changed > 0 ? changed : -1;
    });
    if (inserted > 0)
        star = row;
    return inserted;
}

int VStarDb::Update(const VStar& star)
{
    return db::Modify(UpdateStar, [&](wxSQLite3Statement& st) { BindStar(st, star); });
}

int VStarDb::Overwrite(const VStar& star, int from)
{
    return db::InTransaction([&](wxSQLite3Database& db) {
        wxSQLite3Statement update = db.PrepareStatement(UpdateStar);
        BindStar(update, star);
        const int changed = update.ExecuteUpdate();
        if (changed <= 0)
            return -1;
        CatalogueStatements(db).Merge(from, star.id);
        return changed;
    });
}

int VStarDb::Delete(const VStar& star)
{
    return db::InTransaction([&](wxSQLite3Database& db) {
        const wxString id = wxString::Format("%d", star.id);
        if (db.ExecuteScalar("select count(*) from observation where star=" + id) > 0)
            return -1;
        db.ExecuteUpdate("delete from stardata where id=" + id);
        db.ExecuteUpdate("delete from alias where id=" + id);
        const int deleted = db.ExecuteUpdate("delete from star where id=" + id);
        return deleted > 0 ? deleted : -1;
    });
}

VStar VStarDb::GetById(int id)
{
    VStar star;
    db::Query(
        "select * from star where id=?1", [&](wxSQLite3Statement& st) { st.Bind(1, id); },
        [&](wxSQLite3ResultSet& row) {
            if (!star.Exists())
                star = ReadStar(row);
        });
    return star;
}

std::vector<VStar> VStarDb::GetAll(const wxString& column, bool descending)
{
    // The column is written into the statement, so only the table's own names pass.
    static const char* const columns[] = {"id", "name", "harvard", "auid", "type", "source"};
    wxString order = "id";
    for (const char* name : columns)
    {
        if (column == name)
            order = name;
    }
    std::vector<VStar> stars;
    db::Query(wxString::Format("select * from star order by `%s` %s", order, descending ? "desc" : "asc"), {},
              [&](wxSQLite3ResultSet& row) { stars.push_back(ReadStar(row)); });
    return stars;
}

VStar VStarDb::Find(const wxString& name, int flags)
{
    VStar star;
    if (name.empty())
        return star;
    const bool prefix = (flags & FIND_PREFIX) != 0;
    const wxString pattern = prefix ? db::PrefixPattern(name) : name;
    const db::Binder bind = [&](wxSQLite3Statement& st) { st.Bind(1, pattern); };
    db::Query(prefix ? "select * from star where name like ?1 escape '\\' order by rowid limit 1"
                     : "select * from star where name=?1 order by rowid limit 1",
              bind, [&](wxSQLite3ResultSet& row) { star = ReadStar(row); });
    if (star.Exists() || (flags & (FIND_ALIAS | FIND_ALIAS_TEXT)) == 0)
        return star;

    wxString alias;
    int id = -1;
    db::Query(prefix ? "select alias,id from alias where alias like ?1 escape '\\' order by rowid limit 1"
                     : "select alias,id from alias where alias=?1",
              bind, [&](wxSQLite3ResultSet& row) {
                  alias = row.GetAsString(0);
                  id = row.GetInt(1);
              });
    if (alias.empty())
        return star;
    if (flags & FIND_ALIAS_TEXT)
    {
        star.name = alias;
        return star;
    }
    return GetById(id);
}

int VStarDb::FindId(VStar& star, int flags)
{
    const VStar found = Find(star.name, flags);
    if (!found.Exists())
        return -1;
    star = found;
    return star.id;
}

bool VStarDb::UpdateFromValidationList(wxInputStream& validation, wxInputStream* aliases,
                                       BasePercentageReporter& progress, const wxString& location)
{
    const wxLongLong started = wxGetLocalTimeMillis();
    progress.SetMessage(_("Updating variable stars"));
    wxLogMessage("Upgrading validation list: %s", location);

    StarListReader list(validation);
    ProgressSteps steps(progress);
    ListCounters counters;
    const bool applied =
        Committed([&](wxSQLite3Database& db) { ApplyValidationLines(db, list, aliases, steps, counters); });
    if (!applied)
        wxLogMessage("  The database failed; the validation list was not applied.");
    else if (!Committed(TidyUserStarNames))
        wxLogMessage("  Tidying the names of the user's stars failed; they are kept as they were.");

    progress.SetPercentage(100);
    wxLogMessage("  End upgrading.");
    // The counters of a rolled-back update count nothing that was stored.
    if (applied)
        wxLogMessage("Stars: updates %ld, inserts %ld, merged %ld (%ld observation), time: %ld secs",
                     counters.updates, counters.inserts, counters.merged, counters.moved,
                     static_cast<long>((wxGetLocalTimeMillis() - started).GetValue() / 1000));
    return applied;
}

bool VStarDb::UpdateAliases(wxInputStream& aliases, BasePercentageReporter& progress, const wxString& location)
{
    progress.SetMessage(_("Update variable star aliases"));
    wxLogMessage("Upgrading variable star alias list: %s", location);

    StarListReader list(aliases);
    ProgressSteps steps(progress);
    const bool applied = Committed([&](wxSQLite3Database& db) { ApplyAliasLines(db, list, steps); });
    if (!applied)
        wxLogMessage("  The database failed; the alias list was not applied.");
    progress.SetPercentage(100);
    wxLogMessage("  End upgrading.");
    return applied;
}
