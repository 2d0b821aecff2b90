// Writing the AAVSO extended report, beside a bare C++ writer of the same bytes.
#include "bench/ReportBench.h"

#include "db/ObservationList.h"
#include "db/VScope.h"
#include "report/ReportWriter.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace
{
// The observations of the report: CCD measurements in V of the catalogue's stars.
std::vector<ObsRow> ReportRows(const BenchSize& size)
{
    std::vector<ObsRow> rows;
    rows.reserve(static_cast<size_t>(size.observations));
    for (int id = 1; id <= size.observations; ++id)
    {
        // Every fifth made-up observation is a CCD one.
        ObsRow row = MakeObservation(id * 5, size);
        // The fivefold number only picks the kind of observation; the rows themselves are numbered
        // 1, 2, 3 and so on.
        row.id = id;
        // 0.0007 day is about a minute, so the dates rise from row to row and still differ at the
        // four decimals the report prints: 2456000.0007, 2456000.0014.
        row.jd = 2456000.0 + id * 0.0007;
        row.starName = CatalogueName(row.star);
        row.harvard = CatalogueHarvard(row.star);
        row.auid = CatalogueAuid(row.star);
        row.gcvsType = CatalogueType(row.star);
        rows.push_back(std::move(row));
    }
    return rows;
}

// "%*.*f" with its leading blanks dropped.
void AppendNumber(std::string& out, double value, int width, int decimals)
{
    char text[64];
    // snprintf returns the length of the full text even if it had to cut it, so the append below
    // relies on the number fitting in 63 characters; a JD with four decimals takes 12.
    const int length = std::snprintf(text, sizeof text, "%*.*f", width, decimals, value);
    const char* start = text;
    while (*start == ' ')
        ++start;
    out.append(start, static_cast<size_t>(text + length - start));
}

// A free text with "," written as ";", or `absent` when empty.
void AppendText(std::string& out, const std::string& text, const char* absent)
{
    if (text.empty())
    {
        out += absent;
        return;
    }
    // The header declares the comma as the delimiter, so a comma inside a name or remark would
    // shift every field after it.
    for (char c : text)
        out += c == ',' ? ';' : c;
}

// The bare writer: the header and one line per observation, by hand.
void WriteBare(const std::vector<ObsRow>& rows, const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot write " + path);
    // These header lines belong to the bytes compared at the end, so a change to the header Tessel
    // writes has to be repeated here.
    std::string out = "#TYPE=EXTENDED\r\n#SOFTWARE=Tessel, version " TESSEL_VERSION
                      " beta [Linux]\r\n#DELIM=,\r\n#OBSTYPE=CCD\r\n#OBSCODE=BEN\r\n#DATE=JD\r\n";
    for (const ObsRow& o : rows)
    {
        AppendText(out, o.starName, "");
        out += ',';
        AppendNumber(out, o.jd, 12, 4);
        out += ',';
        if (o.fainter)
            out += '<';
        // At least one decimal; the error with the decimals it needs, at most three.
        const int decimals = o.magnitudePrecision > 0 ? o.magnitudePrecision : 1;
        // The width leaves room for two digits before the point, but its padding is dropped again:
        // 9.53 with two decimals is formatted as " 9.53" and written as "9.53".
        AppendNumber(out, o.magnitude, decimals + 3, decimals);
        out += ',';
        // An error this close to zero, or below it, means that none was given.
        if (o.magnitudeError < 1e-7)
            out += "na";
        else
        {
            AppendNumber(out, o.magnitudeError, 1, 3);
            // Drops closing zeros but keeps one digit after the point: 0.050 becomes 0.05, and
            // 0.0002, printed as 0.000, becomes 0.0. The point always ends the loop, so it can't
            // eat into the fields before.
            while (out.back() == '0' && out[out.size() - 2] != '.')
                out.pop_back();
        }
        out += ',';
        AppendText(out, o.colour, "na");
        out += o.transformed ? ",YES,STD," : ",NO,STD,";
        AppendText(out, o.comparison, "na");
        out += ',';
        AppendText(out, o.comparisonMagnitude, "na");
        out += ',';
        AppendText(out, o.check, "na");
        out += ',';
        AppendText(out, o.checkMagnitude, "na");
        // The airmass and group fields of the extended format, for which the bare writer has no
        // values.
        out += ",na,na,";
        AppendText(out, o.chart, "999999");
        out += ',';
        AppendText(out, o.remarks, "na");
        out += "\r\n";
        // Full buffers go out at 64 KiB, tested only between rows, so the text held never exceeds
        // that by more than one line. Clearing it lets the next rows reuse the string.
        if (out.size() >= 1 << 16)
        {
            std::fwrite(out.data(), 1, out.size(), file);
            out.clear();
        }
    }
    // Writes what has gathered since the last full buffer. The close falls inside the measured
    // time, and it must come before FileBytes reads the file back.
    std::fwrite(out.data(), 1, out.size(), file);
    std::fclose(file);
}

// A file that can't be opened gives an empty string, which then differs from any file with
// content.
std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}
}  // namespace

// Builds the input of both sides once, before any clock starts, so that the rounds time the
// writing and not the making of rows. Every round writes to the same two paths, so the check at
// the end sees the files as the last rounds left them.
Comparison CompareReportWrite(const BenchContext& context)
{
    Comparison comparison("AAVSO extended report (" + std::to_string(context.size.observations) + " rows)",
                          Goal::RateAtLeast, 0.33);
    const std::vector<ObsRow> rows = ReportRows(context.size);
    std::vector<Observation> records;
    records.reserve(rows.size());
    for (const ObsRow& row : rows)
    {
        records.push_back(ToObservation(row));
        // The rows hold UTF-8 in plain strings and the list wants wxString; converting here keeps
        // that cost out of the measured time.
        records.back().starName = wxString::FromUTF8(row.starName.c_str());
        records.back().harvard = wxString::FromUTF8(row.harvard.c_str());
        records.back().auid = wxString::FromUTF8(row.auid.c_str());
        records.back().gcvsType = wxString::FromUTF8(row.gcvsType.c_str());
    }
    // The list takes over the records, which must not be used afterwards; the bare writer works
    // from `rows`, which stays whole.
    const ObservationList list(0, 0, std::move(records));

    const std::string tesselBase = context.world.Path("REPORT");
    const std::string barePath = context.world.Path("bare.extended.txt");
    const ReportFiles files = ReportFilesFor(REPORT_AAVSO, wxString::FromUTF8(tesselBase.c_str()));
    ReportRequestText text;
    text.code = BenchObserver;
    ReportOutcome written;
    RunRounds(
        context, comparison,
        [&](int) {
            // The clock starts before the renderer is made, so its construction counts as part of
            // Tessel's time, and no round inherits a renderer from the one before.
            const Stopwatch watch;
            // The instrument table would say the same: imager 2 is the CCD camera.
            ReportRecordRenderer renderer(JdDecimalRule{}, [](int) { return static_cast<int>(SCOPE_CCD); });
            written = WriteReport(list, files, REPORT_AAVSO, text, renderer);
            return watch.Elapsed();
        },
        [&](int) {
            const Stopwatch watch;
            WriteBare(rows, barePath);
            return watch.Elapsed();
        });
    // The status comes first: the files are read and compared only when Tessel reports that it
    // made them.
    if (written.status != ReportOutcome::Made)
        comparison.Disagree("Tessel wrote no report");
    else if (FileBytes(std::string(files.paths[1].utf8_str())) != FileBytes(barePath))
        comparison.Disagree("the two files differ");
    return comparison;
}
