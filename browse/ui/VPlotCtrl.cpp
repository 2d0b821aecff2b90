// The plot as a window.
#include "browse/ui/VPlotCtrl.h"

#include <wx/dcbuffer.h>

VPlotCtrl::VPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name)
    : wxPanel(parent, id, pos, size, wxSTATIC_BORDER, name)
{
    // Drawn whole at every paint: a buffer keeps it from flickering.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VPlotCtrl::OnPaint, this);
}

void VPlotCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    Draw(dc);
}
