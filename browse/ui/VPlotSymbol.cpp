// The mark a plot draws at a point: a filled circle.
#include "browse/ui/VPlotSymbol.h"

#include "app/ui/NightMode.h"

#include <wx/brush.h>
#include <wx/dc.h>
#include <wx/pen.h>

// Holds a pen and brush built once in the night mode colour, while GetColour returns the colour as
// given.
VPlotSymbol::VPlotSymbol(const wxColour& colour, int size)
    : m_pen(ForNightMode(colour), 1, wxPENSTYLE_SOLID), m_brush(ForNightMode(colour), wxBRUSHSTYLE_SOLID),
      m_colour(colour), m_size(size)
{
}

void VPlotSymbol::Draw(wxDC& dc, int x, int y) const
{
    const int r = m_size / 2;
    dc.SetPen(m_pen);
    dc.SetBrush(m_brush);
    dc.DrawEllipse(x - r, y - r, 2 * r, 2 * r);
}

void VPlotSymbol::DrawOpen(wxDC& dc, int x, int y) const
{
    // Size 8 gives a filled mark 8 pixels wide and an outline of 11, centred on the same pixel.
    const int r = m_size / 2 + 1;
    dc.SetPen(m_pen);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawEllipse(x - r, y - r, 2 * r + 1, 2 * r + 1);
}
