// tessel_bench: times Tessel's table operations at the scale of decades of
// observations, each beside the same work done by a bare SQLite C-API loop.
#include "bench/BenchDatabase.h"
#include "bench/BrowseComparisons.h"
#include "bench/Comparisons.h"
#include "bench/DialogOpening.h"
#include "bench/ExploreBench.h"
#include "bench/PeakMemory.h"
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
    std::vector<DataSet> data{DataSet::Uniform, DataSet::Realistic};

    // An empty set means that no --only was given, so it selects every line.
    bool Runs(const std::string& line) const { return only.empty() || only.count(line) > 0; }
};

// The lines of the table that --only can name, in the order they run.
const char* const LineNames[] = {"first-fill", "import", "validation-update", "query",        "find-duplicate",
                                 "insert-many", "report", "memory",            "sort",         "open-dialogs",
                                 "light-curve", "zoomed-curve", "hover",       "csv-export",   "tonight"};

// Splits the list at commas and checks each name against LineNames. An empty list, a doubled comma
// or a trailing one yields an empty name, which is not in the table and so is refused. Names
// before a bad one are already in the set when false is returned, so the caller must give up on
// the options then.
bool ParseLines(const std::string& list, std::set<std::string>& lines)
{
    size_t from = 0;
    while (from <= list.size())
    {
        // Without a further comma, find returns npos and min turns it into the list's size. For
        // "sort,hover" the commas are taken at 4 and 10, so from goes 0, 5, 11, and 11 is past the
        // size of 10 and ends the loop.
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
    std::cerr << "usage: tessel_bench [--scale FACTOR] [--rounds N] [--report-only] [--only LINES] [--data SET]\n"
                 "  --scale   multiplies every size (default 1: 1,000,000 observations)\n"
                 "  --rounds  runs of each side per operation; the best run counts (default 3)\n"
                 "  --report-only  times only the report writer, which needs no database\n"
                 "  --only    the lines to run, separated by commas: first-fill, import, validation-update,\n"
                 "            query, find-duplicate, insert-many, report, memory, sort, open-dialogs, light-curve,\n"
                 "            zoomed-curve, hover, csv-export, tonight\n"
                 "  --data    uniform (20,000 stars, one remark), realistic (50,003 stars, a remark each) or\n"
                 "            both (default)\n";
}

bool ParseOptions(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i)
    {
        // An option that needs a value but stands last matches no branch below and ends in the
        // final else, so it is refused like an unknown one.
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
        else if (std::strcmp(argv[i], "--data") == 0 && hasValue)
        {
            const std::string set = argv[++i];
            if (set == "uniform")
                options.data = {DataSet::Uniform};
            else if (set == "realistic")
                options.data = {DataSet::Realistic};
            else if (set != "both")
                return false;
        }
        else
            return false;
    }
    // This also catches values that are not numbers, as atof and atoi return 0 for them.
    return options.scale > 0 && options.rounds > 0;
}

// Tessel's log lines (the validation update writes a few) go to a file of the
// world instead of between the figures.
class LogToFile
{
public:
    // If the file cannot be opened, the null pointer makes wxLogStderr write to stderr, and the
    // destructor has nothing to close.
    explicit LogToFile(const std::string& path) : m_file(std::fopen(path.c_str(), "w"))
    {
        // SetActiveTarget hands back the previous target, which the caller then owns and has to
        // delete.
        delete wxLog::SetActiveTarget(new wxLogStderr(m_file));
    }
    ~LogToFile()
    {
        // The target goes before the file is closed, since it writes through m_file. With no
        // target set, wxWidgets makes its default one when next needed.
        delete wxLog::SetActiveTarget(nullptr);
        if (m_file)
            std::fclose(m_file);
    }

private:
    FILE* m_file;
};

// The table of figures (and the lists' memory, when measured) and whether every target was met.
int Report(const std::vector<Comparison>& comparisons, const std::vector<ListMemory>& memories = {},
           const char* note = nullptr)
{
    std::cout << "\n";
    PrintTable(comparisons, std::cout);
    bool passed = true;
    for (const ListMemory& memory : memories)
    {
        std::cout << "\n";
        memory.Print(std::cout);
        // One failed memory target fails the whole run, just as a failed comparison does below.
        passed = passed && memory.Passed();
    }
    if (note)
        std::cout << note;
    std::cout << "\nPeak memory of the whole run (VmHWM): " << peakmemory::StatusKb("VmHWM") / 1024 << " MB\n";
    for (const Comparison& c : comparisons)
        passed = passed && c.Passed();
    std::cout << (passed ? "\nEvery target met.\n" : "\nA target was missed.\n");
    // This becomes the exit code of the program: 0 when all targets are met, 1 when one is missed.
    // Usage errors and exceptions give 2 in main.
    return passed ? 0 : 1;
}

// The lines of one data set, each in its own world and database.
void RunData(const Options& options, DataSet data, bool display, std::vector<Comparison>& comparisons,
             std::vector<ListMemory>& memories)
{
    // The world is declared before the log, so the log is destroyed first and its file is closed
    // before the world removes the folder it lies in.
    BenchWorld world;
    LogToFile log(world.Path("bench.log"));
    const BenchSize size = BenchSize::Scaled(options.scale, data);
    std::cout << "Building " << world.DatabasePath() << ": " << size.observations << " observations of "
              << size.observedStars << " stars, a catalogue of " << size.catalogue << " stars"
              << (data == DataSet::Realistic ? ", realistic texts" : ", uniform texts") << "..." << std::flush;
    const Stopwatch build;
    BenchContext context{world, size, BuildDatabase(size, world.DatabasePath()), options.rounds};
    // Has to follow BuildDatabase, as the comparisons restore this copy to start from the same
    // rows whatever an earlier one changed.
    world.SaveTemplate();
    std::cout << " " << static_cast<int>(build.Elapsed().wall) << " s\n"
              << "Page cache of both connections: PRAGMA cache_size=" << context.settings.cacheSize
              << "; best of " << options.rounds << " rounds\n\n";

    // Takes its comparison by value because it adds the data set's label to the name. Each result
    // is printed at once, so that a long run shows progress before the final table.
    const auto shown = [&](Comparison c) {
        c.operation += size.Label();
        comparisons.push_back(c);
        std::cout << "  " << c.operation << ": Tessel " << c.tessel.cpu << " s, bare " << c.bare.cpu << " s (CPU)\n"
                  << std::flush;
    };
    // The shipped lists, the report's own rows and the light curve do not
    // depend on the log's texts: they run with the uniform data only.
    const bool uniform = data == DataSet::Uniform;
    // Each entry pairs a name from LineNames with its function and says whether it applies to this
    // data set. A line has to be in both tables: ParseLines refuses a name that is missing from
    // LineNames.
    const struct
    {
        const char* name;
        Comparison (*compare)(const BenchContext&);
        bool runs;
    } lines[] = {{"first-fill", CompareFirstFill, uniform},
                 {"import", CompareImport, true},
                 {"validation-update", CompareValidationUpdate, true},
                 {"query", CompareQueryAll, true},
                 {"find-duplicate", CompareFindDuplicate, true},
                 {"insert-many", CompareInsertMany, true},
                 {"report", CompareReportWrite, uniform}};
    for (const auto& line : lines)
    {
        if (line.runs && options.Runs(line.name))
            shown(line.compare(context));
    }
    if (options.Runs("memory"))
    {
        memories.push_back(MeasureListMemory(context));
        // The label is set after measuring, on the stored element, because Report prints the
        // memories later, when the data set is no longer at hand.
        memories.back().label = size.Label();
    }
    if (options.Runs("sort"))
    {
        for (const Comparison& sort : CompareSorts(context))
            shown(sort);
    }
    if (display && options.Runs("open-dialogs"))
    {
        for (const Comparison& opening : CompareDialogOpening(context))
            shown(opening);
    }
    // The number of points follows the scale: 20,000 at scale 1 and 2,000 at scale 0.1.
    const int curve = static_cast<int>(20000 * options.scale);
    if (display && uniform && options.Runs("light-curve"))
        shown(CompareLightCurveDrawing(curve, options.rounds));
    // The same drawing with the time axis zoomed by 0.25; the points stay the same.
    if (display && uniform && options.Runs("zoomed-curve"))
        shown(CompareLightCurveDrawing(curve, options.rounds, 0.25));
    if (uniform && options.Runs("hover"))
        shown(CompareHoverHitTest(curve, options.rounds));
    if (uniform && options.Runs("csv-export"))
        shown(CompareCsvExport(size.observations, options.rounds));
    if (uniform && options.Runs("tonight"))
        shown(CompareTonight(options.rounds));
}

int Run(const Options& options, bool display)
{
    if (options.reportOnly)
    {
        BenchWorld world;
        const BenchSize size = BenchSize::Scaled(options.scale);
        // No database is built here, so the context carries default settings and the result rests
        // on the report comparison alone.
        return Report({CompareReportWrite(BenchContext{world, size, SqliteSettings{}, options.rounds})});
    }
    std::vector<Comparison> comparisons;
    std::vector<ListMemory> memories;
    // Each data set's world ends with its call, so the first database is removed before the next
    // one is built.
    for (const DataSet data : options.data)
        RunData(options, data, display, comparisons, memories);
    // True when nothing was left out for want of a display. Without one, "--only sort" prints no
    // note, while a run without --only does, because Runs then says yes to every name.
    const bool drawn =
        display || (!options.Runs("light-curve") && !options.Runs("zoomed-curve") && !options.Runs("open-dialogs"));
    return Report(comparisons, memories,
                  drawn ? nullptr : "The light curve and the dialogs are timed only with a display (run under xvfb-run).\n");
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
        // The application object must exist before wxEntryStart, which initialises the instance
        // set here. wxEntryCleanup deletes it, so it is not deleted in this function.
        wxApp::SetInstance(new wxApp);
        if (!wxEntryStart(argc, argv))
            return 2;
    }
    else
    {
        // Without a display only the base library is started, which needs no window system. The
        // initializer is held by the outer pointer so that the library stays up until main
        // returns.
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
