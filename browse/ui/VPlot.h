// The plotting engine: two axes, point symbols, an optional grid and a band filter.
#pragma once

#include "browse/PlotMapping.h"
#include "browse/VPlotDataSource.h"
#include "browse/ui/VPlotAxis.h"
#include "browse/ui/VPlotSymbol.h"

#include <wx/colour.h>
#include <wx/pen.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class wxDC;

// Keeps no data of its own: every Draw asks the data source again.
class VPlot
{
public:
    VPlot();
    virtual ~VPlot() = default;

    // Not owned; null shows "No Plot Data Source".
    void SetDataSource(const VPlotDataSource* source) { m_source = source; }
    // Takes the symbol; classes without one draw with the default symbol.
    void SetSymbol(int symbolClass, VPlotSymbol* symbol);
    // The marks of the points drawn; empty draws every point.
    void SetBandFilter(const wxString& marks) { m_bandFilter = marks; }
    void EnableGrid(bool on) { m_grid = on; }
    void SetGridPen(int width, const wxColour& colour, wxPenStyle style);
    // A width of 0 draws no frame and no white background.
    void SetBorderPen(int width, const wxColour& colour, wxPenStyle style);

    // Two faint lines across the plot at these magnitudes (a star's range);
    // equal values draw none.
    void SetRangeLines(double bright, double faint);
    // Faint vertical lines at these x values, each labelled "Min" (the minima
    // of the phase view); none when empty.
    void SetMinimumLines(const std::vector<double>& xs) { m_minima = xs; }
    const std::vector<double>& GetMinimumLines() const { return m_minima; }
    // A ring around the point at (x, y); without one no point is marked.
    void SetMarkedPoint(double x, double y);
    void ClearMarkedPoint() { m_marked = false; }
    bool HasMarkedPoint() const { return m_marked; }
    double GetMarkedX() const { return m_markedX; }
    // A row of the legend in the plot's top right corner.
    struct LegendRow
    {
        int symbolClass;
        bool open;  // the symbol's mark of an uncertain value
        wxString text;
        bool minimumLine = false;  // the mark of the minimum lines instead of a symbol
    };
    void SetLegend(const std::vector<LegendRow>& rows) { m_legend = rows; }

    VPlotAxis& GetXAxis() { return *m_xAxis; }
    VPlotAxis& GetYAxis() { return *m_yAxis; }
    bool IsGridEnabled() const { return m_grid; }
    const wxString& GetBandFilter() const { return m_bandFilter; }
    // Where the last Draw put the values.
    const PlotMapping& GetMapping() const { return m_mapping; }

    void Draw(wxDC& dc);

private:
    const VPlotSymbol& SymbolOf(int symbolClass) const;
    void DrawGrid(wxDC& dc, const PlotLayout& layout) const;
    void DrawPoint(wxDC& dc, const VPlotData& point) const;
    void DrawMinimumLines(wxDC& dc) const;
    void DrawLegend(wxDC& dc) const;

    int m_borderWidth = 1;
    wxColour m_borderColour = *wxBLACK;
    wxPenStyle m_borderStyle = wxPENSTYLE_SOLID;
    std::unique_ptr<VPlotAxis> m_xAxis;
    std::unique_ptr<VPlotAxis> m_yAxis;
    bool m_grid = false;
    int m_gridWidth = 1;
    wxColour m_gridColour = *wxLIGHT_GREY;
    wxPenStyle m_gridStyle = wxPENSTYLE_DOT;
    wxString m_bandFilter;
    const VPlotDataSource* m_source = nullptr;
    std::vector<std::unique_ptr<VPlotSymbol>> m_symbols;
    VPlotSymbol m_defaultSymbol{*wxBLACK, 4};
    PlotMapping m_mapping;
    double m_rangeBright = 0;
    double m_rangeFaint = 0;
    std::vector<double> m_minima;
    bool m_marked = false;
    double m_markedX = 0;
    double m_markedY = 0;
    std::vector<LegendRow> m_legend;
};
