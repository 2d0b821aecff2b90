// The import of an AAVSO extended file written directly on the SQLite C API.
#include "bench/BareImport.h"

#include "bench/BareLoops.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace
{
const char* const InsertSql =
    "insert into observation(id,observer,status,type,star,jd,jdprec,magnitude,mgprec,mgerror,color,transformed,"
    "differential,scope,instrument,chart,comp,comp_check,comp_mg,check_mg,airmass,`group`,visual_flags,remarks,"
    "fainter_flag,uncertain_flag) values(?1,?2,?3,?4,?5,?6,?7,?8,?9,?10,?11,?12,?13,?14,?15,?16,?17,?18,?19,?20,"
    "?21,?22,?23,?24,?25,?26)";
const char* const DuplicateSql =
    "select id from observation where observer=?1 and star=?2 and ifnull(color,'')=?3 and jd>?4 and jd<?5 "
    "order by abs(jd-?6),id limit 1";

std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (;;)
    {
        const size_t comma = line.find(',', from);
        fields.push_back(line.substr(from, comma == std::string::npos ? std::string::npos : comma - from));
        if (comma == std::string::npos)
            break;
        from = comma + 1;
    }
    while (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

int Decimals(const std::string& number)
{
    const size_t point = number.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

std::string Unless(const std::string& field, const char* placeholder)
{
    return field == placeholder ? std::string() : field;
}

// The last non-empty value of each star datum, stored at the end.
using StarData = std::map<std::tuple<int, int, std::string>, std::string>;

void Keep(StarData& data, int star, int type, const std::string& subtype, const std::string& value)
{
    if (!value.empty())
        data[std::make_tuple(star, type, subtype)] = value;
}

void SaveStarData(BareDb& db, const StarData& data)
{
    BareStmt get(db, "select value from stardata where id=?1 and type=?2 and ifnull(subtype,'')=?3 limit 1");
    BareStmt insert(db, "insert into stardata(id,type,subtype,value) values(?1,?2,?3,?4)");
    BareStmt update(db, "update stardata set value=?4 where id=?1 and type=?2 and ifnull(subtype,'')=?3");
    for (const auto& [key, value] : data)
    {
        const int star = std::get<0>(key);
        const int type = std::get<1>(key);
        const std::string& subtype = std::get<2>(key);
        get.Bind(1, star);
        get.Bind(2, type);
        get.Bind(3, subtype);
        const bool found = get.Step();
        const std::string stored = found ? get.Text(0) : std::string();
        get.Reset();
        if (found && stored == value)
            continue;
        BareStmt& change = found ? update : insert;
        change.Bind(1, star);
        change.Bind(2, type);
        change.Bind(3, subtype);
        change.Bind(4, value);
        change.Run();
    }
}
}  // namespace

long BareImportExtended(BareDb& db, const std::string& path, const std::string& observer, int scope)
{
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        throw std::runtime_error("cannot open " + path);
    db.Exec("begin transaction");
    long stored = 0;
    char* buffer = nullptr;
    try
    {
        BareStmt findStar(db, "select id from star where name=?1 limit 1");
        BareStmt findDuplicate(db, DuplicateSql);
        BareStmt insert(db, InsertSql);
        std::unordered_map<std::string, int> stars;
        StarData starData;
        int id = static_cast<int>(db.Scalar("select max(id) from observation", 0)) + 1;
        size_t capacity = 0;
        ssize_t length;
        while ((length = getline(&buffer, &capacity, file)) >= 0)
        {
            std::string line(buffer, static_cast<size_t>(length));
            while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            const std::vector<std::string> f = Split(line);
            if (f.size() != 15)
                continue;
            ObsRow o;
            o.observer = observer;
            o.type = 1;
            o.scope = scope;
            o.imager = -1;
            auto known = stars.find(f[0]);
            if (known == stars.end())
            {
                findStar.Bind(1, f[0]);
                const int star = findStar.Step() ? findStar.Int(0) : -1;
                findStar.Reset();
                known = stars.emplace(f[0], star).first;
            }
            o.star = known->second;
            if (o.star < 0)
                continue;
            o.jd = std::strtod(f[1].c_str(), nullptr);
            o.jdPrecision = Decimals(f[1]);
            o.magnitude = std::strtod(f[2].c_str(), nullptr);
            o.magnitudePrecision = Decimals(f[2]);
            o.magnitudeError = f[3] == "na" ? 0 : std::strtod(f[3].c_str(), nullptr);
            o.colour = Unless(f[4], "na");
            o.comparison = Unless(f[7], "na");
            o.comparisonMagnitude = Unless(f[8], "na");
            o.check = Unless(f[9], "na");
            o.checkMagnitude = Unless(f[10], "na");
            o.chart = Unless(f[13], "999999");
            o.remarks = Unless(f[14], "na");

            findDuplicate.Bind(1, o.observer);
            findDuplicate.Bind(2, o.star);
            findDuplicate.Bind(3, o.colour);
            findDuplicate.Bind(4, o.jd - 0.00005);
            findDuplicate.Bind(5, o.jd + 0.00005);
            findDuplicate.Bind(6, o.jd);
            const bool duplicate = findDuplicate.Step();
            findDuplicate.Reset();
            if (duplicate)
                continue;
            o.id = id++;
            BindObsRow(insert, o);
            insert.Run();
            ++stored;
            Keep(starData, o.star, 0, "", o.chart);
            Keep(starData, o.star, 4, "", o.comparison);
            Keep(starData, o.star, 5, "", o.check);
            Keep(starData, o.star, 6, o.colour, o.comparisonMagnitude);
            Keep(starData, o.star, 7, o.colour, o.checkMagnitude);
        }
        SaveStarData(db, starData);
        db.Exec("commit transaction");
    }
    catch (...)
    {
        std::free(buffer);
        std::fclose(file);
        db.Exec("rollback transaction");
        throw;
    }
    std::free(buffer);
    std::fclose(file);
    return stored;
}
