// What the chart list stores.
#include "catalog/ChartEdits.h"

#include "db/VStarDataDb.h"
#include "db/VStarDb.h"

// Finds a star by name and reads or writes its chart row. PlanNewChart compares what FindChart
// read with the new identifier, without touching the database; SaveChart looks the star up again
// and writes.
StoredChart FindChart(const wxString& starName)
{
    StoredChart found;
    found.star = VStarDb::Get().Find(starName, FIND_ALIAS);
    found.chart = VStarData(found.star.id, STARDATA_CHART);
    // The database is asked for a chart only when the star exists, and exactly one row must be
    // read.
    found.stored = found.star.Exists() && VStarDataDb::Get().Get(found.chart) == 1;
    return found;
}

NewChart PlanNewChart(const StoredChart& stored, const wxString& chartId)
{
    if (!stored.star.Exists())
        return NewChart::NoStar;
    if (!stored.stored)
        return NewChart::Insert;
    // An exact comparison: a difference in case alone means Overwrite.
    return stored.chart.value == chartId ? NewChart::Unchanged : NewChart::Overwrite;
}

int SaveChart(bool insert, const wxString& starName, const wxString& chartId)
{
    const VStar star = VStarDb::Get().Find(starName, FIND_ALIAS);
    if (!star.Exists())
        return -1;
    const VStarData chart(star.id, STARDATA_CHART, wxEmptyString, chartId);
    return insert ? VStarDataDb::Get().Insert(chart) : VStarDataDb::Get().Update(chart);
}
