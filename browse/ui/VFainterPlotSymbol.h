// The mark of a "fainter than" limit: a V open upwards with its tip on the point.
#pragma once

#include "browse/ui/VPlotSymbol.h"

class VFainterPlotSymbol : public VPlotSymbol
{
public:
    VFainterPlotSymbol(const wxColour& colour, int size);

    void Draw(wxDC& dc, int x, int y) const override;
};
