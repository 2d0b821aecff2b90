// The rows of the chart list.
#include "catalog/ChartListModel.h"

#include "db/Database.h"
#include "db/VStarData.h"

#include <algorithm>
#include <utility>

namespace
{
// The order of each column, every term in the list's direction; the star's
// name settles equal values (stars without designations, shared charts).
const char* const Orders[][2] = {
    {"s.harvard,s.auid,s.name", "s.harvard desc,s.auid desc,s.name desc"},
    {"s.name", "s.name desc"},
    {"d.value,s.name", "d.value desc,s.name desc"},
};
}  // namespace

// Reads the whole table again in the current order and replaces the rows, so row numbers held from
// before may name other stars. The column and direction pick the order: column 1 descending takes
// Orders[1][1], "s.name desc". A new column needs its own entry there.
bool ChartListModel::Reload()
{
    // The order comes from the fixed table above, never from outside.
    const wxString sql = wxString("select s.name,s.harvard,s.auid,d.value from stardata d,star s"
                                  " where d.type=?1 and d.id=s.id order by ") +
                         Orders[m_sort.column][m_sort.ascending ? 0 : 1];
    std::vector<ChartRow> rows;
    const bool read = db::Query(
        sql, [](wxSQLite3Statement& st) { st.Bind(1, static_cast<int>(STARDATA_CHART)); },
        [&rows](wxSQLite3ResultSet& row) {
            rows.push_back({row.GetString(0), row.GetString(1), row.GetString(2), row.GetString(3)});
        });
    // A query can fail after some rows have arrived; the list is then empty rather than cut short.
    if (!read)
        rows.clear();
    m_rows = std::move(rows);
    return read;
}

void ChartListModel::SortBy(int column)
{
    // Keeps the sort column, which Reload uses as an index into Orders, within the table.
    if (column < COLUMN_DESIGNATION || column > COLUMN_CHART)
        return;
    m_sort.Click(column);
    // The database does the sorting, so a new order means a new query.
    Reload();
}

wxString ChartListModel::GetText(long row, int column) const
{
    if (row < 0 || row >= GetCount())
        return wxEmptyString;
    const ChartRow& chart = m_rows[row];
    switch (column)
    {
    case COLUMN_DESIGNATION:
        // The auid stands in for a missing harvard designation. In ascending order such stars come
        // first, sorted by auid.
        return chart.harvard.empty() ? chart.auid : chart.harvard;
    case COLUMN_NAME:
        return chart.name;
    case COLUMN_CHART:
        return chart.chartId;
    default:
        return wxEmptyString;
    }
}

wxString ChartListModel::GetStarName(long row) const
{
    return GetText(row, COLUMN_NAME);
}

// The name must match exactly, case included. Looking a star up by name finds its row again after
// Reload has moved it.
long ChartListModel::FindRow(const wxString& starName) const
{
    if (starName.empty())
        return -1;
    const auto found =
        std::find_if(m_rows.begin(), m_rows.end(), [&starName](const ChartRow& row) { return row.name == starName; });
    return found == m_rows.end() ? -1 : static_cast<long>(found - m_rows.begin());
}
