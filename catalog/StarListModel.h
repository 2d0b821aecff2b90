// The rows of the star list: the whole catalogue held in memory and sorted by one column.
#pragma once

#include "catalog/ColumnSort.h"
#include "db/VStar.h"

#include <vector>

// Reads the catalogue once per Reload, so that the list asks no database
// for its rows while it is scrolled, and sorts in memory when a column
// header is clicked.
class StarListModel
{
public:
    enum Column
    {
        COLUMN_HARVARD = 0,
        COLUMN_NAME = 1,
        COLUMN_AUID = 2,
        COLUMN_TYPE = 3
    };

    // Reads every star again, in the current order.
    void Reload();
    // A click on the header of `column`: the sort column again reverses the
    // direction, another column becomes the sort column in the same direction.
    void SortBy(int column);

    int GetSortColumn() const { return m_sort.column; }
    bool IsAscending() const { return m_sort.ascending; }

    long GetCount() const { return static_cast<long>(m_stars.size()); }
    // The text of a cell; empty outside the rows and the four columns.
    wxString GetText(long row, int column) const;
    // The star of a row; a missing star (id -1) outside the rows.
    const VStar& GetStar(long row) const;
    // The row of the star with this id, -1 when no row shows it.
    long FindRow(int id) const;
    // The row of the star a typed text names: the star of that name in the
    // catalogue's spelling ("rcar" finds R CAR), else the star of that alias
    // ("mira" finds OMI CET), else the first row, in the list's order, whose
    // name, Harvard designation or AUID begins with the text in any case.
    // -1 for a blank text or when nothing matches.
    long FindText(const wxString& text) const;

private:
    void Sort();

    std::vector<VStar> m_stars;
    ColumnSort m_sort{COLUMN_HARVARD};
};
