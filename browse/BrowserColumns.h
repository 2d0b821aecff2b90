// What the browser's list shows in its columns and how its rows are chosen.
#pragma once

#include "db/ObservationList.h"

#include <wx/string.h>

#include <map>
#include <vector>

class InstrumentNames;

// Columns of the list when it shows charts; without charts the Chart column
// is left out and the later ones move one to the left.
enum BrowserColumn
{
    COLUMN_DESIGNATION = 0,
    COLUMN_VARIABLE = 1,
    COLUMN_JD = 2,
    COLUMN_DATE = 3,  // date and time, local with its zone or UT
    COLUMN_MAGNITUDE = 4,
    COLUMN_SCOPE = 5,
    COLUMN_CHART = 6,
    COLUMN_COMPARISON = 7,
    COLUMN_COMMENT = 8
};

// The translated "|"-terminated headings.
wxString BrowserHeadings(bool charts);
// The column a shown column index stands for.
int BrowserColumnOf(int shown, bool charts);
// The text of a cell of a BrowserColumn; `utDates` writes the date column in UT.
wxString BrowserCellText(const Observation& o, int column, InstrumentNames& instruments, bool utDates = false);

// Which stars an import created for names it did not know (source "I"): the
// catalogue does not hold them until the star list completes them. Each star
// is looked up once.
class StarsNotInCatalogue
{
public:
    bool Holds(int star);
    // Looks every star up again (after the star list changed them).
    void Forget() { m_known.clear(); }

private:
    std::map<int, bool> m_known;
};
// The cell text of the browser's list: BrowserCellText, with the
// designation of a star not in the catalogue yet written as a marker.
wxString BrowserListText(const Observation& o, int column, InstrumentNames& instruments, StarsNotInCatalogue& stars,
                         bool utDates);
// What the browser's tooltip says about the row of that observation: the
// note for a star not in the catalogue yet, empty for every other.
wxString NotInCatalogueNote(const Observation& o, StarsNotInCatalogue& stars);
// An observation's moment as the lists show it: "2024.03.15 20:00 CET" in
// the computer's zone, or "2024.03.15 19:00 UT".
wxString ObservationDateText(double jd, bool ut);

// The sort key of a click on a shown column; -1 for the columns that do not sort.
int SortKeyOfColumn(int shown);
// The row to select after the rows `deleted` (ascending) of `count` rows are
// deleted: the one after the last of them, the one before the first when
// none follows, -1 when none is left. Indexes are the rows' before the deletion.
int RowAfterDelete(const std::vector<long>& deleted, int count);

// The message that asks before deleting that many observations.
wxString DeleteQuestion(size_t count);
