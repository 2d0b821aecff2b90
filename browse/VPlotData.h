// One point of a plot: where it lies, which symbol draws it and its mark.
#pragma once

class VPlotData
{
public:
    VPlotData() = default;
    VPlotData(double x, double y, int symbolClass, char mark) : x(x), y(y), symbolClass(symbolClass), mark(mark) {}
    virtual ~VPlotData() = default;

    double x = 0;            // the Julian Date, or the phase of a folded curve
    double y = 0;            // the magnitude
    int symbolClass = 0;     // the registered symbol that draws it
    char mark = 0;           // compared with the plot's band filter text
    double error = 0;        // the magnitude's error; 0 draws no error bar
    bool uncertain = false;  // an uncertain (":") estimate, drawn open
    int source = -1;         // the index of the observation it shows in its series
    int series = 0;          // 0 the observer's own, 1 an overlay
};
