// The made-up catalogue, observations and star lists of the benchmark.
#pragma once

#include <string>

// The two kinds of made-up observations.
enum class DataSet
{
    // 20,000 observed stars, one remark and two comparison labels over them all.
    Uniform,
    // As a real observer's log: all 50,003 stars of the shipped list observed,
    // a remark of its own (20 to 64 characters) on every observation,
    // comparison labels, charts and airmasses drawn from sets per star.
    Realistic
};

// Sizes of the benchmark world. Every `stride`-th star of the catalogue is observed.
struct BenchSize
{
    DataSet data = DataSet::Uniform;
    int catalogue = 200000;  // stars before the validation update
    int observedStars = 20000;
    int stride = 10;
    int observations = 1000000;
    int listLines = 200000;  // lines of the validation list
    int duplicateLookups = 10000;
    int inserts = 100000;

    // Every size multiplied by `factor` (for a quick run or a profile).
    static BenchSize Scaled(double factor, DataSet data = DataSet::Uniform);
    // " [realistic]" for the realistic data, empty for the uniform.
    std::string Label() const;
};

// One observation row in plain types, with its star's display fields: the
// record of the bare loops.
struct ObsRow
{
    int id = 0;
    std::string observer;
    int status = 0;
    int type = 0;
    int star = 0;
    double jd = 0;
    int jdPrecision = 0;
    double magnitude = 0;
    int magnitudePrecision = 0;
    double magnitudeError = 0;
    std::string colour;
    int transformed = 0;
    int differential = 0;
    int scope = 0;
    int imager = 0;
    std::string chart;
    std::string comparison;
    std::string check;
    std::string comparisonMagnitude;
    std::string checkMagnitude;
    std::string airmass;
    int group = 0;
    std::string visualFlags;
    std::string remarks;
    int fainter = 0;
    int uncertain = 0;
    std::string starName;
    std::string harvard;
    std::string auid;
    std::string gcvsType;
};

// The one observer of the benchmark.
extern const char* const BenchObserver;

// The stars of the catalogue have ids 1 to size.catalogue.
std::string CatalogueName(int id);
std::string CatalogueHarvard(int id);
std::string CatalogueAuid(int id);
std::string CatalogueType(int id);
// Stars with observations: every size.stride-th.
bool IsObserved(int id, const BenchSize& size);
// The chart that the star data remembers for an observed star.
std::string ChartOf(int star);

// The observation with this id. Ids 1 to size.observations are in the
// database; the ones after them form the batch that InsertMany stores.
ObsRow MakeObservation(int id, const BenchSize& size);

// The validation list (AUID|name|Harvard|type) and the alias list
// (alias|name) that update the catalogue: most stars are confirmed, some are
// renamed through an alias, some dropped (those with observations stay as the
// user's), and new ones fill the list up to size.listLines.
void WriteStarLists(const BenchSize& size, const std::string& validationPath, const std::string& aliasPath);
