// The owned, sortable list of observations that the observation queries return.
#pragma once

#include "db/Observation.h"

#include <cstddef>
#include <vector>

// Sort keys of an observation list.
enum ObservationSortKey
{
    SORT_BY_ID = 0,
    SORT_BY_HARVARD = 1,  // Harvard designation or AUID, then JD
    SORT_AS_QUERIED = 2,  // leaves the order alone
    SORT_BY_NAME = 3,     // star name, then JD
    SORT_BY_JD = 4
};

// Below zero when a comes before b under the key, zero when they tie, above
// zero otherwise. JDs closer than 0.00001 day tie.
int CompareObservations(const Observation& a, const Observation& b, int key);

// The observations of an interval [From, To) in the order of their sort key
// and direction. A new list is sorted by id, ascending.
class ObservationList
{
public:
    ObservationList() = default;
    // The observations of [from, to), put in id order.
    ObservationList(double from, double to, std::vector<Observation> items);

    double From() const { return m_from; }
    double To() const { return m_to; }

    size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const Observation& operator[](size_t i) const { return m_items[i]; }
    Observation& operator[](size_t i) { return m_items[i]; }
    std::vector<Observation>::const_iterator begin() const { return m_items.begin(); }
    std::vector<Observation>::const_iterator end() const { return m_items.end(); }
    // Appends without sorting: the caller keeps the order its sort key claims.
    void push_back(const Observation& observation) { m_items.push_back(observation); }
    const std::vector<Observation>& Items() const { return m_items; }

    // The index of the observation with that id, or -1.
    int IndexOfId(int id) const;

    int SortKey() const { return m_sortKey; }
    int SortDirection() const { return m_direction; }
    // Puts the list in the order of `key` (SORT_BY_ID, SORT_BY_HARVARD,
    // SORT_BY_NAME or SORT_BY_JD), ascending for direction +1 and descending
    // for -1 (any other direction counts as +1). Other keys, and the order the
    // list already has, change nothing. Ties keep their order.
    void Sort(int key, int direction = 1);

private:
    std::vector<Observation> m_items;
    double m_from = 0;
    double m_to = 0;
    int m_sortKey = SORT_BY_ID;
    int m_direction = 1;
};
