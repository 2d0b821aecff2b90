// The plot as a window: a panel that draws its VPlot whenever it is painted,
// and lets the observer look closer: the wheel zooms the time axis around the
// pointer (with Shift the magnitude axis), dragging pans, a double click or
// Home shows the whole curve again, + / - and the arrow keys do the same from
// the keyboard; hovering and clicking a point go to the handlers.
#pragma once

#include "browse/PlotView.h"
#include "browse/ui/VPlot.h"

#include <wx/panel.h>

#include <functional>

class VPlotCtrl : public wxPanel, public VPlot
{
public:
    VPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
              const wxSize& size = wxDefaultSize, const wxString& name = "plot");

    // The whole curve, shown now; Home comes back to it.
    void SetHomeView(const PlotView& view);
    void SetView(const PlotView& view);
    const PlotView& GetView() const { return m_view; }
    void GoHome() { SetView(m_home); }
    // Zooms by `factor` (0.5 halves the span) around the fraction of the axis.
    void ZoomTime(double factor, double fraction);
    void ZoomMagnitude(double factor, double fraction);
    // Moves the view by fractions of its spans (towards the max ends).
    void Pan(double timeFraction, double magnitudeFraction);
    // Calendar dates on the time axis instead of numbers (a JD axis only).
    void SetCalendarAxis(bool on);
    bool HasCalendarAxis() const { return m_calendar; }
    // The smallest time span a zoom goes to (a phase axis has its own).
    void SetSmallestTimeSpan(double span) { m_smallestTime = span; }

    // Hovering asks for the tooltip of the pixel (empty: none); a click
    // (not a drag) hands over its pixel.
    void SetPointHandlers(std::function<wxString(const wxPoint&)> hover, std::function<void(const wxPoint&)> click);

private:
    void ApplyView();
    void OnPaint(wxPaintEvent& event);
    void OnWheel(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnKey(wxKeyEvent& event);

    PlotView m_home;
    PlotView m_view;
    bool m_calendar = false;
    double m_smallestTime = SmallestTimeSpan;
    std::function<wxString(const wxPoint&)> m_hover;
    std::function<void(const wxPoint&)> m_click;
    wxPoint m_dragStart;
    PlotView m_dragView;
    bool m_pressed = false;
    bool m_dragging = false;
    wxString m_tip;
};
