// The plot as a window: a panel that draws its VPlot whenever it is painted.
#pragma once

#include "browse/ui/VPlot.h"

#include <wx/panel.h>

class VPlotCtrl : public wxPanel, public VPlot
{
public:
    VPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, const wxString& name = "plot");

private:
    void OnPaint(wxPaintEvent& event);
};
