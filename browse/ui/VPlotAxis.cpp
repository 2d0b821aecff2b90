// One axis of a plot.
#include "browse/ui/VPlotAxis.h"

#include "app/ui/NightMode.h"
#include "browse/PlotScale.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>

void VPlotAxis::SetFlags(int bits)
{
    m_ticks = (bits & SHOW_TICKS) != 0;
    m_labels = (bits & SHOW_LABELS) != 0;
}

void VPlotAxis::SetRange(double min, double max)
{
    m_min = min;
    m_max = max;
}

void VPlotAxis::SetTicks(double step, int tickLength, const wxColour& colour)
{
    m_step = step;
    m_tickLength = tickLength;
    m_tickColour = colour;
}

void VPlotAxis::SetLabels(const wxString& format, const wxFont& font, int gap)
{
    m_format = format;
    m_font = font;
    m_gap = gap;
}

std::vector<double> VPlotAxis::GetTickValues() const
{
    return TickValues(m_min, m_max, m_step);
}

int VPlotAxis::ValueToPixel(double value) const
{
    return ValueToOffset(value, m_min, m_max, m_orientation == HORIZONTAL ? m_band.width : m_band.height);
}

wxString VPlotAxis::Label(double value) const
{
    return wxString::Format(m_format, value);
}

int VPlotAxis::GetBandSize(wxDC& dc, int side) const
{
    int extent = 0;
    const bool labelSide = side == SIDE_BOTTOM || side == SIDE_LEFT;
    if (labelSide && m_labels)
    {
        const wxFont previous = dc.GetFont();
        if (m_font.IsOk())
            dc.SetFont(m_font);
        for (const double value : GetTickValues())
        {
            const wxSize size = dc.GetTextExtent(Label(value));
            extent = std::max(extent, m_orientation == HORIZONTAL ? size.y : size.x);
        }
        dc.SetFont(previous);
    }
    return AxisBandSize(side, m_labels, m_ticks, extent, m_gap, m_tickLength);
}

void VPlotAxis::Draw(wxDC& dc) const
{
    const PlotRect& b = m_band;
    if (m_ticks)
        dc.SetPen(wxPen(ForNightMode(m_tickColour), 1, wxPENSTYLE_SOLID));
    if (m_labels && m_font.IsOk())
        dc.SetFont(m_font);
    for (const double value : GetTickValues())
    {
        const int p = ValueToPixel(value);
        const int row = b.y + b.height - p - 1;
        if (m_ticks)
        {
            if (m_orientation == HORIZONTAL)
                dc.DrawLine(b.x + p, b.y + b.height - 1, b.x + p, b.y + b.height - 1 - m_tickLength);
            else
                dc.DrawLine(b.x, row, b.x + m_tickLength, row);
        }
        if (m_labels)
        {
            const wxString text = Label(value);
            const wxSize size = dc.GetTextExtent(text);
            if (m_orientation == HORIZONTAL)
                dc.DrawText(text, b.x + p - size.x / 2, b.y + b.height - m_gap - m_tickLength - size.y - 1);
            else
                dc.DrawText(text, b.x + m_tickLength + m_gap, b.y + b.height - size.y / 2 - p - 1);
        }
    }
}
