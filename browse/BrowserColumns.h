// What the browser's list shows in its columns and how its rows are chosen.
#pragma once

#include "db/ObservationList.h"

#include <wx/string.h>

class InstrumentNames;

// Columns of the list when it shows charts; without charts the Chart column
// is left out and the later ones move one to the left.
enum BrowserColumn
{
    COLUMN_DESIGNATION = 0,
    COLUMN_VARIABLE = 1,
    COLUMN_JD = 2,
    COLUMN_MAGNITUDE = 3,
    COLUMN_SCOPE = 4,
    COLUMN_CHART = 5,
    COLUMN_COMPARISON = 6,
    COLUMN_COMMENT = 7
};

// The untranslated "|"-terminated headings.
const char* BrowserHeadings(bool charts);
// The column a shown column index stands for.
int BrowserColumnOf(int shown, bool charts);
// The text of a cell of a BrowserColumn.
wxString BrowserCellText(const Observation& o, int column, InstrumentNames& instruments);

// The sort key of a click on a shown column; -1 for the columns that do not sort.
int SortKeyOfColumn(int shown);
// The row to select after row `deleted` of `count` rows is deleted: the next
// one, the one before when it was the last, -1 when none is left. The index
// is the row's before the deletion.
int RowAfterDelete(int deleted, int count);
