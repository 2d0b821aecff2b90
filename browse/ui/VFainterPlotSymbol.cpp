// The mark of a "fainter than" limit.
#include "browse/ui/VFainterPlotSymbol.h"

#include <wx/dc.h>
#include <wx/pen.h>

// Draws two strokes that meet on the point, with a pen twice as wide as the base class's; DrawOpen
// is inherited unchanged.
VFainterPlotSymbol::VFainterPlotSymbol(const wxColour& colour, int size) : VPlotSymbol(colour, size)
{
    m_pen = wxPen(colour, 2, wxPENSTYLE_SOLID);
}

void VFainterPlotSymbol::Draw(wxDC& dc, int x, int y) const
{
    const int r = GetSize() / 2;
    dc.SetPen(m_pen);
    dc.DrawLine(x - r, y - r, x, y);
    dc.DrawLine(x, y, x + r, y - r);
}
