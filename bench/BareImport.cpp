// The import of an AAVSO extended file written directly on the SQLite C API.
#include "bench/BareImport.h"

#include "bench/BareLoops.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace
{
// Turns the lines of an AAVSO extended file into observations of one observer, all or nothing.
// BareImportExtended cuts a line into views with Split, resolves the star through a map in front
// of the star table, passes over records already stored at nearly the same time, and binds the
// rest to one prepared insert. Meanwhile Keep remembers the latest chart and comparison data of
// the stars, which SaveStarData writes after the last line. Span holds the observer's earliest and
// latest JD and spares the duplicate query for times outside it.
const char* const InsertSql =
    "insert into observation(id,observer,status,type,star,jd,jdprec,magnitude,mgprec,mgerror,color,transformed,"
    "differential,scope,instrument,chart,comp,comp_check,comp_mg,check_mg,airmass,`group`,visual_flags,remarks,"
    "fainter_flag,uncertain_flag) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,"
    "?21,?22,?23,?24,?25,?26)";
// Takes the stored row nearest to ?6 inside the open interval from ?4 to ?5, the lower id on a
// tie. A null colour matches an empty one.
const char* const DuplicateSql =
    "select id from observation where observer=?1 and star=?2 and ifnull(color,'')=?3 and jd>?4 and jd<?5 "
    "order by abs(jd-?6),id limit 1";

// The fields of a line, as views into it; trailing empty fields are dropped.
// At most `room` fields are kept; the count of all of them is returned.
size_t Split(std::string_view line, std::string_view* fields, size_t room)
{
    size_t count = 0;
    size_t from = 0;
    for (;;)
    {
        const size_t comma = line.find(',', from);
        const std::string_view field = line.substr(from, comma == std::string_view::npos ? std::string_view::npos
                                                                                          : comma - from);
        // Fields beyond `room` are counted but not stored, so a long line cannot write past the
        // array.
        if (count < room)
            fields[count] = field;
        ++count;
        if (comma == std::string_view::npos)
            break;
        from = comma + 1;
    }
    // Trimming needs the last field to be stored, hence the test against `room`. With room for 15,
    // a line whose fifteenth field is empty returns 14, while one with 16 fields returns 16
    // untrimmed.
    while (count > 0 && count <= room && fields[count - 1].empty())
        --count;
    return count;
}

// Counts the characters after the first point: "12.30" gives 2, "12" gives 0.
int Decimals(std::string_view number)
{
    const size_t point = number.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// The match is exact, so "NA" would stay a value where the placeholder is "na".
std::string_view Unless(std::string_view field, std::string_view placeholder)
{
    return field == placeholder ? std::string_view() : field;
}

// The last non-empty value of each star datum, stored at the end.
struct DataKey
{
    int star;
    int type;
    // The colour for types 6 and 7, empty for types 0, 4 and 5.
    std::string subtype;

    bool operator==(const DataKey& other) const
    {
        return star == other.star && type == other.type && subtype == other.subtype;
    }
};
struct DataKeyHash
{
    size_t operator()(const DataKey& key) const
    {
        // The shift leaves the low byte to the type, which runs up to 7 here: star 3 with type 6
        // gives 774. Keys that still collide are told apart by operator==.
        return std::hash<long long>()((static_cast<long long>(key.star) << 8) + key.type) ^
               std::hash<std::string>()(key.subtype);
    }
};
using StarData = std::unordered_map<DataKey, std::string, DataKeyHash>;

void Keep(StarData& data, int star, int type, std::string_view subtype, std::string_view value)
{
    // An empty value leaves the earlier one in place, so a later line without a chart does not
    // erase the chart already kept.
    if (!value.empty())
        data[DataKey{star, type, std::string(subtype)}].assign(value.data(), value.size());
}

void SaveStarData(BareDb& db, const StarData& data)
{
    // ifnull lets a null subtype in the table match the empty one bound for types without a
    // colour.
    BareStmt get(db, "select value from stardata where id=?1 and type=?2 and ifnull(subtype,'')=?3 limit 1");
    BareStmt insert(db, "insert into stardata(id,type,subtype,value) values(?1,?2,?3,?4)");
    BareStmt update(db, "update stardata set value=?4 where id=?1 and type=?2 and ifnull(subtype,'')=?3");
    for (const auto& [key, value] : data)
    {
        get.Bind(1, key.star);
        get.Bind(2, key.type);
        get.Bind(3, key.subtype);
        const bool found = get.Step();
        const bool same = found && get.Text(0) == value;
        // The row is compared before the reset, which ends the read; SQLite refuses new bindings
        // on a statement still in the middle of its rows.
        get.Reset();
        if (same)
            continue;
        // Both statements number their parameters alike, though their texts order them
        // differently, so one set of binds serves either.
        BareStmt& change = found ? update : insert;
        change.Bind(1, key.star);
        change.Bind(2, key.type);
        change.Bind(3, key.subtype);
        change.Bind(4, value);
        change.Run();
    }
}

// The first and last JD the observer has stored (any status), widened by each insert.
struct Span
{
    bool any = false;
    double first = 0;
    double last = 0;

    void Add(double jd)
    {
        // The first value sets both ends; otherwise the initial 0 would remain as the minimum.
        first = any ? std::min(first, jd) : jd;
        last = any ? std::max(last, jd) : jd;
        any = true;
    }
};

Span StoredSpan(BareDb& db, const std::string& observer)
{
    Span span;
    BareStmt first(db, "select jd from observation where observer=?1 order by jd limit 1");
    BareStmt last(db, "select jd from observation where observer=?1 order by jd desc limit 1");
    first.Bind(1, observer);
    last.Bind(1, observer);
    // An observer without observations leaves `any` false, and no duplicate is looked for until
    // the first insert.
    if (first.Step() && last.Step())
    {
        span.Add(first.Double(0));
        span.Add(last.Double(0));
    }
    return span;
}
}  // namespace

long BareImportExtended(BareDb& db, const std::string& path, const std::string& observer, int scope)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw std::runtime_error("cannot open " + path);
    db.Exec("begin transaction");
    long stored = 0;
    // Declared outside the try block so that the handler can free what getline has allocated.
    char* buffer = nullptr;
    try
    {
        BareStmt findStar(db, "select id from star where name=?1 limit 1");
        BareStmt findDuplicate(db, DuplicateSql);
        BareStmt insert(db, InsertSql);
        std::unordered_map<std::string, int> stars;
        std::string name;
        StarData starData;
        Span span = StoredSpan(db, observer);
        int id = static_cast<int>(db.Scalar("select max(id) from observation", 0)) + 1;
        const std::string_view empty;
        size_t capacity = 0;
        ssize_t length;
        std::string_view f[15];
        // getline reuses and grows one buffer, so the views in `f` hold only until the next call;
        // whatever must outlast the line is copied.
        while ((length = getline(&buffer, &capacity, file)) >= 0)
        {
            std::string_view line(buffer, static_cast<size_t>(length));
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.remove_suffix(1);
            if (line.empty() || line[0] == '#' || Split(line, f, 15) != 15)
                continue;
            name.assign(f[0].data(), f[0].size());
            auto known = stars.find(name);
            if (known == stars.end())
            {
                findStar.Bind(1, f[0]);
                const int star = findStar.Step() ? findStar.Int(0) : -1;
                findStar.Reset();
                // A missing star is remembered as -1 too, so its name is looked up once and its
                // lines are skipped.
                known = stars.emplace(name, star).first;
            }
            const int star = known->second;
            if (star < 0)
                continue;
            // Each number is followed by its comma, which ends strtod's reading.
            const double jd = std::strtod(f[1].data(), nullptr);
            const std::string_view colour = Unless(f[4], "na");
            // A stored time within 0.00005 day (4.32 seconds) of `jd` requires `jd` to lie that
            // close to the span. With a span from 2456293.5 to 2456300.5, a record at 2456301.5
            // skips the query. Inserts widen the span, so repeats inside the file are found as
            // well.
            if (span.any && jd + 0.00005 > span.first && jd - 0.00005 < span.last)
            {
                findDuplicate.Bind(1, observer);
                findDuplicate.Bind(2, star);
                findDuplicate.Bind(3, colour);
                findDuplicate.Bind(4, jd - 0.00005);
                findDuplicate.Bind(5, jd + 0.00005);
                findDuplicate.Bind(6, jd);
                const bool duplicate = findDuplicate.Step();
                findDuplicate.Reset();
                if (duplicate)
                    continue;
            }
            const std::string_view comparison = Unless(f[7], "na");
            const std::string_view comparisonMagnitude = Unless(f[8], "na");
            const std::string_view check = Unless(f[9], "na");
            const std::string_view checkMagnitude = Unless(f[10], "na");
            const std::string_view chart = Unless(f[13], "999999");
            insert.Bind(1, id++);
            insert.Bind(2, observer);
            insert.Bind(3, 0);
            insert.Bind(4, 1);
            insert.Bind(5, star);
            insert.Bind(6, jd);
            // The number of decimals is stored beside the value because a double loses trailing
            // zeros: "12.30" becomes 12.3 with precision 2.
            insert.Bind(7, Decimals(f[1]));
            insert.Bind(8, std::strtod(f[2].data(), nullptr));
            insert.Bind(9, Decimals(f[2]));
            insert.Bind(10, f[3] == "na" ? 0.0 : std::strtod(f[3].data(), nullptr));
            insert.Bind(11, colour);
            insert.Bind(12, 0);
            insert.Bind(13, 0);
            insert.Bind(14, scope);
            insert.Bind(15, -1);
            insert.Bind(16, chart);
            insert.Bind(17, comparison);
            insert.Bind(18, check);
            insert.Bind(19, comparisonMagnitude);
            insert.Bind(20, checkMagnitude);
            insert.Bind(21, empty);
            insert.Bind(22, 0);
            insert.Bind(23, empty);
            insert.Bind(24, Unless(f[14], "na"));
            insert.Bind(25, 0);
            insert.Bind(26, 0);
            insert.Run();
            ++stored;
            span.Add(jd);
            Keep(starData, star, 0, empty, chart);
            Keep(starData, star, 4, empty, comparison);
            Keep(starData, star, 5, empty, check);
            Keep(starData, star, 6, colour, comparisonMagnitude);
            Keep(starData, star, 7, colour, checkMagnitude);
        }
        // Written before the commit, so observations and star data are stored together or not at
        // all.
        SaveStarData(db, starData);
        db.Exec("commit transaction");
    }
    catch (...)
    {
        // The buffer and the file are released before the rollback, so they are freed even if that
        // call throws.
        std::free(buffer);
        std::fclose(file);
        db.Exec("rollback transaction");
        throw;
    }
    std::free(buffer);
    std::fclose(file);
    return stored;
}
