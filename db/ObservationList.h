// The owned, sortable list of observations that the observation queries return.
#pragma once

#include "db/Observation.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

// Sort keys of an observation list.
enum ObservationSortKey
{
    SORT_BY_ID = 0,
    SORT_BY_HARVARD = 1,  // Harvard designation or AUID, then JD
    SORT_AS_QUERIED = 2,  // leaves the order alone
    SORT_BY_NAME = 3,     // star name, then JD
    SORT_BY_JD = 4,
    SORT_BY_MAGNITUDE = 5  // magnitude, a fainter-than limit after an estimate of its value, then JD
};

// Below zero when a comes before b under the key, zero when they tie, above
// zero otherwise. JDs closer than 0.00001 day tie.
int CompareObservations(const Observation& a, const Observation& b, int key);

// The observations of an interval [From, To) in the order of their sort key
// and direction. A new list is sorted by id, ascending.
//
// Logs of a million observations are listed whole, so the list keeps each
// record compactly: its numbers as they are and each text once per list
// (a star's name, designation and type, an observer's code, a comparison
// star...), as its UTF-8 bytes, shared by every row that holds it. Reading an
// element gives a full Observation record, made on the spot.
class ObservationList
{
public:
    // The texts of a row, in this order (push_back with UTF-8 texts).
    enum Text
    {
        TEXT_OBSERVER,
        TEXT_COLOUR,
        TEXT_CHART,
        TEXT_COMPARISON,
        TEXT_CHECK,
        TEXT_COMPARISON_MAGNITUDE,
        TEXT_CHECK_MAGNITUDE,
        TEXT_AIRMASS,
        TEXT_VISUAL_FLAGS,
        TEXT_REMARKS,
        TEXT_OWN_COUNT,  // the texts of the row itself; the star's follow
        TEXT_HARVARD = TEXT_OWN_COUNT,
        TEXT_AUID,
        TEXT_GCVS_TYPE,
        TEXT_STAR_NAME,
        TEXT_COUNT
    };

    // Ids of a star's display fields among the list's texts (InternStar).
    struct StarTexts
    {
        uint32_t name = 0;
        uint32_t harvard = 0;
        uint32_t auid = 0;
        uint32_t type = 0;
    };

    class const_iterator
    {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Observation;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Observation;

        const_iterator(const ObservationList* list, size_t index) : m_list(list), m_index(index) {}
        Observation operator*() const { return (*m_list)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const ObservationList* m_list;
        size_t m_index;
    };

    ObservationList();
    // An empty list of the interval [from, to).
    ObservationList(double from, double to);
    // The observations of [from, to), put in id order.
    ObservationList(double from, double to, const std::vector<Observation>& items);

    double From() const { return m_from; }
    double To() const { return m_to; }

    size_t size() const { return m_rows.size(); }
    bool empty() const { return m_rows.empty(); }
    // The record of a row, made from the list's compact form.
    Observation operator[](size_t i) const;
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_rows.size()); }
    void reserve(size_t rows) { m_rows.reserve(rows); }

    // Appends without sorting: the caller keeps the order its sort key claims.
    void push_back(const Observation& observation);
    // As push_back, with the record's numbers, its texts as UTF-8 bytes in the
    // order of Text, and the display fields of a star already in the list's
    // texts; the record's own texts are not read.
    void push_back(const Observation& numbers, const std::string_view (&texts)[TEXT_OWN_COUNT],
                   const StarTexts& star);
    // A star's display fields as UTF-8 bytes.
    StarTexts InternStar(std::string_view name, std::string_view harvard, std::string_view auid,
                         std::string_view type);
    // Puts rows appended in any order into the order of a new list (by id),
    // and gives back the room kept for more rows.
    void OrderById();

    // A row as the list keeps it: its numbers, and ids of its texts.
    struct Row
    {
        int id;
        int status;
        int type;
        int star;
        int jdPrecision;
        int magnitudePrecision;
        int scope;
        int imager;
        int group;
        double jd;
        double magnitude;
        double magnitudeError;
        uint32_t text[TEXT_COUNT];
        bool transformed;
        bool differential;
        bool fainter;
        bool uncertain;
    };

    // Parts of a row that need no record, for readers of every row (the CSV
    // export): its numbers, and a text as its UTF-8 bytes.
    const Row& RowAt(size_t i) const { return m_rows[i]; }
    std::string_view TextAt(size_t i, Text text) const;
    int IdAt(size_t i) const { return m_rows[i].id; }
    double JdAt(size_t i) const { return m_rows[i].jd; }
    wxString StarNameAt(size_t i) const;

    // The index of the observation with that id, or -1.
    int IndexOfId(int id) const;

    int SortKey() const { return m_sortKey; }
    int SortDirection() const { return m_direction; }
    // Puts the list in the order of `key` (SORT_BY_ID, SORT_BY_HARVARD,
    // SORT_BY_NAME, SORT_BY_JD or SORT_BY_MAGNITUDE), ascending for direction +1 and descending
    // for -1 (any other direction counts as +1). Other keys, and the order the
    // list already has, change nothing. Ties keep their order.
    void Sort(int key, int direction = 1);

private:
    class TextPool;

    static Row MakeRow(const Observation& o);
    wxString TextOf(const Row& row, Text text) const;

    std::vector<Row> m_rows;
    std::shared_ptr<TextPool> m_texts;
    double m_from = 0;
    double m_to = 0;
    int m_sortKey = SORT_BY_ID;
    int m_direction = 1;
};
