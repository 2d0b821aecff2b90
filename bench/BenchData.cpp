// Deterministic made-up data: the same run gives the same database and lists.
#include "bench/BenchData.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>

const char* const BenchObserver = "BEN";

namespace
{
const char* const Constellations[] = {
    "AND", "ANT", "APS", "AQR", "AQL", "ARA", "ARI", "AUR", "BOO", "CAE", "CAM", "CNC", "CVN", "CMA", "CMI",
    "CAP", "CAR", "CAS", "CEN", "CEP", "CET", "CHA", "CIR", "COL", "COM", "CRA", "CRB", "CRV", "CRT", "CRU",
    "CYG", "DEL", "DOR", "DRA", "EQU", "ERI", "FOR", "GEM", "GRU", "HER", "HOR", "HYA", "HYI", "IND", "LAC",
    "LEO", "LMI", "LEP", "LIB", "LUP", "LYN", "LYR", "MEN", "MIC", "MON", "MUS", "NOR", "OCT", "OPH", "ORI",
    "PAV", "PEG", "PER", "PHE", "PIC", "PSC", "PSA", "PUP", "PYX", "RET", "SGE", "SGR", "SCO", "SCL", "SCT",
    "SER", "SEX", "TAU", "TEL", "TRI", "TRA", "TUC", "UMA", "UMI", "VEL", "VIR", "VOL", "VUL"};
constexpr int ConstellationCount = sizeof(Constellations) / sizeof(Constellations[0]);

const char* const Types[] = {"M", "EA", "SRB", "RRAB", "LB:", "EW", "ZAND", "UGSS", "DSCT", "SRA"};

constexpr int StarsPerObservedStar = 10;

std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, a, b, c, d);
    return text;
}

// Spreads the observations over the observed stars in a scattered order.
int StarOfObservation(int id, const BenchSize& size)
{
    const long long slot = (static_cast<long long>(id) * 7919) % size.observedStars;
    return static_cast<int>((slot + 1) * StarsPerObservedStar);
}

enum class ListRole
{
    Listed,
    Renamed,  // listed under a new name that the alias list connects
    Dropped,
    DroppedObserved
};

ListRole RoleOf(int id)
{
    if (id % 200 == 10)
        return ListRole::DroppedObserved;
    if (id % 40 == 5)
        return ListRole::Renamed;
    if (id % 40 == 25)
        return ListRole::Dropped;
    return ListRole::Listed;
}

std::string RenamedName(int id)
{
    return "NSV " + std::to_string(id);
}

std::ofstream OpenForWriting(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    if (!out)
        throw std::runtime_error("cannot write " + path);
    return out;
}
}  // namespace

BenchSize BenchSize::Scaled(double factor)
{
    const auto scale = [factor](int value) { return std::max(1, static_cast<int>(value * factor)); };
    BenchSize size;
    size.observedStars = scale(size.observedStars);
    size.catalogue = size.observedStars * StarsPerObservedStar;
    size.observations = scale(size.observations);
    size.listLines = scale(size.listLines);
    size.duplicateLookups = scale(size.duplicateLookups);
    size.inserts = scale(size.inserts);
    return size;
}

std::string CatalogueName(int id)
{
    return "V" + std::to_string(1000 + id / ConstellationCount) + " " + Constellations[id % ConstellationCount];
}

std::string CatalogueHarvard(int id)
{
    return Format("%02d%02d%c%02d", id % 24, id / 24 % 60, id % 2 ? '+' : '-', id / 1440 % 90);
}

std::string CatalogueAuid(int id)
{
    return Format("000-B%c%c-%03d", 'A' + id / 26 % 26, 'A' + id % 26, id / 676 % 1000);
}

std::string CatalogueType(int id)
{
    return Types[id % (sizeof(Types) / sizeof(Types[0]))];
}

bool IsObserved(int id)
{
    return id % StarsPerObservedStar == 0;
}

std::string ChartOf(int star)
{
    return Format("X%05dAB", star % 100000);
}

ObsRow MakeObservation(int id, const BenchSize& size)
{
    const bool ccd = id % 5 == 0;
    ObsRow o;
    o.id = id;
    o.observer = BenchObserver;
    o.type = ccd ? 1 : 0;
    o.star = StarOfObservation(id, size);
    // Thirty years of nights in id order, with the unrounded JDs of times typed in hours and minutes.
    o.jd = 2444000.0 + id * (12000.0 / size.observations) + 0.0000017 * (id % 13);
    o.jdPrecision = 4;
    o.magnitude = ccd ? 9.0 + (id % 3000) * 0.001 : 8.0 + (id % 70) * 0.1;
    o.magnitudePrecision = ccd ? 3 : 1;
    o.magnitudeError = ccd ? 0.012 : 0;
    o.colour = ccd ? "V" : "Vis.";
    o.transformed = ccd && id % 2 ? 1 : 0;
    o.scope = 1;
    o.imager = ccd ? 2 : -1;
    o.chart = ChartOf(o.star);
    o.comparison = ccd ? "000-BBC-123" : "110,115";
    o.check = ccd ? "000-BBD-456" : "";
    o.comparisonMagnitude = ccd ? "11.234" : "";
    o.checkMagnitude = ccd ? "12.345" : "";
    o.airmass = ccd ? "1.234" : "";
    o.visualFlags = id % 11 == 0 ? "B" : "";
    o.remarks = id % 7 == 0 ? "hazy, moonlight" : "";
    o.fainter = id % 23 == 0 ? 1 : 0;
    o.uncertain = id % 31 == 0 ? 1 : 0;
    return o;
}

void WriteStarLists(const BenchSize& size, const std::string& validationPath, const std::string& aliasPath)
{
    std::ofstream validation = OpenForWriting(validationPath);
    std::ofstream aliases = OpenForWriting(aliasPath);
    validation << "; Made-up validation list of the benchmark.\n;Count:" << size.listLines << "\n";
    aliases << "; Made-up alias list of the benchmark.\n";

    int lines = 0;
    const auto writeLine = [&](int id, const std::string& name) {
        // A few lines without a type leave the star's own type alone; the others change it now and then.
        validation << CatalogueAuid(id) << '|' << name << '|' << CatalogueHarvard(id);
        if (lines % 50 != 0)
            validation << '|' << CatalogueType(id + lines % 3);
        validation << '\n';
        if (lines % 10 == 0)
            aliases << "HD " << 100000 + lines << '|' << name << '\n';
        ++lines;
    };
    for (int id = 1; id <= size.catalogue && lines < size.listLines; ++id)
    {
        switch (RoleOf(id))
        {
        case ListRole::Listed:
            writeLine(id, CatalogueName(id));
            break;
        case ListRole::Renamed:
            aliases << CatalogueName(id) << '|' << RenamedName(id) << '\n';
            writeLine(id, RenamedName(id));
            break;
        case ListRole::Dropped:
        case ListRole::DroppedObserved:
            break;
        }
    }
    for (int id = size.catalogue + 1; lines < size.listLines; ++id)
        writeLine(id, "ZTF J" + std::to_string(id));
    if (!validation || !aliases)
        throw std::runtime_error("cannot write the star lists");
}
