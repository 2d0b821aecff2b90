// The arithmetic of a plot axis.
#include "browse/PlotScale.h"

std::vector<double> TickValues(double min, double max, double step)
{
    std::vector<double> ticks;
    if (!(step > 0))
        return ticks;
    // The cast cuts off the fraction: for an axis from 2.3 to 5 with step 1, k is 2 and the ticks
    // are 3 and 4.
    const double k = static_cast<double>(static_cast<long long>(min / step));
    double t = k * step;
    if (min < max)
    {
        for (;;)
        {
            t += step;
            if (!(max > t))
                break;
            ticks.push_back(t);
        }
    }
    else
    {
        while (max < t)
        {
            ticks.push_back(t);
            t -= step;
        }
    }
    return ticks;
}

int ValueToOffset(double value, double min, double max, int length)
{
    if (max == min)
        return 0;
    // Adding 0.5 before the cast rounds to the nearest pixel: 2.5 on an axis from 0 to 10 over 50
    // pixels gives 13.
    return static_cast<int>((value - min) * length / (max - min) + 0.5);
}
