// Running each operation through Tessel and through the bare loop, in turns.
#include "bench/Comparisons.h"

#include "app/BasePercentageReporter.h"
#include "db/Database.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "db/VStarDb.h"
#include "bench/BareImport.h"
#include "bench/Fingerprint.h"
#include "bench/PeakMemory.h"
#include "import/FileImport.h"
#include "import/NewAAVSOObservationParser.h"

#include <wx/filefn.h>
#include <wx/wfstream.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>

namespace
{
// Times database operations done by Tessel's classes against plain loops doing the same work, and
// checks that both arrive at the same data. Each Compare function hands two lambdas to RunRounds,
// one per side, and returns a Comparison with the best times and the first difference found.
// Setting up the database stays outside the measured part. Both sides use the one database file of
// the BenchWorld, so a side that changes it begins from a restored template or an empty database,
// and fingerprints of tables, rows or ids are compared after the last round.
std::string Count(int n)
{
    std::string text = std::to_string(n);
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // 1234567 gets one at 4, then at 1, giving "1,234,567". Stopping above 0 keeps "123,456" free
    // of a leading comma.
    for (int at = static_cast<int>(text.size()) - 3; at > 0; at -= 3)
        text.insert(static_cast<size_t>(at), ",");
    return text;
}

wxString Text(const std::string& text)
{
    return wxString::FromUTF8(text.data(), text.size());
}

// Every row of the tables an operation changes, in a fixed order: both sides
// must leave the same tables, value for value (row ids aside).
using TableRows = std::vector<const char*>;
// ifnull makes a null subtype and an empty one count as the same value. Sorting by all four
// columns fixes the order even where an id has several rows of one type.
const char* const StarDataRows =
    "select id,type,ifnull(subtype,''),value from stardata order by id,type,ifnull(subtype,''),value";
const TableRows CatalogueRows = {"select id,name,harvard,auid,type,source from star order by id",
                                 "select alias,id from alias order by alias", StarDataRows};
// Here the ids are part of the comparison, so both sides must also number new observations alike.
const TableRows ObservationRows = {"select * from observation order by id", StarDataRows};

std::string TablesFingerprint(const BenchWorld& world, const TableRows& queries)
{
    // Tessel's connection is closed first and the file read through a fresh one, so the tables of
    // both sides are read back in the same way.
    CloseDatabase();
    BareDb db(world.DatabasePath());
    Fingerprint fingerprint;
    for (const char* sql : queries)
        db.AddRows(sql, fingerprint);
    return fingerprint.Text();
}

// The bare loop's connection to the database file, set up as Tessel's is.
class BareConnection : public BareDb
{
public:
    explicit BareConnection(const BenchContext& context) : BareDb(context.world.DatabasePath())
    {
        context.settings.ApplyTo(*this);
    }
};

// What Tessel's catalogue update does with the validation list and its aliases.
bool ApplyValidationList(const std::string& validation, const std::string& aliases)
{
    // The files are opened here, within the timed call, because the bare loop is given only the
    // paths and has to open them itself too.
    wxFileInputStream list(Text(validation));
    wxFileInputStream aliasList(Text(aliases));
    BasePercentageReporter progress;
    return VStarDb::Get().UpdateFromValidationList(list, &aliasList, progress, Text(validation));
}

void Expect(Comparison& comparison, const std::string& what, const std::string& tessel, const std::string& bare)
{
    // Comparison::Disagree keeps the first difference only, so where several checks fail the
    // earliest one is what the table shows.
    if (tessel != bare)
        comparison.Disagree(what + ": Tessel " + tessel + ", bare " + bare);
}
}  // namespace

namespace
{
// Adds one row's fields to the fingerprint in a fixed order. Tessel's records pass through
// FromObservation first, so both sides are added by this same code and a difference comes from the
// values, not from their form. A field left out here would go unchecked in CompareQueryAll.
void AddRow(Fingerprint& fingerprint, const ObsRow& o)
{
    for (const int number : {o.id, o.status, o.type, o.star, o.jdPrecision, o.magnitudePrecision, o.transformed,
                             o.differential, o.scope, o.imager, o.group, o.fainter, o.uncertain})
        fingerprint.Add(static_cast<long long>(number));
    for (const double number : {o.jd, o.magnitude, o.magnitudeError})
        fingerprint.Add(number);
    for (const std::string* text : {&o.observer, &o.colour, &o.chart, &o.comparison, &o.check, &o.comparisonMagnitude,
                                    &o.checkMagnitude, &o.airmass, &o.visualFlags, &o.remarks, &o.starName,
                                    &o.harvard, &o.auid, &o.gcvsType})
        fingerprint.Add(*text);
    fingerprint.EndRow();
}

// The fields a plain row and a record share, copied either way; `text` converts a text.
template <class From, class To, class Convert>
void CopyFields(const From& from, To& to, Convert text)
{
    // The assignments rely on both types using the same member names. The star's display fields
    // (starName, harvard, auid, gcvsType) are not among them; FromObservation copies those itself,
    // and ToObservation leaves them as a new record has them.
    to.id = from.id;
    to.status = from.status;
    to.type = from.type;
    to.star = from.star;
    to.jd = from.jd;
    to.jdPrecision = from.jdPrecision;
    to.magnitude = from.magnitude;
    to.magnitudePrecision = from.magnitudePrecision;
    to.magnitudeError = from.magnitudeError;
    to.transformed = from.transformed;
    to.differential = from.differential;
    to.scope = from.scope;
    to.imager = from.imager;
    to.group = from.group;
    to.fainter = from.fainter;
    to.uncertain = from.uncertain;
    to.observer = text(from.observer);
    to.colour = text(from.colour);
    to.chart = text(from.chart);
    to.comparison = text(from.comparison);
    to.check = text(from.check);
    to.comparisonMagnitude = text(from.comparisonMagnitude);
    to.checkMagnitude = text(from.checkMagnitude);
    to.airmass = text(from.airmass);
    to.visualFlags = text(from.visualFlags);
    to.remarks = text(from.remarks);
}

// Turns a listed record into a plain row with UTF-8 texts, including the star's display fields, so
// that AddRow can treat it like a row of the bare loop.
ObsRow FromObservation(const Observation& o)
{
    ObsRow row;
    const auto utf8 = [](const wxString& text) { return text.utf8_string(); };
    CopyFields(o, row, utf8);
    row.starName = utf8(o.starName);
    row.harvard = utf8(o.harvard);
    row.auid = utf8(o.auid);
    row.gcvsType = utf8(o.gcvsType);
    return row;
}
}  // namespace

Observation ToObservation(const ObsRow& row)
{
    Observation o;
    CopyFields(row, o, Text);
    return o;
}

// Runs the rounds, Tessel first in even rounds and the bare loop first in the
// odd ones, so that neither always finds the caches warmed by the other.
// Each side is handed the round's number and returns the time of its work.
void RunRounds(const BenchContext& context, Comparison& comparison, const std::function<Times(int)>& tessel,
               const std::function<Times(int)>& bare)
{
    for (int round = 0; round < context.rounds; ++round)
    {
        Times mine;
        Times theirs;
        if (round % 2 == 0)
        {
            mine = tessel(round);
            theirs = bare(round);
        }
        else
        {
            theirs = bare(round);
            mine = tessel(round);
        }
        // Whichever side ran first, Tessel's time goes in as the first argument; Comparison::Ratio
        // depends on that order.
        comparison.Add(mine, theirs);
    }
}

// Writes the two star lists once, then lets each side apply them to a fresh copy of the template
// in each round. The catalogue tables left by the first round of each side are compared at the
// end.
Comparison CompareValidationUpdate(const BenchContext& context)
{
    BenchWorld& world = context.world;
    const std::string validation = world.Path("validation.txt");
    const std::string aliases = world.Path("aliases.txt");
    WriteStarLists(context.size, validation, aliases);

    Comparison comparison("Validation update (" + Count(context.size.listLines) + " lines)", Goal::TimeAtMost, 3);
    std::string tesselSums;
    std::string bareSums;
    RunRounds(
        context, comparison,
        [&](int round) {
            world.RestoreTemplate();
            // Opens the connection before the clock starts, just as the bare side constructs its
            // BareConnection outside Measure.
            GetDatabase();
            bool applied = false;
            const Times times = Measure([&] { applied = ApplyValidationList(validation, aliases); });
            if (!applied)
                comparison.Disagree("Tessel did not apply the list");
            // One round is enough for the check: every round applies the same lists to the same
            // template. It also keeps the slow reading of the tables out of the later rounds.
            if (round == 0)
                tesselSums = TablesFingerprint(world, CatalogueRows);
            return times;
        },
        [&](int round) {
            world.RestoreTemplate();
            Times times;
            {
                // The inner block destroys this connection before TablesFingerprint opens its own
                // on the same file.
                BareConnection db(context);
                times = Measure([&] { BareValidationUpdate(db, validation, aliases); });
            }
            if (round == 0)
                bareSums = TablesFingerprint(world, CatalogueRows);
            return times;
        });
    Expect(comparison, "catalogue", tesselSums, bareSums);
    return comparison;
}

// Fills a newly created database from the shipped lists in every round. Both sides get the tables
// Tessel creates, so only the filling is compared and not the making of the schema.
Comparison CompareFirstFill(const BenchContext& context)
{
    BenchWorld& world = context.world;
    const std::string validation = std::string(TESSEL_DATA_DIR) + "/validation.txt";
    const std::string aliases = std::string(TESSEL_DATA_DIR) + "/aliases.txt";
    // An empty database with Tessel's tables, as a first start finds it.
    const auto emptyDatabase = [&] {
        // The connection has to be closed before its file is removed; GetDatabase then creates the
        // file again with Tessel's tables.
        CloseDatabase();
        wxRemoveFile(Text(world.DatabasePath()));
        GetDatabase();
    };
    Comparison comparison("First start: shipped lists into an empty database", Goal::TimeAtMost, 2);
    std::string tesselSums;
    std::string bareSums;
    RunRounds(
        context, comparison,
        [&](int) {
            emptyDatabase();
            bool applied = false;
            const Times times = Measure([&] {
                // What RefreshStarLists does on a first start.
                applied = ApplyValidationList(validation, aliases);
                // A second stream on the same file, since ApplyValidationList read the aliases
                // through a stream of its own.
                wxFileInputStream again(Text(aliases));
                BasePercentageReporter progress;
                // The && skips this second pass when the first one failed, and the failure is then
                // reported after the timing.
                applied = applied && VStarDb::Get().UpdateAliases(again, progress, Text(aliases));
            });
            if (!applied)
                comparison.Disagree("Tessel did not apply the lists");
            // Taken in each round and overwritten, so the comparison below sees the last round of
            // each side.
            tesselSums = TablesFingerprint(world, CatalogueRows);
            return times;
        },
        [&](int) {
            emptyDatabase();
            // emptyDatabase leaves Tessel's connection open; it is closed here so that the bare
            // loop works on the file alone.
            CloseDatabase();
            Times times;
            {
                BareConnection db(context);
                times = Measure([&] { BareFirstFill(db, validation, aliases); });
            }
            bareSums = TablesFingerprint(world, CatalogueRows);
            return times;
        });
    Expect(comparison, "catalogue", tesselSums, bareSums);
    // The number of stars is known only once the lists are in, so it joins the name after the
    // rounds.
    comparison.operation += " (" + Count(static_cast<int>(VStarDb::Get().Count())) + " stars)";
    return comparison;
}

// Reads the whole list through ObservationDb on one side and BareQueryAll on the other. The first
// round of each side is fingerprinted row by row, in the order listed, so a different order counts
// as a difference too.
Comparison CompareQueryAll(const BenchContext& context)
{
    Comparison comparison("Query \"All observations\" (" + Count(context.size.observations) + " rows)",
                          Goal::TimeAtMost, 1.5);
    // The query changes nothing: one copy of the template serves every round.
    context.world.RestoreTemplate();
    std::string tesselRows;
    std::string bareRows;
    RunRounds(
        context, comparison,
        [&](int round) {
            // Each round starts from a new connection, as the bare loop's does.
            CloseDatabase();
            GetDatabase();
            ObservationList list;
            const Times times = Measure([&] {
                double from = 0;
                double to = 0;
                // Working out the interval is part of what listing all observations costs, so it
                // is timed along with the query.
                ObservationDb::Get().GetDateInterval(DATE_ALL, 0, from, to);
                list = ObservationDb::Get().Query(from, to, wxEmptyString, SORT_BY_ID);
            });
            if (round == 0)
            {
                // A wrong number of rows is reported on its own, before the fingerprints, which
                // could say only that something differs.
                Expect(comparison, "rows", std::to_string(list.size()), std::to_string(context.size.observations));
                Fingerprint fingerprint;
                for (const Observation& o : list)
                    AddRow(fingerprint, FromObservation(o));
                tesselRows = fingerprint.Text();
            }
            // The list is freed outside the measured time, as the bare rows are.
            return times;
        },
        [&](int round) {
            BareConnection db(context);
            std::vector<ObsRow> rows;
            const Times times = Measure([&] { rows = BareQueryAll(db, BenchObserver); });
            if (round == 0)
            {
                Fingerprint fingerprint;
                for (const ObsRow& o : rows)
                    AddRow(fingerprint, o);
                bareRows = fingerprint.Text();
            }
            return times;
        });
    Expect(comparison, "rows listed", tesselRows, bareRows);
    CloseDatabase();
    return comparison;
}

Comparison CompareFindDuplicate(const BenchContext& context)
{
    const BenchSize& size = context.size;
    // A third each: the stored JD, the JD typed again with more decimals
    // (both found), and a JD of another moment (not found).
    std::vector<ObsRow> probes;
    // Spreads the lookups over the whole log: 100000 observations and 1000 lookups give a step of
    // 100. With more lookups than observations the division gives 0, and max raises it to 1 so
    // that the probes still move on.
    const int step = std::max(1, size.observations / size.duplicateLookups);
    for (int k = 0; k < size.duplicateLookups; ++k)
    {
        // The remainder lies in 0 to observations - 1, so adding 1 keeps the number within the
        // stored observations, and the probes wrap round to the first ones if needed.
        ObsRow& probe = probes.emplace_back(MakeObservation(1 + (k * step) % size.observations, size));
        // k = 0, 3, 6 keep the stored JD; k = 1, 4, 7 move it by 0.00003 day, about 2.6 seconds; k
        // = 2, 5, 8 move it by 0.001 day, about 86 seconds.
        probe.jd += k % 3 == 1 ? 0.00003 : k % 3 == 2 ? 0.001 : 0;
    }
    // Converted ahead of the rounds, so that making records from plain rows does not count as
    // Tessel's time.
    std::vector<Observation> records;
    for (const ObsRow& probe : probes)
        records.push_back(ToObservation(probe));

    Comparison comparison("FindDuplicate (" + Count(size.duplicateLookups) + " lookups)", Goal::None, 0);
    // One copy of the template serves all rounds, as in CompareQueryAll; each round only opens a
    // new connection.
    context.world.RestoreTemplate();
    std::string tesselIds;
    std::string bareIds;
    RunRounds(
        context, comparison,
        [&](int) {
            CloseDatabase();
            GetDatabase();
            Fingerprint found;
            const Times times = Measure([&] {
                // The ids go in by the order of the probes, so the final check compares the answer
                // to each lookup and not just how many were found. The bare loop likewise fills
                // its fingerprint within the measured time.
                for (const Observation& record : records)
                    found.Add(static_cast<long long>(ObservationDb::Get().FindDuplicate(record)));
            });
            tesselIds = found.Text();
            return times;
        },
        [&](int) {
            BareConnection db(context);
            Fingerprint found;
            const Times times = Measure([&] { BareFindDuplicates(db, probes, found); });
            bareIds = found.Text();
            return times;
        });
    CloseDatabase();
    Expect(comparison, "the ids found", tesselIds, bareIds);
    return comparison;
}

// Inserts the same new observations on both sides, each round into a fresh copy of the template.
// Rows and records are made once beforehand, so neither making nor converting them is timed.
Comparison CompareInsertMany(const BenchContext& context)
{
    const BenchSize& size = context.size;
    std::vector<ObsRow> rows;
    // Numbering goes on after the observations of the template: with 1000 stored, the first new
    // one is number 1001.
    for (int k = 1; k <= size.inserts; ++k)
        rows.push_back(MakeObservation(size.observations + k, size));
    std::vector<Observation> records;
    for (const ObsRow& row : rows)
        records.push_back(ToObservation(row));

    Comparison comparison("InsertMany (" + Count(size.inserts) + " rows)", Goal::RateAtLeast, 0.3);
    std::string tesselSums;
    std::string bareSums;
    RunRounds(
        context, comparison,
        [&](int round) {
            context.world.RestoreTemplate();
            GetDatabase();
            // Each round works on its own copy, made before the clock starts, so that whatever the
            // insertion does to the batch cannot reach the next round.
            std::vector<Observation> batch = records;
            int last = -1;
            const Times times = Measure([&] { last = ObservationDb::Get().InsertMany(batch); });
            // This holds only if the ids follow on without gaps: 1000 stored and 200 inserted must
            // end at 1200.
            Expect(comparison, "last id", std::to_string(last), std::to_string(size.observations + size.inserts));
            if (round == 0)
                tesselSums = TablesFingerprint(context.world, ObservationRows);
            return times;
        },
        [&](int round) {
            context.world.RestoreTemplate();
            std::vector<ObsRow> batch = rows;
            Times times;
            {
                BareConnection db(context);
                times = Measure([&] { BareInsertMany(db, batch); });
            }
            if (round == 0)
                bareSums = TablesFingerprint(context.world, ObservationRows);
            return times;
        });
    Expect(comparison, "observations", tesselSums, bareSums);
    return comparison;
}

namespace
{
// A text field of the extended format: "na" for empty, no commas.
std::string Field(const std::string& text)
{
    // The comma is the delimiter declared in the file's header, so one inside a text would split
    // the field in two: "a,b" is written as "a;b".
    std::string field = text.empty() ? "na" : text;
    std::replace(field.begin(), field.end(), ',', ';');
    return field;
}

// The observations after the database's as an AAVSO extended file.
void WriteExtendedFile(const std::string& path, const BenchSize& size)
{
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    // The parser under test reads its settings from these header lines; the DELIM and DATE given
    // here must agree with the commas and Julian dates written below.
    std::fprintf(file, "#TYPE=EXTENDED\n#OBSCODE=%s\n#SOFTWARE=tessel_bench\n#DELIM=,\n#DATE=JD\n#OBSTYPE=CCD\n",
                 BenchObserver);
    for (int k = 1; k <= size.observations; ++k)
    {
        const ObsRow o = MakeObservation(size.observations + k, size);
        // Fifteen fields in the order of the extended format; airmass and group are "na" on every
        // line. The magnitude error runs from 0.001 to 0.050 and starts over: k = 49 gives 0.050
        // and k = 50 gives 0.001.
        std::fprintf(file, "%s,%.5f,%.3f,%.3f,V,NO,STD,%s,%s,%s,%s,na,na,%s,%s\n", CatalogueName(o.star).c_str(),
                     o.jd, o.magnitude, 0.001 + (k % 50) * 0.001, Field(o.comparison).c_str(),
                     Field(o.comparisonMagnitude).c_str(), Field(o.check).c_str(), Field(o.checkMagnitude).c_str(),
                     Field(o.chart).c_str(), Field(o.remarks).c_str());
    }
    std::fclose(file);
}

// The scope every imported observation gets.
const int ImportScope = 1;
}  // namespace

// Writes one file and lets both sides import it into fresh copies of the template. Besides the
// times it records how much memory each import needs; only Tessel's figure has a limit, the bare
// loop's appears in the note alone.
Comparison CompareImport(const BenchContext& context)
{
    const BenchSize& size = context.size;
    const std::string path = context.world.Path("import.extended.aavso");
    WriteExtendedFile(path, size);

    Comparison comparison("Import of an extended file (" + Count(size.observations) + " lines)", Goal::RateAtLeast,
                          0.5);
    std::string tesselSums;
    std::string bareSums;
    // The process's peak while each side imports, from the resident size before it.
    const auto measured = [](long& peakKb, long& heldKb, const std::function<void()>& work) {
        // The reset has to come before the work, or VmHWM could still show the peak of an earlier
        // round or side.
        peakmemory::Reset();
        const long before = peakmemory::StatusKb("VmRSS");
        const Times times = Measure(work);
        const long peak = peakmemory::StatusKb("VmHWM");
        // Keeps the highest peak of all rounds together with the resident size from before that
        // same round, so that their difference belongs to one run. Both start at 0, so the first
        // round is taken in any case.
        if (peak >= peakKb)
        {
            peakKb = peak;
            heldKb = before;
        }
        return times;
    };
    long tesselPeakKb = 0;
    long tesselHeldKb = 0;
    long barePeakKb = 0;
    long bareHeldKb = 0;
    RunRounds(
        context, comparison,
        [&](int round) {
            context.world.RestoreTemplate();
            GetDatabase();
            BasePercentageReporter progress;
            FileImport import(progress);
            NewAAVSOObservationParser parser;
            // Set to the scope that BareImportExtended is given too; otherwise the stored
            // observations would differ between the sides.
            parser.scopeRecord.id = ImportScope;
            ImportedFile file;
            const Times times = measured(tesselPeakKb, tesselHeldKb,
                                         [&] { file = import.Run(Text(path), parser, BenchObserver); });
            Expect(comparison, "rows stored", std::to_string(file.stored), std::to_string(size.observations));
            if (round == 0)
                tesselSums = TablesFingerprint(context.world, ObservationRows);
            return times;
        },
        [&](int round) {
            context.world.RestoreTemplate();
            Times times;
            {
                BareConnection db(context);
                times = measured(barePeakKb, bareHeldKb,
                                 [&] { BareImportExtended(db, path, BenchObserver, ImportScope); });
            }
            if (round == 0)
                bareSums = TablesFingerprint(context.world, ObservationRows);
            return times;
        });
    Expect(comparison, "observations and star data", tesselSums, bareSums);
    // The import's own peak: the process's peak above what it held before (the
    // toolkit, the page caches and heap of the lines before), which a run of
    // this line alone (--only import) shows as the process's peak too.
    comparison.peakKb = tesselPeakKb - tesselHeldKb;
    // In kB, like peakKb. Setting it above 0 makes Comparison::Passed and the result column judge
    // memory as well as speed.
    comparison.peakLimitKb = 100 * 1024;
    // The divisions are of whole numbers, so each figure is cut down to full MB; the three in a
    // sentence may look 1 MB out against each other.
    comparison.note = "peak memory (VmHWM) of the process during Tessel's import " +
                      std::to_string(tesselPeakKb / 1024) + " MB, " + std::to_string(comparison.peakKb / 1024) +
                      " MB above the " + std::to_string(tesselHeldKb / 1024) +
                      " MB it held before (target: at most 100 MB); during the bare loop's " +
                      std::to_string(barePeakKb / 1024) + " MB, " + std::to_string((barePeakKb - bareHeldKb) / 1024) +
                      " MB above the " + std::to_string(bareHeldKb / 1024) + " MB before";
    std::remove(path.c_str());
    return comparison;
}
