// The light curve an observer explores and the list's CSV export, each beside a plain loop.
#include "bench/ExploreBench.h"

#include "browse/InstrumentNames.h"
#include "browse/LightCurve.h"
#include "browse/ObservationCsv.h"
#include "browse/PlotMapping.h"
#include "browse/PlotView.h"
#include "browse/ui/VPlot.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
template <class Work>
Times Measure(Work&& work)
{
    const Stopwatch watch;
    work();
    return watch.Elapsed();
}

std::vector<VPlotData> CurveOf(int points)
{
    std::vector<VPlotData> curve;
    curve.reserve(static_cast<size_t>(points));
    for (int i = 0; i < points; ++i)
    {
        Observation o;
        o.type = OBS_VISUAL;
        o.jd = 2450000 + i * 0.5;
        o.magnitude = 10 + 2 * std::sin(i / 100.0);
        o.uncertain = i % 10 == 0;
        curve.push_back(LightCurvePoint(o));
    }
    return curve;
}

class Source : public VPlotDataSource
{
public:
    explicit Source(const std::vector<VPlotData>& points) : m_points(points) {}
    int GetCount() const override { return static_cast<int>(m_points.size()); }
    VPlotData GetData(int index) const override { return m_points[static_cast<size_t>(index)]; }

private:
    const std::vector<VPlotData>& m_points;
};
}  // namespace

Comparison CompareZoomedCurve(int points, int rounds)
{
    Comparison comparison("Zoomed light curve of " + std::to_string(points) + " observations", Goal::TimeAtMost, 2);
    const std::vector<VPlotData> curve = CurveOf(points);
    const Source source(curve);
    VPlot plot;
    plot.SetSymbol(SYMBOL_OTHER, new VPlotSymbol(*wxBLACK, 4));
    plot.EnableGrid(true);
    plot.SetDataSource(&source);
    const LightCurveAxis x = PanAxis(ZoomAxis({2450000, 2450000 + points * 0.5, 1000}, 0.25, 0.5, 1), 0.1);
    plot.GetXAxis().SetRange(x.min, x.max);
    plot.GetXAxis().SetTicks(x.step, 10, *wxBLACK);
    plot.GetYAxis().SetRange(13, 7);
    plot.GetYAxis().SetTicks(1, 10, *wxBLACK);
    const wxSize size(900, 500);
    wxBitmap picture(size.x, size.y);
    for (int round = 0; round < rounds; ++round)
    {
        Times mine;
        Times theirs;
        {
            wxMemoryDC dc(picture);
            mine = Measure([&] { plot.Draw(dc); });
        }
        {
            wxMemoryDC dc(picture);
            theirs = Measure([&] {
                dc.SetBrush(*wxWHITE_BRUSH);
                dc.DrawRectangle(0, 0, size.x, size.y);
                dc.SetClippingRegion(50, 5, size.x - 60, size.y - 40);
                const wxPen pen(*wxBLACK);
                const wxBrush brush(*wxBLACK);
                dc.SetPen(pen);
                for (const VPlotData& p : curve)
                {
                    const int px = 50 + static_cast<int>((p.x - x.min) * (size.x - 60) / (x.max - x.min) + 0.5);
                    const int py = size.y - 36 - static_cast<int>((p.y - 13) * (size.y - 40) / -6.0 + 0.5);
                    dc.SetBrush(p.uncertain ? *wxTRANSPARENT_BRUSH : brush);
                    dc.DrawEllipse(px - 2, py - 2, 4, 4);
                }
                dc.DestroyClippingRegion();
            });
        }
        comparison.Add(mine, theirs);
    }
    return comparison;
}

Comparison CompareHoverHitTest(int points, int rounds)
{
    Comparison comparison("Hover hit test on " + std::to_string(points) + " points", Goal::TimeAtMost, 2);
    const std::vector<VPlotData> curve = CurveOf(points);
    PlotMapping mapping;
    mapping.view = {{2450000, 2450000 + points * 0.5, 1000}, {13, 7, 1}};
    mapping.area = {50, 5, 840, 460};
    const int probes = 2000;
    double perHit = 0;
    for (int round = 0; round < rounds; ++round)
    {
        long found = 0, bareFound = 0;
        const Times mine = Measure([&] {
            for (int i = 0; i < probes; ++i)
                found += HitTest(curve, mapping, "", 50 + i % 840, 5 + (i * 7) % 460, 5) >= 0;
        });
        const Times theirs = Measure([&] {
            for (int i = 0; i < probes; ++i)
            {
                const int column = 50 + i % 840, row = 5 + (i * 7) % 460;
                long best = 26 * 2;
                int hit = -1;
                for (size_t k = 0; k < curve.size(); ++k)
                {
                    const int dx = mapping.ColumnOf(curve[k].x) - column;
                    const int dy = mapping.RowOf(curve[k].y) - row;
                    if (std::abs(dx) > 5 || std::abs(dy) > 5)
                        continue;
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
        if (found != bareFound)
            comparison.Disagree("points found: Tessel " + std::to_string(found) + ", bare " + std::to_string(bareFound));
    }
    perHit = comparison.tessel.cpu / probes * 1000;
    char note[200];
    std::snprintf(note, sizeof note, "%.4f ms each (budget 0.1 ms): %s\n", perHit,
                  perHit <= 0.1 ? "pass" : "FAIL");
    comparison.note = note;
    if (perHit > 0.1)
        comparison.Disagree("over the hover's budget of 0.1 ms");
    return comparison;
}

namespace
{
struct PlainRow
{
    double jd;
    std::string magnitude, band, comparison, check, chart, codes, remarks;
};

void BareField(std::string& out, const std::string& field)
{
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
        o.remarks = i % 5 == 0 ? "hazy, moon" : "";
        list.push_back(o);
        plain.push_back({o.jd, MagnitudeWithMarks(o).ToStdString(), "Vis.", o.comparison.ToStdString(),
                         o.check.ToStdString(), o.chart.ToStdString(), "", o.remarks.ToStdString()});
    }
    for (int round = 0; round < rounds; ++round)
    {
        std::string mine, theirs;
        const Times tessel = Measure([&] {
            InstrumentNames instruments;
            mine = ObservationCsv(list, {}, instruments);
        });
        const Times bare = Measure([&] {
            theirs = "JD,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r\n";
            theirs.reserve(plain.size() * 80);
            char jd[32];
            for (const PlainRow& r : plain)
            {
                std::snprintf(jd, sizeof jd, "%.5f", r.jd);
                theirs += jd;
                theirs += ',';
                BareField(theirs, r.magnitude);
                theirs += ',';
                BareField(theirs, r.band);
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
        if (round == 0 && mine != theirs)
            comparison.Disagree("the two files differ");
    }
    return comparison;
}
