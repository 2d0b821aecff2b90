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

// The stars of the shipped validation list: the realistic log observes all of them.
constexpr int ShippedStars = 50003;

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
    return static_cast<int>((slot + 1) * size.stride);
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

BenchSize BenchSize::Scaled(double factor, DataSet data)
{
    const auto scale = [factor](int value) { return std::max(1, static_cast<int>(value * factor)); };
    BenchSize size;
    size.data = data;
    if (data == DataSet::Realistic)
    {
        size.observedStars = ShippedStars;
        size.stride = 4;
    }
    size.observedStars = scale(size.observedStars);
    size.catalogue = size.observedStars * size.stride;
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

std::string BenchSize::Label() const
{
    return data == DataSet::Realistic ? " [realistic]" : "";
}

bool IsObserved(int id, const BenchSize& size)
{
    return id % size.stride == 0;
}

std::string ChartOf(int star)
{
    return Format("X%05dAB", star % 100000);
}

namespace
{
// A deterministic mix of the id: the same observation gets the same texts in every run.
unsigned Mix(unsigned value)
{
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    return value ^ (value >> 16);
}

const char* const RemarkWords[] = {
    "hazy",    "moonlight", "low altitude", "through cirrus", "seeing 3/5", "windy",        "twilight",
    "faint",   "comparison uncertain", "near horizon", "transparency poor", "dew on the optics",
    "clouds passing", "averted vision", "bright sky", "k\xC3\xB6" "d\xC3\xB6s", "field crowded", "steady"};
constexpr unsigned RemarkWordCount = sizeof(RemarkWords) / sizeof(RemarkWords[0]);

// A remark of its own, 20 to 64 characters: the observation's number and words of the trade.
std::string Remark(int id)
{
    const size_t length = 20 + Mix(static_cast<unsigned>(id)) % 45;
    std::string text = "#" + std::to_string(id);
    for (unsigned k = 1; text.size() < length; ++k)
        text += std::string(k == 1 ? " " : ", ") + RemarkWords[Mix(static_cast<unsigned>(id) * 31 + k) % RemarkWordCount];
    text.resize(length);
    // A character is never cut in half.
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80)
        text.pop_back();
    if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0)
        text.pop_back();
    // Readers trim a field's blanks: the remark ends in a letter or a stop.
    while (text.back() == ' ' || text.back() == ',')
        text.back() = '.';
    return text;
}

// One of the few choices a star's observations make (charts, comparison stars).
unsigned Choice(int star, int id, unsigned choices)
{
    return Mix(static_cast<unsigned>(star) * 7 + static_cast<unsigned>(id) / 97) % choices;
}

// The realistic texts: charts, labels and airmasses from sets per star.
void MakeRealisticTexts(ObsRow& o, bool ccd)
{
    const int star = o.star;
    o.chart = Format("X%05d%c", (star * 3 + static_cast<int>(Choice(star, o.id, 3))) % 100000, 'A' + star % 26);
    if (ccd)
    {
        const int comp = static_cast<int>(Choice(star, o.id, 4));
        o.comparison = Format("000-B%c%c-%03d", 'A' + star % 26, 'A' + comp, star % 1000);
        o.check = Format("000-B%c%c-%03d", 'A' + star % 26, 'E' + comp, (star + 7) % 1000);
        o.comparisonMagnitude = Format("%d.%03d", 9 + comp, (star * 13 + comp) % 1000);
        o.checkMagnitude = Format("%d.%03d", 10 + comp, (star * 17 + comp) % 1000);
        o.airmass = Format("%d.%03d", 1 + static_cast<int>(Mix(static_cast<unsigned>(o.id)) % 2),
                           static_cast<int>(Mix(static_cast<unsigned>(o.id) + 1) % 1000));
    }
    else
    {
        // Labels of the chart: magnitudes in tenths, two or three of them.
        const int base = 60 + star % 80;
        const int step = 2 + static_cast<int>(Choice(star, o.id, 5));
        o.comparison = Choice(star, o.id + 1, 3) == 0 ? Format("%d,%d,%d", base, base + step, base + 2 * step)
                                                      : Format("%d,%d", base, base + step);
    }
    o.remarks = Remark(o.id);
}
}  // namespace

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
    if (size.data == DataSet::Realistic)
        MakeRealisticTexts(o, ccd);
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
