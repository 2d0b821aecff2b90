// The plot as a window, and how the observer moves what it shows.
#include "browse/ui/VPlotCtrl.h"

#include "browse/CalendarAxis.h"

#include <wx/dcbuffer.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// Connects the plot to a window: mouse and keyboard events change one stored view, and ApplyView
// turns that view into axis ranges, ticks and labels and asks for a repaint. Zooming, panning,
// resizing and going home all end in ApplyView, so m_view is the state to change and the axes
// merely follow it. The mouse handlers read the mapping left by the last paint to relate pixels to
// the axes. A press becomes either a drag, which pans, or a click, which goes to the click handler
// on release.
const double WheelZoom = 0.5;  // a wheel step halves the span
const double KeyPan = 0.1;     // an arrow key moves a tenth of it
const int DragThreshold = 3;   // pixels before a press counts as a drag
const int CalendarLabelWidth = 75;  // pixels a calendar label takes, with room

// The ticks of the axis's step and their labels with that many decimals.
std::vector<double> NumberTicks(const LightCurveAxis& axis, int decimals, wxArrayString& labels)
{
    // Labels are appended to the array, so the caller passes an empty one. FromCDouble writes a
    // decimal point in every locale.
    const std::vector<double> ticks = StepTicks(axis);
    for (const double tick : ticks)
        labels.Add(wxString::FromCDouble(tick, decimals));
    return ticks;
}
}  // namespace

VPlotCtrl::VPlotCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxString& name)
    : wxPanel(parent, id, pos, size, wxSTATIC_BORDER | wxWANTS_CHARS, name)
{
    // Drawn whole at every paint: a buffer keeps it from flickering.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &VPlotCtrl::OnPaint, this);
    Bind(wxEVT_MOUSEWHEEL, &VPlotCtrl::OnWheel, this);
    Bind(wxEVT_LEFT_DOWN, &VPlotCtrl::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &VPlotCtrl::OnLeftUp, this);
    Bind(wxEVT_MOTION, &VPlotCtrl::OnMotion, this);
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent&) { GoHome(); });
    Bind(wxEVT_KEY_DOWN, &VPlotCtrl::OnKey, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        ApplyView();  // the calendar's ticks follow the width
        event.Skip();
    });
}

void VPlotCtrl::SetHomeView(const PlotView& view)
{
    // The home view is kept apart from the current one, so zooming and panning never alter what
    // GoHome returns to.
    m_home = view;
    SetView(view);
}

void VPlotCtrl::SetView(const PlotView& view)
{
    m_view = view;
    ApplyView();
}

void VPlotCtrl::ApplyView()
{
    VPlotAxis& x = GetXAxis();
    VPlotAxis& y = GetYAxis();
    x.SetRange(m_view.x.min, m_view.x.max);
    x.SetTicks(m_view.x.step, 10, *wxBLACK);
    x.SetLabels("%.0f", *wxSMALL_FONT, 5);
    std::vector<double> values;
    wxArrayString labels;
    if (m_calendar)
    {
        // A window 600 pixels wide asks for 8 ticks; a very narrow one, or one not yet sized,
        // still asks for 2.
        const int count = std::max(2, GetClientSize().x / CalendarLabelWidth);
        for (const CalendarTick& tick : CalendarTicks(m_view.x.min, m_view.x.max, count))
        {
            values.push_back(tick.jd);
            labels.Add(tick.label);
        }
    }
    else
        values = NumberTicks(m_view.x, LabelDecimals(m_view.x.step), labels);
    // These ticks take the place of the step and format set above, which apply only when the list
    // of values is empty.
    x.SetLabelledTicks(values, labels);
    y.SetRange(m_view.y.min, m_view.y.max);
    y.SetTicks(m_view.y.step, 10, *wxBLACK);
    y.SetLabels("%.1f", *wxSMALL_FONT, 5);
    // The array still holds the labels of the time axis, and NumberTicks would add to them.
    labels.clear();
    // Magnitudes show at least one decimal, even when the step is a whole number.
    values = NumberTicks(m_view.y, std::max(1, LabelDecimals(m_view.y.step)), labels);
    y.SetLabelledTicks(values, labels);
    Refresh();
}

void VPlotCtrl::ZoomTime(double factor, double fraction)
{
    // The last argument is the limit for the span; the time limit can be changed per plot, the
    // magnitude limit is fixed.
    m_view.x = ZoomAxis(m_view.x, factor, fraction, m_smallestTime);
    ApplyView();
}

void VPlotCtrl::ZoomMagnitude(double factor, double fraction)
{
    m_view.y = ZoomAxis(m_view.y, factor, fraction, SmallestMagnitudeSpan);
    ApplyView();
}

void VPlotCtrl::Pan(double timeFraction, double magnitudeFraction)
{
    m_view.x = PanAxis(m_view.x, timeFraction);
    m_view.y = PanAxis(m_view.y, magnitudeFraction);
    ApplyView();
}

void VPlotCtrl::SetCalendarAxis(bool on)
{
    m_calendar = on;
    ApplyView();
}

void VPlotCtrl::SetPointHandlers(std::function<wxString(const wxPoint&)> hover,
                                 std::function<void(const wxPoint&)> click)
{
    m_hover = std::move(hover);
    m_click = std::move(click);
}

void VPlotCtrl::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Draw fills no background when the border width is 0 or there is no data source, so the
    // buffer is cleared first.
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    Draw(dc);
}

void VPlotCtrl::OnWheel(wxMouseEvent& event)
{
    if (event.GetWheelRotation() == 0)
        return;
    // Turning the wheel one way multiplies the span by 0.5 and the other way by 2, so opposite
    // steps cancel out unless a limit intervenes.
    const double factor = event.GetWheelRotation() > 0 ? WheelZoom : 1 / WheelZoom;
    const PlotMapping& mapping = GetMapping();
    // The pointer may be over the labels, outside the plot area. Clamping the fraction then zooms
    // around the nearer end of the axis.
    if (event.ShiftDown())
        ZoomMagnitude(factor, std::clamp(mapping.YFractionOf(event.GetY()), 0.0, 1.0));
    else
        ZoomTime(factor, std::clamp(mapping.XFractionOf(event.GetX()), 0.0, 1.0));
}

void VPlotCtrl::OnLeftDown(wxMouseEvent& event)
{
    SetFocus();
    m_pressed = true;
    m_dragging = false;
    // Position and view are remembered together, because the drag is computed from both.
    m_dragStart = event.GetPosition();
    m_dragView = m_view;
    // With the mouse captured, motion and release still arrive when the pointer leaves the window.
    if (!HasCapture())
        CaptureMouse();
}

void VPlotCtrl::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // Has to be read before the flags are reset. The handler runs last, when the capture is
    // released and the press is over.
    const bool click = m_pressed && !m_dragging;
    m_pressed = false;
    m_dragging = false;
    if (click && m_click)
        m_click(event.GetPosition());
}

void VPlotCtrl::OnMotion(wxMouseEvent& event)
{
    const wxPoint at = event.GetPosition();
    if (m_pressed && event.LeftIsDown())
    {
        const wxPoint moved = at - m_dragStart;
        // The two distances are added: 1 and 1 pixels still count as a click, 2 and 1 start a
        // drag. Once started, a drag goes on even if the pointer returns to its start.
        if (!m_dragging && std::abs(moved.x) + std::abs(moved.y) < DragThreshold)
            return;
        m_dragging = true;
        // The area is the divisor below, so an empty one, as before the first paint, must end the
        // move here.
        const PlotRect& area = GetMapping().area;
        if (area.width <= 0 || area.height <= 0)
            return;
        // The curve follows the pointer.
        m_view.x = PanAxis(m_dragView.x, -static_cast<double>(moved.x) / area.width);
        // Both axes pan from the view at the press, not the current one, so the moves don't add
        // up. Dragging down 50 pixels in an area 200 high shifts the view by 0.25 of its span
        // towards the max end.
        m_view.y = PanAxis(m_dragView.y, static_cast<double>(moved.y) / area.height);
        ApplyView();
        return;
    }
    const wxString tip = m_hover ? m_hover(at) : wxString();
    // The pointer moves far more often than the text changes, so the tooltip is touched only when
    // it differs.
    if (tip == m_tip)
        return;
    m_tip = tip;
    if (tip.empty())
        UnsetToolTip();
    else
        SetToolTip(tip);
}

void VPlotCtrl::OnKey(wxKeyEvent& event)
{
    // Keys have no pointer position, so they zoom around the middle of the time axis, at fraction
    // 0.5.
    switch (event.GetKeyCode())
    {
    case '+':
    case '=':
    case WXK_NUMPAD_ADD:
        ZoomTime(WheelZoom, 0.5);
        break;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        ZoomTime(1 / WheelZoom, 0.5);
        break;
    case WXK_LEFT:
        Pan(-KeyPan, 0);
        break;
    case WXK_RIGHT:
        Pan(KeyPan, 0);
        break;
    case WXK_UP:
        Pan(0, KeyPan);
        break;
    case WXK_DOWN:
        Pan(0, -KeyPan);
        break;
    case WXK_HOME:
        GoHome();
        break;
    default:
        // Keys not used here are passed on for the normal handling.
        event.Skip();
    }
}
