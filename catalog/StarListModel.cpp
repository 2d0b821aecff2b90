// The rows of the star list.
#include "catalog/StarListModel.h"

#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"

#include <algorithm>

namespace
{
// Keeps the catalogue in memory in the order the list shows, so that a row number is an index into
// m_stars. Reload and SortBy both end in Sort, which moves the stars: row numbers and references
// taken from GetStar before either call must not be used after it. Cells, sorting and searching
// all read this one vector; only the alias search in FindText asks the database again.
const wxString& Field(const VStar& star, int column)
{
    switch (column)
    {
    case StarListModel::COLUMN_HARVARD:
        return star.harvard;
    case StarListModel::COLUMN_NAME:
        return star.name;
    case StarListModel::COLUMN_AUID:
        return star.auid;
    default:
        return star.type;
    }
}

bool BeginsCaseBlind(const wxString& field, const wxString& upperPrefix)
{
    // Only the field is upper-cased here; the caller must pass the prefix in upper case.
    return field.length() >= upperPrefix.length() && field.Left(upperPrefix.length()).Upper() == upperPrefix;
}
}  // namespace

void StarListModel::Reload()
{
    m_stars = VStarDb::Get().GetAll("id", false);
    Sort();
}

void StarListModel::SortBy(int column)
{
    if (column < COLUMN_HARVARD || column > COLUMN_TYPE)
        return;
    m_sort.Click(column);
    Sort();
}

void StarListModel::Sort()
{
    // Stars with equal values (many have no Harvard designation) follow
    // their names, so that the order does not depend on the table's.
    std::sort(m_stars.begin(), m_stars.end(), [this](const VStar& a, const VStar& b) {
        const int order = Field(a, m_sort.column).compare(Field(b, m_sort.column));
        // The direction applies to the sort column alone. Equal values follow name and then id
        // upwards in both directions, which leaves no two stars with different ids tied.
        if (order != 0)
            return m_sort.ascending ? order < 0 : order > 0;
        const int byName = a.name.compare(b.name);
        return byName != 0 ? byName < 0 : a.id < b.id;
    });
}

wxString StarListModel::GetText(long row, int column) const
{
    if (row < 0 || row >= GetCount() || column < COLUMN_HARVARD || column > COLUMN_TYPE)
        return wxEmptyString;
    return Field(m_stars[row], column);
}

const VStar& StarListModel::GetStar(long row) const
{
    // Static, because the method returns a reference that has to outlive the call.
    static const VStar missing;
    return row >= 0 && row < GetCount() ? m_stars[row] : missing;
}

long StarListModel::FindRow(int id) const
{
    // -1 is the id of a missing star, so the result of a failed lookup can be passed in directly,
    // as FindText does with an alias.
    if (id == -1)
        return -1;
    const auto found = std::find_if(m_stars.begin(), m_stars.end(), [id](const VStar& star) { return star.id == id; });
    return found == m_stars.end() ? -1 : static_cast<long>(found - m_stars.begin());
}

long StarListModel::FindText(const wxString& text) const
{
    const wxString typed = wxString(text).Trim(true).Trim(false).Upper();
    if (typed.empty())
        return -1;
    const wxString name = NormalizeStarName(text);
    // The exact name goes first, or a row further up that merely begins with the text could be
    // chosen instead.
    const auto named = std::find_if(m_stars.begin(), m_stars.end(), [&](const VStar& star) { return star.name == name; });
    if (named != m_stars.end())
        return static_cast<long>(named - m_stars.begin());
    const long alias = FindRow(VStarDb::Get().Find(name, FIND_ALIAS).id);
    if (alias != -1)
        return alias;
    const auto begun = std::find_if(m_stars.begin(), m_stars.end(), [&](const VStar& star) {
        return BeginsCaseBlind(star.name, typed) || BeginsCaseBlind(star.harvard, typed) ||
               BeginsCaseBlind(star.auid, typed);
    });
    return begun == m_stars.end() ? -1 : static_cast<long>(begun - m_stars.begin());
}
