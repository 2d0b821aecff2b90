// The rows of the chart list: every stored chart with its star, read in the order of one column.
#pragma once

#include "catalog/ColumnSort.h"

#include <wx/string.h>

#include <vector>

// One chart of the list.
struct ChartRow
{
    wxString name;     // the star's name
    wxString harvard;  // Harvard designation
    wxString auid;     // AAVSO unique identifier
    wxString chartId;  // the chart identifier
};

// Holds the result of the last Reload, so that the list asks no database
// for its rows while it is scrolled.
class ChartListModel
{
public:
    enum Column
    {
        COLUMN_DESIGNATION = 0,  // Harvard designation, or the AUID of a star without one
        COLUMN_NAME = 1,
        COLUMN_CHART = 2
    };

    // Reads the charts again in the current order; false (and no rows) when
    // the database failed.
    bool Reload();
    // A click on the header of `column`: the sort column again reverses the
    // direction, another column becomes the sort column in the same
    // direction. Then the rows are read again.
    void SortBy(int column);

    int GetSortColumn() const { return m_sort.column; }
    bool IsAscending() const { return m_sort.ascending; }

    long GetCount() const { return static_cast<long>(m_rows.size()); }
    // The text of a cell; empty outside the rows and the three columns.
    wxString GetText(long row, int column) const;
    // The star name of a row; empty outside the rows.
    wxString GetStarName(long row) const;
    // The first row showing the star of this name, -1 when there is none.
    long FindRow(const wxString& starName) const;

private:
    std::vector<ChartRow> m_rows;
    ColumnSort m_sort{COLUMN_DESIGNATION};
};
