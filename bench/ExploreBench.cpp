// The light curve's hover and the list's CSV export, each beside a plain loop.
#include "bench/ExploreBench.h"

#include "browse/InstrumentNames.h"
#include "browse/LightCurve.h"
#include "browse/ObservationCsv.h"
#include "browse/PlotMapping.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
// Compares the light curve's hit test and the CSV export with plain loops over the same made-up
// data. Both functions build their input once, before the rounds, measure the two sides in turn
// within each round, and put times and differences into a Comparison. The hover check also has an
// absolute budget per hit, which can fail the line whatever the ratio.
std::vector<VPlotData> CurveOf(int points)
{
    std::vector<VPlotData> curve;
    curve.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
    {
        Observation o;
        o.type = OBS_VISUAL;
        o.jd = 2450000 + i * 0.5;
        // A sine between magnitudes 8 and 12, which stays inside the 13 to 7 range that
        // CompareHoverHitTest maps.
        o.magnitude = 10 + 2 * std::sin(i / 100.0);
        o.uncertain = i % 10 == 0;
        curve.push_back(LightCurvePoint(o));
    }
    return curve;
}

}  // namespace

Comparison CompareHoverHitTest(int points, int rounds)
{
    Comparison comparison("Hover hit test on " + std::to_string(points) + " points", Goal::TimeAtMost, 2);
    const std::vector<VPlotData> curve = CurveOf(points);
    PlotMapping mapping;
    // The x range covers exactly the half-day spacing used by CurveOf: 1000 points reach 500 days.
    // Changing one means changing the other.
    mapping.view = {{2450000, 2450000 + points * 0.5, 1000}, {13, 7, 1}};
    mapping.area = {50, 5, 840, 460};
    const int probes = 2000;
    double perHit = 0;
    for (int round = 0; round < rounds; ++round)
    {
        long found = 0, bareFound = 0;
        const Times mine = Measure([&] {
            // The probes stay within the mapped area: columns 50 to 889 and rows 5 to 464. A hit
            // adds 1, a negative result 0.
            for (int i = 0; i < probes; ++i)
                found += HitTest(curve, mapping, "", 50 + i % 840, 5 + (i * 7) % 460, 5) >= 0;
        });
        const Times theirs = Measure([&] {
            for (int i = 0; i < probes; ++i)
            {
                const int column = 50 + i % 840, row = 5 + (i * 7) % 460;
                // Points within 5 pixels both ways have a squared distance of at most 25 + 25 =
                // 50, so starting at 52 lets any of them become the first hit.
                long best = 26 * 2;
                int hit = -1;
                for (size_t k = 0; k < curve.size(); ++k)
                {
                    const int dx = mapping.ColumnOf(curve[k].x) - column;
                    const int dy = mapping.RowOf(curve[k].y) - row;
                    if (std::abs(dx) > 5 || std::abs(dy) > 5)
                        continue;
                    // The strict comparison keeps the earlier of two equally near points.
                    if (dx * dx + dy * dy < best)
                    {
                        best = dx * dx + dy * dy;
                        hit = static_cast<int>(k);
                    }
                }
                bareFound += hit >= 0;
            }
        });
        comparison.Add(mine, theirs);
        // Only the number of probes that hit something is compared, not which point each one
        // found.
        if (found != bareFound)
            comparison.Disagree("points found: Tessel " + std::to_string(found) + ", bare " + std::to_string(bareFound));
    }
    // From seconds for all probes to milliseconds for one: 0.1 s over 2000 probes is 0.05 ms.
    perHit = comparison.tessel.cpu / probes * 1000;
    char note[200];
    std::snprintf(note, sizeof note, "%.4f ms each (budget 0.1 ms): %s\n", perHit,
                  perHit <= 0.1 ? "pass" : "FAIL");
    comparison.note = note;
    // Recording it as a disagreement makes Comparison::Passed false even if the ratio is within
    // its limit.
    if (perHit > 0.1)
        comparison.Disagree("over the hover's budget of 0.1 ms");
    return comparison;
}

namespace
{
// One exported row with its texts already converted, so that the bare loop's time holds no
// wxString conversion or magnitude formatting.
struct PlainRow
{
    double jd;
    std::string star, magnitude, band, comparison, check, chart, codes, remarks;
};

void BareField(std::string& out, const std::string& field)
{
    // Fields without a comma, quote or line break go out as they are; others are quoted with inner
    // quotes doubled, so a"b becomes "a""b".
    if (field.find_first_of(",\"\r\n") == std::string::npos)
    {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}
}  // namespace

Comparison CompareCsvExport(int rows, int rounds)
{
    Comparison comparison("CSV export of " + std::to_string(rows) + " rows", Goal::RateAtLeast, 0.5);
    ObservationList list;
    std::vector<PlainRow> plain;
    list.reserve(static_cast<size_t>(rows));
    plain.reserve(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
    {
        Observation o;
        o.id = i + 1;
        o.type = OBS_VISUAL;
        o.jd = 2450000 + i * 0.01;
        o.magnitude = 8 + (i % 60) / 10.0;
        o.magnitudePrecision = 1;
        o.fainter = i % 7 == 0;
        o.scope = -1;
        o.comparison = std::to_string(80 + i % 40);
        o.check = std::to_string(90 + i % 30);
        o.chart = "X" + std::to_string(1000 + i % 100);
        o.starName = i % 2 == 0 ? "SS CYG" : "BET PER";
        // The comma in every fifth remark makes both sides go through their quoting.
        o.remarks = i % 5 == 0 ? "hazy, moon" : "";
        list.push_back(o);
        plain.push_back({o.jd, o.starName.ToStdString(), MagnitudeWithMarks(o).ToStdString(), "Vis.",
                         o.comparison.ToStdString(), o.check.ToStdString(), o.chart.ToStdString(), "",
                         o.remarks.ToStdString()});
    }
    for (int round = 0; round < rounds; ++round)
    {
        std::string mine, theirs;
        const Times tessel = Measure([&] {
            InstrumentNames instruments;
            mine = ObservationCsv(list, {}, instruments);
        });
        const Times bare = Measure([&] {
            theirs = "JD,Star,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r\n";
            // Reserves about 80 bytes a row, to save most of the regrowing while rows are
            // appended.
            theirs.reserve(plain.size() * 80);
            char jd[32];
            for (const PlainRow& r : plain)
            {
                std::snprintf(jd, sizeof jd, "%.5f", r.jd);
                theirs += jd;
                theirs += ',';
                BareField(theirs, r.star);
                theirs += ',';
                BareField(theirs, r.magnitude);
                theirs += ',';
                BareField(theirs, r.band);
                // Two commas leave the instrument column empty, matching the records' scope of -1.
                theirs += ",,";
                BareField(theirs, r.comparison);
                theirs += ',';
                BareField(theirs, r.check);
                theirs += ',';
                BareField(theirs, r.chart);
                theirs += ',';
                BareField(theirs, r.codes);
                theirs += ',';
                BareField(theirs, r.remarks);
                theirs += "\r\n";
            }
        });
        comparison.Add(tessel, bare);
        // The input is the same in each round, so comparing the two texts byte for byte once is
        // enough.
        if (round == 0 && mine != theirs)
            comparison.Disagree("the two files differ");
    }
    return comparison;
}
