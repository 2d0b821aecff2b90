// One axis of a plot: its range, tick marks and labels, drawn into its band.
#pragma once

#include "browse/PlotLayout.h"

#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/string.h>

#include <vector>

class wxDC;

class VPlotAxis
{
public:
    enum Orientation
    {
        VERTICAL = 0,
        HORIZONTAL = 1
    };
    // Bits of SetFlags.
    enum
    {
        SHOW_TICKS = 1,
        SHOW_LABELS = 4
    };

    explicit VPlotAxis(int orientation) : m_orientation(orientation) {}
    virtual ~VPlotAxis() = default;

    void SetFlags(int bits);
    // The values at the two ends: left and right, or bottom and top. Max may
    // be the smaller one.
    void SetRange(double min, double max);
    void SetTicks(double step, int tickLength, const wxColour& colour);
    // A printf format with one floating-point conversion ("%7.0f").
    void SetLabels(const wxString& format, const wxFont& font, int gap);
    void SetBand(const PlotRect& band) { m_band = band; }
    // Ticks at these values with these labels instead of the step's (a
    // calendar axis); empty goes back to the step.
    void SetLabelledTicks(const std::vector<double>& values, const wxArrayString& labels);

    double GetMin() const { return m_min; }
    double GetMax() const { return m_max; }

    std::vector<double> GetTickValues() const;
    // The labels of the ticks, in their order.
    wxArrayString GetTickLabels() const;
    // The offset of the value from the min end, in pixels of the band.
    int ValueToPixel(double value) const;
    // The thickness the axis needs on a side (PlotSide).
    int GetBandSize(wxDC& dc, int side) const;
    // Ticks and labels into the band.
    void Draw(wxDC& dc) const;

private:
    wxString Label(size_t tick, double value) const;

    int m_orientation;
    double m_min = 0;
    double m_max = 0;
    bool m_ticks = true;
    bool m_labels = true;
    double m_step = 1.0;
    int m_tickLength = 1;
    wxColour m_tickColour = *wxBLACK;
    wxFont m_font;
    int m_gap = 1;
    wxString m_format;
    PlotRect m_band;
    std::vector<double> m_tickValues;
    wxArrayString m_tickLabels;
};
