// The browser's work at scale: listing memory, sorting and drawing a light curve.
#include "bench/BrowseComparisons.h"

#include "browse/LightCurve.h"
#include "browse/PlotView.h"
#include "browse/ui/VFainterPlotSymbol.h"
#include "browse/ui/VPlot.h"
#include "db/Database.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "bench/PeakMemory.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <numeric>

namespace
{
// Heap bytes in use, after giving free memory back to the system.
double HeapInUse()
{
    // Trimming comes before the figures are read, so it also affects a call to Resident made right
    // after this one. MeasureListMemory relies on that order.
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped on their own and are counted in hblkhd, not in uordblks. Without the
    // sum a big vector would be missing from the figure.
    return static_cast<double>(info.uordblks + info.hblkhd);
}

double Resident()
{
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    // The first two fields of statm are the total and the resident size, both in pages, hence the
    // multiplication by the page size.
    statm >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

ObservationList QueryAll()
{
    double from = 0;
    double to = 0;
    ObservationDb::Get().GetDateInterval(DATE_ALL, 0, from, to);
    return ObservationDb::Get().Query(from, to, wxEmptyString, SORT_BY_ID);
}

// Orders two JDs as -1, 0 or 1. With 2450000.5 and 2450000.500005 the difference is 0.000005,
// which is inside the tolerance, so they tie and the stable sort keeps their earlier order.
int CompareJd(double a, double b)
{
    const double difference = a - b;
    if (difference < -0.00001)
        return -1;
    return difference > 0.00001 ? 1 : 0;
}

// Indices into the plain structs in the order of a key, stable as the list
// sorts: texts by their bytes, then JDs within a hundred-thousandth of a day
// tie, as the list compares them.
void SortIndices(std::vector<uint32_t>& indices, const std::vector<ObsRow>& rows, int key)
{
    // Only the indices move; the rows stay where they are, which spares the bare side from
    // shifting large structs full of strings.
    const auto sort = [&](auto before) {
        std::stable_sort(indices.begin(), indices.end(),
                         [&](uint32_t a, uint32_t b) { return before(rows[a], rows[b]); });
    };
    const auto byText = [](const std::string& a, const std::string& b, double jdA, double jdB) {
        const int byName = a.compare(b);
        return byName != 0 ? byName < 0 : CompareJd(jdA, jdB) < 0;
    };
    switch (key)
    {
    case SORT_BY_HARVARD:
        return sort([&](const ObsRow& a, const ObsRow& b) {
            // A star without a Harvard designation is sorted by its AUID instead, each side of the
            // comparison choosing for itself.
            return byText(a.harvard.empty() ? a.auid : a.harvard, b.harvard.empty() ? b.auid : b.harvard, a.jd, b.jd);
        });
    case SORT_BY_NAME:
        return sort([&](const ObsRow& a, const ObsRow& b) { return byText(a.starName, b.starName, a.jd, b.jd); });
    case SORT_BY_JD:
        return sort([](const ObsRow& a, const ObsRow& b) { return CompareJd(a.jd, b.jd) < 0; });
    default:
        // The remaining key is the id, highest first. This matches the direction -1 that
        // CompareSorts passes to the list for SORT_BY_ID.
        return sort([](const ObsRow& a, const ObsRow& b) { return a.id > b.id; });
    }
}

// A made-up light curve: a season's visual estimates with limits and camera bands.
class CurvePoints : public VPlotDataSource
{
public:
    // Every fourth point is a CCD one and every ninth a limit. Point 4 is CCD in "B", point 8 CCD
    // in "V", and point 9 a visual limit. JDs rise by half a day, so 20,000 points span about
    // 10,000 days, and magnitudes swing between 8 and 12. The mix makes the symbol change often,
    // which costs pen and brush changes.
    explicit CurvePoints(int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Observation o;
            o.type = i % 4 == 0 ? OBS_CCD : OBS_VISUAL;
            o.colour = i % 8 == 0 ? "V" : "B";
            o.fainter = i % 9 == 0;
            o.jd = 2450000 + i * 0.5;
            o.magnitude = 10 + 2 * std::sin(i / 100.0);
            m_points.push_back(LightCurvePoint(o));
        }
    }
    int GetCount() const override { return static_cast<int>(m_points.size()); }
    // The index is not checked; it has to lie between 0 and GetCount() - 1.
    VPlotData GetData(int index) const override { return m_points[static_cast<size_t>(index)]; }
    const std::vector<VPlotData>& Points() const { return m_points; }

private:
    std::vector<VPlotData> m_points;
};

// Indexed by symbol class, so it needs an entry for every class below SYMBOL_FAINTER. The fainter
// symbol has its own grey and is not looked up here.
const wxColour Colours[] = {{0, 0, 0}, {0, 0, 128}, {32, 32, 255}, {0, 92, 0}, {226, 0, 0}, {128, 0, 0}};

// The light-curve plot as the browser sets it up.
void SetUpPlot(VPlot& plot, const CurvePoints& points)
{
    plot.GetXAxis().SetLabels("%7.0f", *wxSMALL_FONT, 5);
    plot.GetYAxis().SetLabels("%4.1f", *wxSMALL_FONT, 5);
    for (int symbol = 0; symbol < SYMBOL_FAINTER; ++symbol)
        plot.SetSymbol(symbol, new VPlotSymbol(Colours[symbol], 4));
    plot.SetSymbol(SYMBOL_FAINTER, new VFainterPlotSymbol(wxColour(128, 128, 128), 8));
    // ChooseLightCurveAxes works on observations, so the points are turned back into records
    // holding just a JD and a magnitude.
    ObservationList list;
    for (const VPlotData& p : points.Points())
    {
        Observation o;
        o.jd = p.x;
        o.magnitude = p.y;
        list.push_back(o);
    }
    const LightCurveAxes axes = ChooseLightCurveAxes(list);
    plot.GetXAxis().SetRange(axes.jd.min, axes.jd.max);
    plot.GetXAxis().SetTicks(axes.jd.step, 10, *wxBLACK);
    plot.GetYAxis().SetRange(axes.magnitude.min, axes.magnitude.max);
    plot.GetYAxis().SetTicks(axes.magnitude.step, 10, *wxBLACK);
    plot.EnableGrid(true);
    // The plot is given the address of the points, so they have to outlive its use of them.
    // CompareLightCurveDrawing declares the curve before the plot for this.
    plot.SetDataSource(&points);
}

// The points drawn directly: the same positions, a pen and brush per colour.
void BareDraw(wxDC& dc, const CurvePoints& points, VPlot& plot, const wxSize& size)
{
    const double x0 = plot.GetXAxis().GetMin(), x1 = plot.GetXAxis().GetMax();
    const double y0 = plot.GetYAxis().GetMin(), y1 = plot.GetYAxis().GetMax();
    // The margins leave 50 pixels at the left, 10 at the right, 5 above and 35 below. For the 420
    // by 240 picture the drawing area is 360 by 200.
    const int width = size.x - 60;
    const int height = size.y - 40;
    // Remembers whose pen and brush are set, so they change only when the symbol class does. The
    // -1 matches no class and forces the first setting.
    int colour = -1;
    for (const VPlotData& p : points.Points())
    {
        // Adding 0.5 before the cast rounds to the nearest pixel. In the 420 by 240 picture a
        // point halfway along the axis gets 50 + 180 = 230. Points outside a zoomed range are not
        // skipped; they are still computed and drawn.
        const int px = 50 + static_cast<int>((p.x - x0) * width / (x1 - x0) + 0.5);
        // Screen rows count downwards, so the scaled value is subtracted from the bottom. In an
        // area 200 pixels high the axis minimum lands on row 5 + 200 - 0 - 1 = 204 and the middle
        // on row 104.
        const int py = 5 + height - static_cast<int>((p.y - y0) * height / (y1 - y0) + 0.5) - 1;
        if (p.symbolClass == SYMBOL_FAINTER)
        {
            if (colour != SYMBOL_FAINTER)
                dc.SetPen(wxPen(wxColour(128, 128, 128), 2));
            // Recording the class here as well makes the next ordinary point set its pen again
            // after the grey one.
            colour = SYMBOL_FAINTER;
            // The two strokes form a V whose tip is at the point's position.
            dc.DrawLine(px - 4, py - 4, px, py);
            dc.DrawLine(px, py, px + 4, py - 4);
            continue;
        }
        if (colour != p.symbolClass)
        {
            colour = p.symbolClass;
            dc.SetPen(wxPen(Colours[colour], 1));
            dc.SetBrush(wxBrush(Colours[colour]));
        }
        dc.DrawEllipse(px - 2, py - 2, 4, 4);
    }
}
}  // namespace

void ListMemory::Print(std::ostream& out) const
{
    char line[600];
    // snprintf cuts the text off if it is longer than the buffer, so a long label cannot write
    // past its end.
    std::snprintf(line, sizeof(line),
                  "Memory per listed observation%s (%ld rows of \"All observations\"): heap %.0f bytes, resident "
                  "%.0f bytes; target <= %.0f (%.0f + %.0f bytes of distinct texts): %s\n"
                  "  Peak of the process while querying (VmHWM): %ld MB. The same rows as Observation records in "
                  "a std::vector: %.0f bytes each.\n",
                  label.c_str(), rows, heapPerRow, residentPerRow, Limit(), perRow, textBytesPerRow,
                  Passed() ? "pass" : "FAIL", peakKb / 1024, recordsPerRow);
    out << line;
}

// The UTF-8 bytes of the distinct texts of the listed rows (every row of the
// benchmark's observer is listed): what any list must hold besides its rows.
double DistinctTextBytes(const BenchContext& context)
{
    BareDb db(context.world.DatabasePath());
    const char* const columns[] = {"o.observer", "o.color",   "o.chart",        "o.comp",   "o.comp_check",
                                   "o.comp_mg",  "o.check_mg", "o.airmass",     "o.visual_flags",
                                   "o.remarks",  "s.name",    "s.harvard",      "s.auid",   "s.type"};
    // The cast to blob makes length count bytes instead of characters, so "é" counts as 2. total,
    // unlike sum, gives 0 and not null when there is nothing to add.
    std::string sql = "select total(length(cast(t as blob))) from (";
    // union, as opposed to union all, drops duplicates across all the columns: a text found both
    // as a remark and as a name counts once. The pointer comparison picks out the first column,
    // which needs no union before it. The left join keeps observations whose star is missing.
    for (const char* column : columns)
        sql += std::string(column == columns[0] ? "" : " union ") + "select " + column +
               " t from observation o left join star s on s.id=o.star";
    sql += ")";
    BareStmt st(db, sql.c_str());
    return st.Step() ? st.Double(0) : 0;
}

ListMemory MeasureListMemory(const BenchContext& context)
{
    context.world.RestoreTemplate();
    ListMemory memory;
    CloseDatabase();
    // The max avoids a division by zero when a small scale leaves no observations.
    memory.textBytesPerRow = DistinctTextBytes(context) / std::max(1, context.size.observations);
    GetDatabase();
    // The connection's page cache is warmed first, so that only the list is counted.
    QueryAll();
    // The heap is read before the resident size, because HeapInUse returns free pages to the
    // system and Resident would otherwise still count them. The second pair of readings keeps the
    // same order.
    const double heapBefore = HeapInUse();
    const double residentBefore = Resident();
    // Resetting the peak after the warming query makes the next reading cover the measured query
    // and not the earlier work.
    peakmemory::Reset();
    ObservationList list = QueryAll();
    memory.peakKb = peakmemory::StatusKb("VmHWM");
    memory.rows = static_cast<long>(list.size());
    const double heapAfter = HeapInUse();
    const double residentAfter = Resident();
    // An empty list has no cost per row, and the divisions below would be by zero.
    if (memory.rows == 0)
        return memory;
    memory.heapPerRow = (heapAfter - heapBefore) / memory.rows;
    memory.residentPerRow = (residentAfter - residentBefore) / memory.rows;
    {
        std::vector<Observation> records;
        // Reserving the exact count keeps spare capacity from a growing vector out of the figure.
        records.reserve(list.size());
        for (const Observation& o : list)
            records.push_back(o);
        // Read while both the list and the records are alive. Subtracting heapAfter, which already
        // includes the list, leaves the records alone.
        memory.recordsPerRow = (HeapInUse() - heapAfter) / memory.rows;
    }
    CloseDatabase();
    return memory;
}

std::vector<Comparison> CompareSorts(const BenchContext& context)
{
    context.world.RestoreTemplate();
    CloseDatabase();
    GetDatabase();
    // Kept const as the unsorted starting order. Each round sorts a copy, since sorting an already
    // sorted list again would be a different amount of work.
    const ObservationList listed = QueryAll();
    std::vector<ObsRow> rows;
    {
        BareDb db(context.world.DatabasePath());
        context.settings.ApplyTo(db);
        rows = BareQueryAll(db, BenchObserver);
    }
    CloseDatabase();

    std::vector<Comparison> comparisons;
    const struct
    {
        int key;
        int direction;
        const char* name;
    } keys[] = {{SORT_BY_ID, -1, "id, descending"},
                {SORT_BY_HARVARD, 1, "Harvard/AUID"},
                {SORT_BY_NAME, 1, "variable"},
                {SORT_BY_JD, 1, "JD"}};
    for (const auto& k : keys)
    {
        // The reference stays valid for the whole pass, because the vector grows only at the start
        // of the next one.
        Comparison& comparison = comparisons.emplace_back(
            std::string("Sort by ") + k.name + " (" + std::to_string(listed.size()) + " rows)", Goal::TimeAtMost, 2);
        for (int round = 0; round < context.rounds; ++round)
        {
            ObservationList list = listed;
            std::vector<uint32_t> indices(rows.size());
            // The indices start as 0, 1, 2 and so on, made anew and outside the timing, so that
            // the bare side too begins each round from the order of its query.
            std::iota(indices.begin(), indices.end(), 0u);
            const Times mine = Measure([&] { list.Sort(k.key, k.direction); });
            const Times theirs = Measure([&] { SortIndices(indices, rows, k.key); });
            comparison.Add(mine, theirs);
            // The check runs once per key, after the timing, as each round sorts the same input
            // again.
            if (round == 0)
            {
                // The ids in the order of each side, row for row.
                uint64_t tesselIds = 14695981039346656037ULL;
                // Both sides start from the same value and mix in their ids one by one.
                // Multiplying after each xor makes the result depend on the order, so ids 1, 2 and
                // 2, 1 come out differently. Overflow simply wraps, as the type is unsigned.
                uint64_t bareIds = tesselIds;
                for (size_t i = 0; i < list.size(); ++i)
                    tesselIds = (tesselIds ^ static_cast<uint64_t>(list.IdAt(i))) * 1099511628211ULL;
                for (const uint32_t i : indices)
                    bareIds = (bareIds ^ static_cast<uint64_t>(rows[i].id)) * 1099511628211ULL;
                // The sizes are compared as well, so a difference in length does not rest on the
                // mixed values alone.
                if (tesselIds != bareIds || list.size() != rows.size())
                    comparison.Disagree("the orders differ");
            }
        }
    }
    return comparisons;
}

Comparison CompareLightCurveDrawing(int points, int rounds, double zoom)
{
    Comparison comparison(std::string(zoom < 1 ? "Zoomed light curve of " : "Light curve of ") +
                              std::to_string(points) + " observations",
                          Goal::TimeAtMost, 2);
    const CurvePoints curve(points);
    const wxSize size(420, 240);
    VPlot plot;
    SetUpPlot(plot, curve);
    // A zoom of 1 or more leaves the axes over the full range. Below 1 the new range is set before
    // any drawing, and BareDraw reads it from the same plot, so both sides use the same scale.
    if (zoom < 1)
    {
        VPlotAxis& x = plot.GetXAxis();
        const LightCurveAxis shown =
            PanAxis(ZoomAxis({x.GetMin(), x.GetMax(), 1}, zoom, 0.5, SmallestTimeSpan), 0.1);
        x.SetRange(shown.min, shown.max);
        x.SetTicks(shown.step, 10, *wxBLACK);
    }
    wxBitmap picture(size.x, size.y);
    for (int round = 0; round < rounds; ++round)
    {
        Times mine;
        Times theirs;
        {
            // Creating the DC is not part of the timing. The block ends before the next DC is made
            // because a bitmap may be selected into only one memory DC at a time.
            wxMemoryDC dc(picture);
            mine = Measure([&] { plot.Draw(dc); });
        }
        {
            wxMemoryDC dc(picture);
            theirs = Measure([&] {
                dc.SetBrush(*wxWHITE_BRUSH);
                // The bare side clears the picture within its own timing, which also covers what
                // the plot drew there before.
                dc.DrawRectangle(0, 0, size.x, size.y);
                BareDraw(dc, curve, plot, size);
            });
        }
        comparison.Add(mine, theirs);
    }
    return comparison;
}
