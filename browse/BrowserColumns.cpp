// What the browser's list shows in its columns and how its rows are chosen.
#include "browse/BrowserColumns.h"

#include "app/VConfig.h"
#include "browse/InstrumentNames.h"

#include <wx/intl.h>

const char* BrowserHeadings(bool charts)
{
    return charts ? wxTRANSLATE("Harvard/AUID|Variable|JD|Magnitudo|Scope|Chart|Comparision Stars|Comment|")
                  : wxTRANSLATE("Harvard/AUID|Variable|JD|Magnitudo|Scope|Comparision Stars|Comment|");
}

int BrowserColumnOf(int shown, bool charts)
{
    return !charts && shown >= COLUMN_CHART ? shown + 1 : shown;
}

wxString BrowserCellText(const Observation& o, int column, InstrumentNames& instruments)
{
    switch (column)
    {
    case COLUMN_DESIGNATION:
        return o.GetHarvardOrAuid();
    case COLUMN_VARIABLE:
        return o.starName;
    case COLUMN_JD:
        return FormatDecimal(o.jd, 4, 12);
    case COLUMN_MAGNITUDE:
    {
        // The list keeps the digits in their column: "< 9.5" above "<12.3".
        wxString text = (o.fainter ? "<" : "") + FormatDecimal(o.magnitude, o.magnitudePrecision,
                                                               o.magnitudePrecision + 3);
        text.Trim(false);
        if (o.type == OBS_CCD)
            text << " " << o.colour;
        return text.Trim(true);
    }
    case COLUMN_SCOPE:
    {
        wxString text = instruments.Of(o.scope);
        if (o.type == OBS_CCD && o.imager >= 0 && !instruments.Of(o.imager).empty())
            text << (text.empty() ? "" : " + ") << instruments.Of(o.imager);
        return text;
    }
    case COLUMN_CHART:
        return o.chart;
    case COLUMN_COMPARISON:
        if (o.type == OBS_VISUAL && !o.check.empty())
            return o.comparison + "," + o.check;
        return o.comparison;
    case COLUMN_COMMENT:
        return o.remarks;
    default:
        return wxEmptyString;
    }
}

int SortKeyOfColumn(int shown)
{
    switch (shown)
    {
    case COLUMN_DESIGNATION:
        return SORT_BY_HARVARD;
    case COLUMN_VARIABLE:
        return SORT_BY_NAME;
    case COLUMN_JD:
        return SORT_BY_JD;
    default:
        return -1;
    }
}

int RowAfterDelete(int deleted, int count)
{
    if (deleted + 1 < count)
        return deleted + 1;
    return deleted > 0 ? deleted - 1 : -1;
}
