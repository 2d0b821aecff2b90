// The calendar arithmetic of the date categories.
#include "db/DateCategory.h"

#include "astro/wxAstroTime.h"

namespace
{
double g_fixedNow = 0;

double LocalNoon(int year, int month, int day)
{
    return CalendarToJD(year, month, day, 12, 0, 0, true);
}

void StepMonthBack(int& year, int& month)
{
    if (--month < 1)
    {
        month = 12;
        --year;
    }
}

// The month from its 1st at local noon to the next 1st at local noon.
void MonthInterval(int year, int month, double& from, double& to)
{
    from = LocalNoon(year, month, 1);
    const int nextYear = month == 12 ? year + 1 : year;
    const int nextMonth = month == 12 ? 1 : month + 1;
    to = LocalNoon(nextYear, nextMonth, 1);
}
}  // namespace

bool CalendarInterval(int category, double jd, double& from, double& to)
{
    wxAstroTime moment;
    moment.SetJD(jd);
    int year, month, day, hour, minute, second;
    moment.GetLocal(year, month, day, hour, minute, second);
    // The morning of the 1st is still the last night of the month before.
    const bool monthNotBegun = day == 1 && hour < 12;

    switch (category)
    {
    case DATE_NIGHT_OF_JD:
        from = LocalNoon(year, month, day);
        if (hour < 12)
            from -= 1;
        to = from + 1;
        return true;
    case DATE_CURRENT_MONTH:
    case DATE_MONTH_OF_JD:
        // The month of a JD contains that JD, so the morning of the 1st
        // belongs to the month before there too.
        if (monthNotBegun)
            StepMonthBack(year, month);
        MonthInterval(year, month, from, to);
        return true;
    case DATE_LAST_MONTH:
        if (monthNotBegun)
            StepMonthBack(year, month);
        StepMonthBack(year, month);
        MonthInterval(year, month, from, to);
        return true;
    case DATE_CURRENT_YEAR:
    case DATE_LAST_YEAR:
        if (category == DATE_LAST_YEAR)
            --year;
        from = LocalNoon(year, 1, 1);
        to = LocalNoon(year + 1, 1, 1);
        return true;
    default:
        return false;
    }
}

double DateCategoryNow()
{
    return g_fixedNow != 0 ? g_fixedNow : wxAstroTime().GetJD();
}

void FixDateCategoryClock(double jd)
{
    g_fixedNow = jd;
}
