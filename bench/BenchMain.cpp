// tessel_bench: times Tessel's table operations at the scale of decades of
// observations, each beside the same work done by a bare SQLite C-API loop.
#include "bench/BenchDatabase.h"
#include "bench/BrowseComparisons.h"
#include "bench/Comparisons.h"
#include "bench/ReportBench.h"
#include "bench/TonightBench.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>

namespace
{
struct Options
{
    double scale = 1;
    int rounds = 3;
    bool reportOnly = false;  // only the report writer, without the database
    std::set<std::string> only;  // the lines to run (--only); empty for all

    bool Runs(const std::string& line) const { return only.empty() || only.count(line) > 0; }
};

// The lines of the table that --only can name, in the order they run.
const char* const LineNames[] = {"first-fill", "import", "validation-update", "query", "find-duplicate",
                                 "insert-many", "report", "memory", "sort", "tonight", "light-curve"};

bool ParseLines(const std::string& list, std::set<std::string>& lines)
{
    size_t from = 0;
    while (from <= list.size())
    {
        const size_t comma = std::min(list.find(',', from), list.size());
        const std::string name = list.substr(from, comma - from);
        if (std::find(std::begin(LineNames), std::end(LineNames), name) == std::end(LineNames))
            return false;
        lines.insert(name);
        from = comma + 1;
    }
    return true;
}

void Usage()
{
    std::cerr << "usage: tessel_bench [--scale FACTOR] [--rounds N] [--report-only]\n"
                 "  --scale   multiplies every size (default 1: 1,000,000 observations of 20,000 stars)\n"
                 "  --rounds  runs of each side per operation; the best run counts (default 3)\n"
                 "  --report-only  times only the report writer, which needs no database\n"
                 "  --only    the lines to run, separated by commas: first-fill, import, validation-update,\n"
                 "            query, find-duplicate, insert-many, report, memory, sort, tonight, light-curve\n";
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--scale") == 0 && hasValue)
            options.scale = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--rounds") == 0 && hasValue)
            options.rounds = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--report-only") == 0)
            options.reportOnly = true;
        else if (std::strcmp(argv[i], "--only") == 0 && hasValue)
        {
            if (!ParseLines(argv[++i], options.only))
                return false;
        }
        else
            return false;
    }
    return options.scale > 0 && options.rounds > 0;
}

// Tessel's log lines (the validation update writes a few) go to a file of the
// world instead of between the figures.
class LogToFile
{
public:
    explicit LogToFile(const std::string& path) : m_file(std::fopen(path.c_str(), "w"))
    {
        delete wxLog::SetActiveTarget(new wxLogStderr(m_file));
    }
    ~LogToFile()
    {
        delete wxLog::SetActiveTarget(nullptr);
        if (m_file)
            std::fclose(m_file);
    }

private:
    FILE* m_file;
};

// The table of figures (and the list's memory, when measured) and whether every target was met.
int Report(const std::vector<Comparison>& comparisons, const ListMemory* memory = nullptr, const char* note = nullptr)
{
    std::cout << "\n";
    PrintTable(comparisons, std::cout);
    bool passed = true;
    if (memory)
    {
        std::cout << "\n";
        memory->Print(std::cout);
        passed = memory->Passed();
    }
    if (note)
        std::cout << note;
    for (const Comparison& c : comparisons)
        passed = passed && c.Passed();
    std::cout << (passed ? "\nEvery target met.\n" : "\nA target was missed.\n");
    return passed ? 0 : 1;
}

int Run(const Options& options, bool display)
{
    BenchWorld world;
    LogToFile log(world.Path("bench.log"));
    const BenchSize size = BenchSize::Scaled(options.scale);
    if (options.reportOnly)
        return Report({CompareReportWrite(BenchContext{world, size, SqliteSettings{}, options.rounds})});
    std::cout << "Building " << world.DatabasePath() << ": " << size.observations << " observations of "
              << size.observedStars << " stars, a catalogue of " << size.catalogue << " stars..." << std::flush;
    const Stopwatch build;
    BenchContext context{world, size, BuildDatabase(size, world.DatabasePath()), options.rounds};
    world.SaveTemplate();
    std::cout << " " << static_cast<int>(build.Elapsed().wall) << " s\n"
              << "Page cache of both connections: PRAGMA cache_size=" << context.settings.cacheSize
              << "; best of " << options.rounds << " rounds\n\n";

    std::vector<Comparison> comparisons;
    const auto shown = [&](const Comparison& c) {
        comparisons.push_back(c);
        std::cout << "  " << c.operation << ": Tessel " << c.tessel.cpu << " s, bare " << c.bare.cpu << " s (CPU)\n"
                  << std::flush;
    };
    const std::pair<const char*, Comparison (*)(const BenchContext&)> lines[] = {
        {"first-fill", CompareFirstFill},     {"import", CompareImport},
        {"validation-update", CompareValidationUpdate}, {"query", CompareQueryAll},
        {"find-duplicate", CompareFindDuplicate}, {"insert-many", CompareInsertMany},
        {"report", CompareReportWrite}};
    for (const auto& [name, compare] : lines)
    {
        if (options.Runs(name))
            shown(compare(context));
    }
    std::unique_ptr<ListMemory> memory;
    if (options.Runs("memory"))
        memory = std::make_unique<ListMemory>(MeasureListMemory(context));
    if (options.Runs("sort"))
    {
        for (const Comparison& sort : CompareSorts(context))
            shown(sort);
    }
    if (options.Runs("tonight"))
        shown(CompareTonight(options.rounds));
    if (display && options.Runs("light-curve"))
        comparisons.push_back(CompareLightCurveDrawing(static_cast<int>(20000 * options.scale), options.rounds));
    return Report(comparisons, memory.get(),
                  display || !options.Runs("light-curve")
                      ? nullptr
                      : "The light curve is drawn only with a display (run under xvfb-run).\n");
}
}  // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
    {
        Usage();
        return 2;
    }
    // With a display the light curve is drawn too, which needs the GUI toolkit.
    const bool display = getenv("DISPLAY") != nullptr;
    std::unique_ptr<wxInitializer> base;
    if (display)
    {
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return 2;
    }
    else
    {
        base = std::make_unique<wxInitializer>();
        if (!base->IsOk())
            return 2;
    }
    try
    {
        const int result = Run(options, display);
        if (display)
            wxEntryCleanup();
        return result;
    }
    catch (const std::exception& e)
    {
        std::cerr << "tessel_bench: " << e.what() << "\n";
        return 2;
    }
}
