// The plotting engine.
#include "browse/ui/VPlot.h"

#include "app/ui/NightMode.h"
#include "browse/PlotLayout.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/settings.h>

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
    if (symbolClass < 0)
    {
        delete symbol;
        return;
    }
    if (static_cast<size_t>(symbolClass) >= m_symbols.size())
        m_symbols.resize(static_cast<size_t>(symbolClass) + 1);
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

const VPlotSymbol& VPlot::SymbolOf(int symbolClass) const
{
    if (symbolClass >= 0 && static_cast<size_t>(symbolClass) < m_symbols.size() && m_symbols[symbolClass])
        return *m_symbols[symbolClass];
    return m_defaultSymbol;
}

void VPlot::DrawGrid(wxDC& dc, const PlotLayout& layout) const
{
    dc.SetPen(wxPen(ForNightMode(m_gridColour), m_gridWidth, m_gridStyle));
    const PlotRect& area = layout.area;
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
    if (!m_source)
    {
        const wxString text = _("No Plot Data Source");
        const wxSize extent = dc.GetTextExtent(text);
        dc.DrawText(text, (size.x - extent.x) / 2, (size.y - extent.y) / 2);
        return;
    }
    PlotBands bands;
    bands.top = m_xAxis->GetBandSize(dc, SIDE_TOP);
    bands.bottom = m_xAxis->GetBandSize(dc, SIDE_BOTTOM);
    bands.left = m_yAxis->GetBandSize(dc, SIDE_LEFT);
    bands.right = m_yAxis->GetBandSize(dc, SIDE_RIGHT);
    const PlotLayout layout = LayOutPlot(size.x, size.y, m_borderWidth, bands);
    m_xAxis->SetBand(layout.xBand);
    m_yAxis->SetBand(layout.yBand);

    if (m_borderWidth != 0)
    {
        dc.SetPen(wxPen(ForNightMode(m_borderColour), m_borderWidth, m_borderStyle));
        dc.SetBrush(wxBrush(ForNightMode(*wxWHITE)));
        dc.DrawRectangle(0, 0, size.x, size.y);
    }
    m_xAxis->Draw(dc);
    m_yAxis->Draw(dc);
    if (m_grid)
        DrawGrid(dc, layout);

    const int count = m_source->GetCount();
    for (int i = 0; i < count; ++i)
    {
        const VPlotData point = m_source->GetData(i);
        if (!m_bandFilter.empty() && m_bandFilter.Find(static_cast<wxUniChar>(point.mark)) == wxNOT_FOUND)
            continue;
        const int px = layout.ColumnOf(m_xAxis->ValueToPixel(point.x));
        const int py = layout.RowOf(m_yAxis->ValueToPixel(point.y));
        SymbolOf(point.symbolClass).Draw(dc, px, py);
    }
}
