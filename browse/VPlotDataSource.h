// Where a plot takes its points from; the plot never owns it.
#pragma once

#include "browse/VPlotData.h"

class VPlotDataSource
{
public:
    virtual ~VPlotDataSource() = default;
    virtual int GetCount() const = 0;
    // 0 <= index < GetCount().
    virtual VPlotData GetData(int index) const = 0;
};
