// Sorting an observation list.
#include "db/ObservationList.h"

#include <algorithm>

namespace
{
int CompareJd(const Observation& a, const Observation& b)
{
    const double difference = a.jd - b.jd;
    if (difference < -0.00001)
        return -1;
    return difference > 0.00001 ? 1 : 0;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}
}  // namespace

int CompareObservations(const Observation& a, const Observation& b, int key)
{
    switch (key)
    {
    case SORT_BY_ID:
        return Sign(a.id - b.id);
    case SORT_BY_HARVARD:
        if (const int byName = a.GetHarvardOrAuid().Cmp(b.GetHarvardOrAuid()))
            return byName;
        return CompareJd(a, b);
    case SORT_BY_NAME:
        if (const int byName = a.starName.Cmp(b.starName))
            return byName;
        return CompareJd(a, b);
    case SORT_BY_JD:
        return CompareJd(a, b);
    default:
        return 0;
    }
}

ObservationList::ObservationList(double from, double to, std::vector<Observation> items)
    : m_items(std::move(items)), m_from(from), m_to(to)
{
    const auto byId = [](const Observation& a, const Observation& b) { return a.id < b.id; };
    // Rows usually arrive in id order already; sorting them again costs a million moves.
    if (!std::is_sorted(m_items.begin(), m_items.end(), byId))
        std::sort(m_items.begin(), m_items.end(), byId);
}

int ObservationList::IndexOfId(int id) const
{
    const auto found =
        std::find_if(m_items.begin(), m_items.end(), [id](const Observation& item) { return item.id == id; });
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void ObservationList::Sort(int key, int direction)
{
    if (key != SORT_BY_ID && key != SORT_BY_HARVARD && key != SORT_BY_NAME && key != SORT_BY_JD)
        return;
    if (direction != -1)
        direction = 1;
    if (key == m_sortKey && direction == m_direction)
        return;
    std::stable_sort(m_items.begin(), m_items.end(), [key, direction](const Observation& a, const Observation& b) {
        return direction * CompareObservations(a, b, key) < 0;
    });
    m_sortKey = key;
    m_direction = direction;
}
