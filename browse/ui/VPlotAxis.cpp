// One axis of a plot.
#include "browse/ui/VPlotAxis.h"

#include "app/ui/NightMode.h"
#include "browse/PlotScale.h"

#include <wx/dc.h>
#include <wx/pen.h>

#include <algorithm>

// Turns an axis range into tick marks and labels inside a band of pixels. The owner sets range,
// ticks and labels, asks GetBandSize for the thickness, sets the band that its layout yields, and
// only then calls Draw or ValueToPixel, which both depend on that band. Measuring and drawing
// share GetTickValues and Label, so the room reserved fits the texts that are drawn.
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

void VPlotAxis::SetLabelledTicks(const std::vector<double>& values, const wxArrayString& labels)
{
    m_tickValues = values;
    m_tickLabels = labels;
}

std::vector<double> VPlotAxis::GetTickValues() const
{
    // Explicit values replace the step's ticks entirely, for the grid lines of the plot as well as
    // for the axis itself.
    return m_tickValues.empty() ? TickValues(m_min, m_max, m_step) : m_tickValues;
}

wxArrayString VPlotAxis::GetTickLabels() const
{
    wxArrayString labels;
    const std::vector<double> ticks = GetTickValues();
    for (size_t i = 0; i < ticks.size(); ++i)
        labels.Add(Label(i, ticks[i]));
    return labels;
}

int VPlotAxis::ValueToPixel(double value) const
{
    return ValueToOffset(value, m_min, m_max, m_orientation == HORIZONTAL ? m_band.width : m_band.height);
}

wxString VPlotAxis::Label(size_t tick, double value) const
{
    // Explicit ticks take their label by index and ignore the format. If there are fewer labels
    // than values, the remaining ticks get an empty text.
    if (!m_tickValues.empty())
        return tick < m_tickLabels.size() ? m_tickLabels[tick] : wxString();
    return wxString::Format(m_format, value);
}

int VPlotAxis::GetBandSize(wxDC& dc, int side) const
{
    int extent = 0;
    // Labels are measured for the bottom and left sides alone; for the other two the extent stays
    // 0.
    const bool labelSide = side == SIDE_BOTTOM || side == SIDE_LEFT;
    if (labelSide && m_labels)
    {
        // Measuring must not change the caller's font, so it is put back afterwards.
        const wxFont previous = dc.GetFont();
        if (m_font.IsOk())
            dc.SetFont(m_font);
        const std::vector<double> ticks = GetTickValues();
        for (size_t i = 0; i < ticks.size(); ++i)
        {
            const wxSize size = dc.GetTextExtent(Label(i, ticks[i]));
            // The thickness is the tallest label on a horizontal axis and the widest on a vertical
            // one.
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
    const std::vector<double> ticks = GetTickValues();
    std::vector<int> lefts;
    if (m_labels && m_orientation == HORIZONTAL)
    {
        // Horizontal labels can collide, so their positions are worked out together, from all
        // centres and widths, before the first one is drawn.
        std::vector<int> centres;
        std::vector<int> widths;
        for (size_t i = 0; i < ticks.size(); ++i)
        {
            centres.push_back(b.x + ValueToPixel(ticks[i]));
            widths.push_back(dc.GetTextExtent(Label(i, ticks[i])).x);
        }
        lefts = HorizontalLabelLefts(centres, widths, b.x + b.width, m_gap);
    }
    for (size_t i = 0; i < ticks.size(); ++i)
    {
        const double value = ticks[i];
        const int p = ValueToPixel(value);
        // Offsets grow upwards from the min end while rows grow downwards. In a band with y 10 and
        // height 100, offset 0 lands on row 109 and offset 99 on row 10.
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
            const wxString text = Label(i, value);
            const wxSize size = dc.GetTextExtent(text);
            if (m_orientation == HORIZONTAL)
            {
                // A negative left edge means that this label is left out; its tick is still drawn.
                if (lefts[i] >= 0)
                    dc.DrawText(text, lefts[i], b.y + b.height - m_gap - m_tickLength - size.y - 1);
            }
            else
                dc.DrawText(text, b.x + m_tickLength + m_gap, b.y + b.height - size.y / 2 - p - 1);
        }
    }
}
