// One point of a plot: where it lies, which symbol draws it and its mark.
#pragma once

class VPlotData
{
public:
    VPlotData() = default;
    VPlotData(double x, double y, int symbolClass, char mark) : x(x), y(y), symbolClass(symbolClass), mark(mark) {}
    virtual ~VPlotData() = default;

    double x = 0;         // the Julian Date
    double y = 0;         // the magnitude
    int symbolClass = 0;  // the registered symbol that draws it
    char mark = 0;        // compared with the plot's band filter text
};
