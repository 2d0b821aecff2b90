// The mark a plot draws at a point: a filled circle.
#pragma once

#include <wx/brush.h>
#include <wx/colour.h>
#include <wx/pen.h>

class wxDC;

class VPlotSymbol
{
public:
    VPlotSymbol(const wxColour& colour, int size);
    virtual ~VPlotSymbol() = default;

    // Draws the symbol centred on the pixel (x, y).
    virtual void Draw(wxDC& dc, int x, int y) const;
    // The mark of an uncertain value: the outline alone, a size larger.
    virtual void DrawOpen(wxDC& dc, int x, int y) const;

    const wxColour& GetColour() const { return m_colour; }
    int GetSize() const { return m_size; }

protected:
    // Made once: a light curve draws thousands of points at each paint.
    wxPen m_pen;
    wxBrush m_brush;

private:
    wxColour m_colour;
    int m_size;  // diameter in pixels
};
