// What the chart list stores when the observer adds, changes or deletes a star's chart.
#pragma once

#include "db/VStar.h"
#include "db/VStarData.h"

// A star and its chart row, as the table holds them.
struct StoredChart
{
    VStar star;           // id -1 when no star (or alias) bears the name
    VStarData chart;      // the star's chart row; its value is the stored identifier
    bool stored = false;  // the star has a chart row
};

// The star of this name (exact name, then alias) and its chart row.
StoredChart FindChart(const wxString& starName);

// What giving a star a chart through New does.
enum class NewChart
{
    Insert,     // the star has no chart yet
    Overwrite,  // it has another one: ask before updating its row
    Unchanged,  // it has this one already: nothing to write
    NoStar      // the name names no star: nothing can be stored
};
// Decided by the table, not by the rows a list shows: a star with a chart
// row is always updated, so that it never gets a second one.
NewChart PlanNewChart(const StoredChart& stored, const wxString& chartId);

// Stores `chartId` as the chart of the star of this name: inserts the row
// when `insert`, else updates it. The changed rows, or -1 when no star
// bears the name or the database failed.
int SaveChart(bool insert, const wxString& starName, const wxString& chartId);
