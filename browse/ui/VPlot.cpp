// The plotting engine.
#include "browse/ui/VPlot.h"

#include "app/ui/NightMode.h"
#include "browse/PlotLayout.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

#include <algorithm>

// Paints a data source's points as a scatter plot onto a device context. Draw first asks both axes
// how much room they need, lays out the plot area and hands each axis its band. It then paints
// from back to front: frame, axes, grid, range and minimum lines, points, ring and legend. The
// value-to-pixel mapping stored on the way serves the point, minimum and legend methods and stays
// available to callers afterwards. The setters draw nothing themselves; their values show at the
// next Draw.
VPlot::VPlot()
    : m_xAxis(std::make_unique<VPlotAxis>(VPlotAxis::HORIZONTAL)),
      m_yAxis(std::make_unique<VPlotAxis>(VPlotAxis::VERTICAL))
{
    for (VPlotAxis* axis : {m_xAxis.get(), m_yAxis.get()})
    {
        axis->SetFlags(VPlotAxis::SHOW_TICKS | VPlotAxis::SHOW_LABELS);
        axis->SetRange(0, 1);
        axis->SetLabels("%4.2f", *wxSMALL_FONT, 5);
        axis->SetTicks(0.25, 5, *wxBLACK);
    }
}

void VPlot::SetSymbol(int symbolClass, VPlotSymbol* symbol)
{
    // A negative class has no slot, but the symbol came with its ownership, so it is deleted here
    // instead of leaking.
    if (symbolClass < 0)
    {
        delete symbol;
        return;
    }
    // Class numbers index the vector directly. Setting class 5 in an empty vector makes six slots
    // and leaves 0 to 4 null; SymbolOf answers those with the default symbol.
    if (static_cast<size_t>(symbolClass) >= m_symbols.size())
        m_symbols.resize(static_cast<size_t>(symbolClass) + 1);
    // Deletes the symbol that held this class before, so references to it must not be kept.
    m_symbols[static_cast<size_t>(symbolClass)].reset(symbol);
}

void VPlot::SetGridPen(int width, const wxColour& colour, wxPenStyle style)
{
    m_gridWidth = width;
    m_gridColour = colour;
    m_gridStyle = style;
}

void VPlot::SetBorderPen(int width, const wxColour& colour, wxPenStyle style)
{
    m_borderWidth = width;
    m_borderColour = colour;
    m_borderStyle = style;
}

void VPlot::SetRangeLines(double bright, double faint)
{
    m_rangeBright = bright;
    m_rangeFaint = faint;
}

void VPlot::SetMarkedPoint(double x, double y)
{
    m_marked = true;
    m_markedX = x;
    m_markedY = y;
}

const VPlotSymbol& VPlot::SymbolOf(int symbolClass) const
{
    // The range checks must come before the slot is read, and a slot within range may still be
    // null.
    if (symbolClass >= 0 && static_cast<size_t>(symbolClass) < m_symbols.size() && m_symbols[symbolClass])
        return *m_symbols[symbolClass];
    return m_defaultSymbol;
}

void VPlot::DrawGrid(wxDC& dc, const PlotLayout& layout) const
{
    dc.SetPen(wxPen(ForNightMode(m_gridColour), m_gridWidth, m_gridStyle));
    const PlotRect& area = layout.area;
    // The axis answers with an offset along its band, so the bands must be set before the grid is
    // drawn; the layout turns that offset into a column or row of the window.
    for (const double value : m_xAxis->GetTickValues())
    {
        const int px = layout.ColumnOf(m_xAxis->ValueToPixel(value));
        dc.DrawLine(px, area.y, px, area.y + area.height - 1);
    }
    for (const double value : m_yAxis->GetTickValues())
    {
        const int py = layout.RowOf(m_yAxis->ValueToPixel(value));
        dc.DrawLine(area.x, py, area.x + area.width - 1, py);
    }
}

void VPlot::Draw(wxDC& dc)
{
    const wxSize size = dc.GetSize();
    dc.SetTextForeground(ForNightMode(*wxBLACK));
    // Returning here leaves m_mapping as the last Draw with a source set it.
    if (!m_source)
    {
        const wxString text = _("No Plot Data Source");
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
        return;
    }
    PlotBands bands;
    // The layout depends on the size of the labels, so the bands are measured first. The axes must
    // get their new bands before anything calls ValueToPixel, which scales to the band's width or
    // height.
    bands.top = m_xAxis->GetBandSize(dc, SIDE_TOP);
    bands.bottom = m_xAxis->GetBandSize(dc, SIDE_BOTTOM);
    bands.left = m_yAxis->GetBandSize(dc, SIDE_LEFT);
    bands.right = m_yAxis->GetBandSize(dc, SIDE_RIGHT);
    const PlotLayout layout = LayOutPlot(size.x, size.y, m_borderWidth, bands);
    m_xAxis->SetBand(layout.xBand);
    m_yAxis->SetBand(layout.yBand);

    if (m_borderWidth != 0)
    {
        // The filled rectangle covers the whole surface, so it has to come before the axes and the
        // grid.
        dc.SetPen(wxPen(ForNightMode(m_borderColour), m_borderWidth, m_borderStyle));
        dc.SetBrush(wxBrush(ForNightMode(*wxWHITE)));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    m_xAxis->Draw(dc);
    m_yAxis->Draw(dc);
    if (m_grid)
        DrawGrid(dc, layout);

    // Set before the lines, points and legend, which all take their positions from it.
    m_mapping.view = {{m_xAxis->GetMin(), m_xAxis->GetMax(), 1}, {m_yAxis->GetMin(), m_yAxis->GetMax(), 1}};
    m_mapping.area = layout.area;
    const PlotRect& area = layout.area;
    // Without the clipping, values outside the axis ranges would be drawn over the labels and the
    // frame.
    dc.SetClippingRegion(area.x, area.y, area.width, area.height);
    if (m_rangeBright != m_rangeFaint)
    {
        dc.SetPen(wxPen(wxColour(160, 160, 200), 1, wxPENSTYLE_SHORT_DASH));
        for (const double magnitude : {m_rangeBright, m_rangeFaint})
        {
            const int row = m_mapping.RowOf(magnitude);
            dc.DrawLine(area.x, row, area.x + area.width, row);
        }
    }
    // Comes before the points so that they stay on top of the lines.
    DrawMinimumLines(dc);
    const int count = m_source->GetCount();
    for (int i = 0; i < count; ++i)
    {
        const VPlotData point = m_source->GetData(i);
        if (PassesBandFilter(point, m_bandFilter))
            DrawPoint(dc, point);
    }
    if (m_marked)
    {
        // The transparent brush keeps the point inside the ring visible.
        dc.SetPen(wxPen(*wxRED, 2));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(m_mapping.ColumnOf(m_markedX), m_mapping.RowOf(m_markedY), 7);
    }
    dc.DestroyClippingRegion();
    DrawLegend(dc);
}

void VPlot::DrawPoint(wxDC& dc, const VPlotData& point) const
{
    const int px = m_mapping.ColumnOf(point.x);
    const int py = m_mapping.RowOf(point.y);
    const VPlotSymbol& symbol = SymbolOf(point.symbolClass);
    // The error bar goes first so that the symbol is drawn over its middle. An error of 0 or less
    // draws no bar.
    if (point.error > 0)
    {
        dc.SetPen(wxPen(symbol.GetColour(), 1));
        dc.DrawLine(px, m_mapping.RowOf(point.y - point.error), px, m_mapping.RowOf(point.y + point.error) - 1);
    }
    if (point.uncertain)
        symbol.DrawOpen(dc, px, py);
    else
        symbol.Draw(dc, px, py);
}

namespace
{
// Shared by the lines and their legend row so that the two match.
wxColour MinimumColour()
{
    return ForNightMode(wxColour(200, 120, 120));
}
}  // namespace

void VPlot::DrawMinimumLines(wxDC& dc) const
{
    if (m_minima.empty())
        return;
    const PlotRect& area = m_mapping.area;
    const wxColour colour = MinimumColour();
    dc.SetPen(wxPen(colour, 1, wxPENSTYLE_LONG_DASH));
    dc.SetFont(*wxSMALL_FONT);
    dc.SetTextForeground(colour);
    const wxString label = _("Min");
    for (const double x : m_minima)
    {
        const int column = m_mapping.ColumnOf(x);
        dc.DrawLine(column, area.y, column, area.y + area.height);
        dc.DrawText(label, column + 3, area.y + area.height - dc.GetCharHeight() - 2);
    }
}

void VPlot::DrawLegend(wxDC& dc) const
{
    if (m_legend.empty())
        return;
    // The font has to be set before the line height and text widths are measured.
    dc.SetFont(*wxSMALL_FONT);
    int width = 0;
    const int line = dc.GetCharHeight() + 2;
    for (const LegendRow& row : m_legend)
        width = std::max(width, dc.GetTextExtent(row.text).x);
    const PlotRect& area = m_mapping.area;
    // Symbols are centred 10 pixels in and texts start at 20, so 24 leaves 4 pixels after the
    // widest text: a width of 60 gives a box of 84.
    const int boxWidth = width + 24;
    const int x = area.x + area.width - boxWidth - 4;
    const int y = area.y + 4;
    dc.SetPen(*wxLIGHT_GREY_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(x, y, boxWidth, line * static_cast<int>(m_legend.size()) + 4);
    dc.SetTextForeground(*wxBLACK);
    for (size_t i = 0; i < m_legend.size(); ++i)
    {
        // With lines of 14 pixels, three rows start 2, 16 and 30 pixels below the top of a box 46
        // high.
        const int rowY = y + 2 + line * static_cast<int>(i);
        const LegendRow& row = m_legend[i];
        if (row.minimumLine)
        {
            dc.SetPen(wxPen(MinimumColour(), 1, wxPENSTYLE_LONG_DASH));
            dc.DrawLine(x + 10, rowY + 1, x + 10, rowY + line - 1);
        }
        else if (row.open)
            SymbolOf(row.symbolClass).DrawOpen(dc, x + 10, rowY + line / 2);
        else
            SymbolOf(row.symbolClass).Draw(dc, x + 10, rowY + line / 2);
        dc.DrawText(row.text, x + 20, rowY);
    }
}
