// The bare C-API loops. The statements are those of db/ObservationDb.cpp,
// db/VStarDb.cpp and db/CatalogueStatements.cpp, word for word.
#include "bench/BareLoops.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

namespace
{
// Keeps the star catalogue in step with text lists, and reads, probes and inserts observations
// through prepared statements. ListLines feeds the list functions with trimmed fields:
// BareFirstFill loads a new catalogue, while BareValidationUpdate matches the list against
// existing stars, with Catalogue finding and merging them. During that update the source 'W' marks
// stars already matched, until the closing statements turn it into 'F'. The observation functions
// share ObsRow and one column order, which the insert text, BindObsRow, the query text and
// ReadObsRow must keep alike.
struct StarRow
{
    int id = -1;
    std::string name;
    std::string harvard;
    std::string auid;
    std::string type;
    std::string source;
};

// Relies on the star table being declared in the order id, name, harvard, auid, type, source,
// because the callers use `select *`.
StarRow ReadStarRow(const BareStmt& st)
{
    return {st.Int(0), st.Text(1), st.Text(2), st.Text(3), st.Text(4), st.Text(5)};
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    // An empty file sets the failbit on `text`, which is not looked at, so the result is an empty
    // string.
    text << in.rdbuf();
    return text.str();
}

std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    // For a field that is empty or all blanks, substr would throw out_of_range without this
    // return.
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The data lines of a star list, split on "|" with each field trimmed.
class ListLines
{
public:
    explicit ListLines(const std::string& path) : m_text(ReadFile(path)) {}

    // Fills `fields` from the next data line, or returns false at the end of the text. Empty lines
    // and lines starting with ";" are passed over. Empty fields are kept: "A | B|" gives "A", "B"
    // and an empty third field.
    bool Next(std::vector<std::string>& fields)
    {
        while (m_at < m_text.size())
        {
            size_t end = m_text.find('\n', m_at);
            if (end == std::string::npos)
                end = m_text.size();
            // `end` is the newline and `stop` the end of the content, one character earlier when
            // the line closes with a carriage return.
            size_t stop = end;
            if (stop > m_at && m_text[stop - 1] == '\r')
                --stop;
            const size_t begin = m_at;
            // Moved on before the skip test, or a skipped line would be read again for ever. After
            // a last line without a newline it lies past the end, which also stops the loop.
            m_at = end + 1;
            if (stop == begin || m_text[begin] == ';')
                continue;
            fields.clear();
            for (size_t from = begin;;)
            {
                // The search may run on into later lines or find nothing; min brings both cases
                // back to the end of this line.
                const size_t bar = std::min(m_text.find('|', from), stop);
                fields.push_back(Trimmed(m_text.substr(from, bar - from)));
                if (bar == stop)
                    break;
                from = bar + 1;
            }
            return true;
        }
        return false;
    }

private:
    std::string m_text;
    size_t m_at = 0;
};

using AliasesByName = std::unordered_map<std::string, std::vector<std::string>>;

// Turns the list of alias and name round into the aliases of a name. The last name given for an
// alias wins, but the alias keeps the place of its first appearance: A|X, B|X, A|Y give B for X
// and A for Y. The order counts, because ApplyValidationLines renames the first usable alias and
// merges the others into it.
AliasesByName ReadAliasesByName(const std::string& path)
{
    ListLines lines(path);
    std::unordered_map<std::string, std::string> nameOf;
    std::vector<std::string> order;
    std::vector<std::string> fields;
    while (lines.Next(fields))
    {
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
            continue;
        const auto added = nameOf.emplace(fields[0], fields[1]);
        if (added.second)
            order.push_back(fields[0]);
        else
            added.first->second = fields[1];
    }
    AliasesByName byName;
    for (const std::string& alias : order)
        byName[nameOf[alias]].push_back(alias);
    return byName;
}

// The lookups and the merge of db/CatalogueStatements.cpp.
class Catalogue
{
public:
    explicit Catalogue(BareDb& db)
        : m_findStar(db, "select * from star where name=?1 order by rowid limit 1"),
          m_moveObservations(db, "update observation set star=?1 where star=?2"),
          m_dropSharedData(db,
                           "delete from stardata where id=?2 and exists (select 1 from stardata s where s.id=?1 "
                           "and s.type=stardata.type and ifnull(s.subtype,'')=ifnull(stardata.subtype,''))"),
          m_moveData(db, "update stardata set id=?1 where id=?2"),
          m_moveAliases(db, "update alias set id=?1 where id=?2"),
          m_delete(db, "delete from star where id=?1")
    {
    }

    // Returns a row with id -1 when the name is not found; of several stars with one name, the
    // lowest rowid is taken.
    StarRow FindStar(const std::string& name)
    {
        m_findStar.Bind(1, name);
        StarRow star;
        if (m_findStar.Step())
            star = ReadStarRow(m_findStar);
        m_findStar.Reset();
        return star;
    }

    // Hands the observations, data and aliases of `from` over to `into`, deletes `from`, and
    // returns the result of the observation update.
    int Merge(int from, int into)
    {
        // Merging a star with itself would delete it, and -1 is FindStar's answer for a missing
        // star.
        if (from == into || from == -1 || into == -1)
            return 0;
        const int moved = Run(m_moveObservations, into, from);
        // Data that both stars hold under the same type and subtype is dropped from `from` before
        // the move, so `into` keeps its own value and does not end up with two.
        Run(m_dropSharedData, into, from);
        Run(m_moveData, into, from);
        Run(m_moveAliases, into, from);
        // The star row goes last, when its observations, data and aliases already point to `into`.
        m_delete.Bind(1, from);
        m_delete.Run();
        return moved;
    }

private:
    // The four statements that use this helper number the kept star ?1 and the vanishing one ?2.
    static int Run(BareStmt& st, int into, int from)
    {
        st.Bind(1, into);
        st.Bind(2, from);
        return st.Run();
    }

    BareStmt m_findStar;
    BareStmt m_moveObservations;
    BareStmt m_dropSharedData;
    BareStmt m_moveData;
    BareStmt m_moveAliases;
    BareStmt m_delete;
};

// Tries three ways for a listed star: confirm the star of that name, else rename the first star
// found under an alias and merge further ones into it, else add a new star. It needs the caller's
// transaction, because the 'W' marks are an intermediate state.
void ApplyValidationLines(BareDb& db, ListLines& lines, const AliasesByName& aliases, ListCounts& counts)
{
    int next = static_cast<int>(db.Scalar("select max(id) from star", 0)) + 1;
    Catalogue find(db);
    BareStmt confirm(db, "update star set source='W',harvard=?1,auid=?2,type=?4 where id=?3");
    BareStmt rename(db, "update star set name=?1,harvard=?2,auid=?3,source='W',type=?5 where id=?4");
    BareStmt add(db, "insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,'W')");

    std::vector<std::string> fields;
    while (lines.Next(fields))
    {
        if ((fields.size() != 3 && fields.size() != 4) || fields[1].empty())
            continue;
        const std::string& auid = fields[0];
        const std::string& name = fields[1];
        const std::string& harvard = fields[2];
        // Cuts the type at the first blank, so "EA extra" becomes "EA"; without a blank, find
        // gives npos and the whole field stays.
        const std::string listedType = fields.size() == 4 ? fields[3].substr(0, fields[3].find(' ')) : std::string();

        const StarRow star = find.FindStar(name);
        if (star.id != -1)
        {
            confirm.Bind(1, harvard);
            confirm.Bind(2, auid);
            confirm.Bind(3, star.id);
            // A line without a type leaves the stored type as it is.
            confirm.Bind(4, listedType.empty() ? star.type : listedType);
            confirm.Run();
            ++counts.updates;
            continue;
        }

        int kept = -1;
        const auto named = aliases.find(name);
        if (named != aliases.end())
        {
            for (const std::string& alias : named->second)
            {
                const StarRow other = find.FindStar(alias);
                // A star marked 'W' has already been matched to a line of this list and must not
                // be renamed or merged away through an alias.
                if (other.id == -1 || other.source == "W")
                    continue;
                if (kept == -1)
                {
                    // Renaming keeps the id, so observations and star data stay attached without
                    // being touched.
                    rename.Bind(1, name);
                    rename.Bind(2, harvard);
                    rename.Bind(3, auid);
                    rename.Bind(4, other.id);
                    rename.Bind(5, listedType.empty() ? other.type : listedType);
                    rename.Run();
                    kept = other.id;
                    ++counts.updates;
                }
                else
                {
                    // From the second usable alias on, the star is folded into the one renamed
                    // above.
                    counts.moved += find.Merge(other.id, kept);
                    ++counts.merged;
                }
            }
        }
        if (kept == -1)
        {
            add.Bind(1, next++);
            add.Bind(2, name);
            add.Bind(3, harvard);
            add.Bind(4, auid);
            add.Bind(5, listedType);
            add.Run();
            ++counts.inserts;
        }
    }

    // By now listed stars are 'W', so 'F' is left on those the list did not match. The ones with
    // observations or star data become 'U' first, which saves them from the delete below.
    db.Exec("update star set source='U' where source='F' and (exists (select 1 from observation o where "
            "o.star=star.id) or exists (select 1 from stardata d where d.id=star.id))");
    // Aliases go before their stars, since the subquery finds them through the star rows.
    db.Exec("delete from alias where id in (select id from star where source='F')");
    db.Exec("delete from star where source='F'");
    // Comes after the delete, which would otherwise take the listed stars too.
    db.Exec("update star set source='F' where source='W'");
}

// The user's stars are read as Tessel reads them to tidy their names. The
// made-up catalogue has no untidy names (every name holds a blank), so no
// star goes further than that test, on either side.
int CountUntidyUserStars(BareDb& db)
{
    std::vector<StarRow> stars;
    BareStmt rows(db, "select * from star where source='U'");
    while (rows.Step())
        stars.push_back(ReadStarRow(rows));
    return static_cast<int>(
        std::count_if(stars.begin(), stars.end(), [](const StarRow& s) { return s.name.find(' ') == std::string::npos; }));
}

// The 26 columns in table order, as db/ObservationDb.cpp binds them.
const char* const InsertSql =
    "insert into observation(id,observer,status,type,star,jd,jdprec,magnitude,mgprec,mgerror,color,transformed,"
    "differential,scope,instrument,chart,comp,comp_check,comp_mg,check_mg,airmass,`group`,visual_flags,remarks,"
    "fainter_flag,uncertain_flag) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,"
    "?21,?22,?23,?24,?25,?26)";

// Columns 0 to 25 follow the insert's order, and 26 to 30 come from the star. The upper JD limit
// is exclusive, and the status is not tested.
const char* const QueryAllSql =
    "select o.id,o.observer,o.status,o.type,o.star,o.jd,o.jdprec,o.magnitude,o.mgprec,o.mgerror,o.color,"
    "o.transformed,o.differential,o.scope,o.instrument,o.chart,o.comp,o.comp_check,o.comp_mg,o.check_mg,"
    "o.airmass,o.`group`,o.visual_flags,o.remarks,o.fainter_flag,o.uncertain_flag,"
    "s.name,s.harvard,s.auid,s.type,s.source "
    "from observation o left join star s on s.id=o.star where o.observer=?1 and o.jd>=?2 and o.jd<?3";

// Result columns count from 0 and parameters from 1, so jd is column 5 here and parameter 6 in
// BindObsRow. The star's own fields are left to the caller.
void ReadObsRow(const BareStmt& st, ObsRow& o)
{
    o.id = st.Int(0);
    o.observer = st.Text(1);
    o.status = st.Int(2);
    o.type = st.Int(3);
    o.star = st.Int(4);
    o.jd = st.Double(5);
    o.jdPrecision = st.Int(6);
    o.magnitude = st.Double(7);
    o.magnitudePrecision = st.Int(8);
    o.magnitudeError = st.Double(9);
    o.colour = st.Text(10);
    o.transformed = st.Int(11);
    o.differential = st.Int(12);
    o.scope = st.Int(13);
    o.imager = st.Int(14);
    o.chart = st.Text(15);
    o.comparison = st.Text(16);
    o.check = st.Text(17);
    o.comparisonMagnitude = st.Text(18);
    o.checkMagnitude = st.Text(19);
    o.airmass = st.Text(20);
    o.group = st.Int(21);
    o.visualFlags = st.Text(22);
    o.remarks = st.Text(23);
    o.fainter = st.Int(24);
    o.uncertain = st.Int(25);
}

}  // namespace

void BindObsRow(BareStmt& st, const ObsRow& o)
{
    st.Bind(1, o.id);
    st.Bind(2, o.observer);
    st.Bind(3, o.status);
    st.Bind(4, o.type);
    st.Bind(5, o.star);
    st.Bind(6, o.jd);
    st.Bind(7, o.jdPrecision);
    st.Bind(8, o.magnitude);
    st.Bind(9, o.magnitudePrecision);
    st.Bind(10, o.magnitudeError);
    st.Bind(11, o.colour);
    st.Bind(12, o.transformed);
    // Stored as 0 whatever `o.differential` holds.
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
    st.Bind(25, o.fainter);
    st.Bind(26, o.uncertain);
}

void SqliteSettings::ApplyTo(BareDb& db) const
{
    db.Exec("PRAGMA cache_size=" + std::to_string(cacheSize));
    // SQLite ignores a change of foreign_keys while a transaction is open, so these settings
    // belong before any begin.
    db.Exec("PRAGMA foreign_keys=" + std::to_string(foreignKeys));
}

ListCounts BareValidationUpdate(BareDb& db, const std::string& validationPath, const std::string& aliasPath)
{
    // Both lists are read before the transaction begins, so an unreadable file throws with nothing
    // to roll back.
    const AliasesByName aliases = ReadAliasesByName(aliasPath);
    ListLines lines(validationPath);
    ListCounts counts;
    db.Exec("begin transaction");
    try
    {
        ApplyValidationLines(db, lines, aliases, counts);
        db.Exec("commit transaction");
        // The user stars are read in a transaction of their own; a throw from here rolls back just
        // this one, as the catalogue update is already committed.
        db.Exec("begin transaction");
        if (CountUntidyUserStars(db) != 0)
            throw std::logic_error("the made-up catalogue has untidy user star names");
        db.Exec("commit transaction");
    }
    catch (...)
    {
        db.Exec("rollback transaction");
        throw;
    }
    return counts;
}

// Expects a star table without rows, as ids start at 1. Stars are committed first, because an
// alias is stored with the id its star has received.
void BareFirstFill(BareDb& db, const std::string& validationPath, const std::string& aliasPath)
{
    std::vector<std::string> fields;
    db.Exec("begin transaction");
    {
        ListLines lines(validationPath);
        BareStmt add(db, "insert into star(id,name,harvard,auid,type,source) values(?1,?2,?3,?4,?5,'F')");
        int next = 1;
        std::string type;
        while (lines.Next(fields))
        {
            if ((fields.size() != 3 && fields.size() != 4) || fields[1].empty())
                continue;
            type = fields.size() == 4 ? fields[3].substr(0, fields[3].find(' ')) : std::string();
            add.Bind(1, next++);
            add.Bind(2, fields[1]);
            add.Bind(3, fields[2]);
            add.Bind(4, fields[0]);
            add.Bind(5, type);
            add.Run();
        }
    }
    db.Exec("commit transaction");
    db.Exec("begin transaction");
    {
        ListLines lines(aliasPath);
        BareStmt find(db, "select * from star where name=?1 order by rowid limit 1");
        // "or ignore" drops a row that a uniqueness rule refuses instead of failing the whole
        // fill.
        BareStmt insert(db, "insert or ignore into alias values(?1,?2)");
        while (lines.Next(fields))
        {
            if (fields.size() != 2 || fields[0].empty() || fields[1].empty())
                continue;
            find.Bind(1, fields[1]);
            const int id = find.Step() ? find.Int(0) : -1;
            find.Reset();
            // An alias whose star is not in the table is skipped.
            if (id == -1)
                continue;
            insert.Bind(1, fields[0]);
            insert.Bind(2, id);
            insert.Run();
        }
    }
    db.Exec("commit transaction");
}

bool BareJdRange(BareDb& db, const std::string& observer, double& first, double& last)
{
    const auto end = [&](const char* sql, double& jd) {
        BareStmt st(db, sql);
        st.Bind(1, observer);
        const bool found = st.Step();
        if (found)
            jd = st.Double(0);
        return found;
    };
    // Counts observations of status 0. Without one, && stops after the first search and both
    // outputs keep their values.
    return end("select jd from observation where observer=?1 and status=0 order by jd limit 1", first) &&
           end("select jd from observation where observer=?1 and status=0 order by jd desc limit 1", last);
}

std::vector<ObsRow> BareQueryAll(BareDb& db, const std::string& observer)
{
    // The interval of "All observations": whole days from noon before the
    // first observation to noon after the last.
    double from = -0.5;
    double to = 0.5;
    double first = 0;
    double last = 0;
    if (BareJdRange(db, observer, first, last))
    {
        // Both ends move outward to a value ending in .5: 2456293.7 becomes 2456293.5 and
        // 2456300.2 becomes 2456300.5. A last time of exactly 2456300.5 gives 2456301.5, so the
        // exclusive limit still takes it in.
        from = std::floor(first - 0.5) + 0.5;
        to = std::floor(last + 0.5) + 0.5;
    }

    std::vector<ObsRow> rows;
    BareStmt st(db, QueryAllSql);
    st.Bind(1, observer);
    st.Bind(2, from);
    st.Bind(3, to);
    while (st.Step())
    {
        const std::string source = st.Text(30);
        if (source != "F" && source != "U" && source != "E")
            continue;
        ObsRow& o = rows.emplace_back();
        ReadObsRow(st, o);
        o.starName = st.Text(26);
        o.harvard = st.Text(27);
        o.auid = st.Text(28);
        o.gcvsType = st.Text(29);
    }
    const auto byId = [](const ObsRow& a, const ObsRow& b) { return a.id < b.id; };
    // The query has no "order by", so order by id is secured here; the linear test spares the sort
    // when the rows already arrive that way.
    if (!std::is_sorted(rows.begin(), rows.end(), byId))
        std::sort(rows.begin(), rows.end(), byId);
    return rows;
}

void BareFindDuplicates(BareDb& db, const std::vector<ObsRow>& probes, Fingerprint& found)
{
    BareStmt st(db,
                "select id from observation where observer=?1 and star=?2 and ifnull(color,'')=?3 and jd>?4 and "
                "jd<?5 order by abs(jd-?6),id limit 1");
    for (const ObsRow& probe : probes)
    {
        st.Bind(1, probe.observer);
        st.Bind(2, probe.star);
        st.Bind(3, probe.colour);
        st.Bind(4, probe.jd - 0.00005);
        st.Bind(5, probe.jd + 0.00005);
        st.Bind(6, probe.jd);
        // Adds one value for a probe, -1 when nothing matches, so misses count in the fingerprint
        // too. The id is read before the reset ends the row.
        found.Add(static_cast<long long>(st.Step() && !st.IsNull(0) ? st.Int(0) : -1));
        st.Reset();
    }
}

// Numbers the rows from the largest stored id and writes the new ids into `rows`, where they
// remain even after a rollback. Returns the last row's id, or -1 when `rows` is empty or that last
// insert reports no change.
int BareInsertMany(BareDb& db, std::vector<ObsRow>& rows)
{
    db.Exec("begin transaction");
    try
    {
        int id = static_cast<int>(db.Scalar("select max(id) from observation", 0)) + 1;
        BareStmt st(db, InsertSql);
        int last = -1;
        for (ObsRow& o : rows)
        {
            o.id = id++;
            BindObsRow(st, o);
            last = st.Run() > 0 ? o.id : -1;
        }
        db.Exec("commit transaction");
        return last;
    }
    catch (...)
    {
        db.Exec("rollback transaction");
        throw;
    }
}
