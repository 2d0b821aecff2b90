// The compact observation list and its sorting.
#include "db/ObservationList.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{
int CompareJd(double a, double b)
{
    const double difference = a - b;
    if (difference < -0.00001)
        return -1;
    return difference > 0.00001 ? 1 : 0;
}

int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// Magnitudes as the list prints them tie when they differ by less than 0.00001.
int CompareMagnitude(double a, bool aFainter, double b, bool bFainter)
{
    if (const int byValue = CompareJd(a, b))
        return byValue;
    return Sign(static_cast<int>(aFainter) - static_cast<int>(bFainter));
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
        return CompareJd(a.jd, b.jd);
    case SORT_BY_NAME:
        if (const int byName = a.starName.Cmp(b.starName))
            return byName;
        return CompareJd(a.jd, b.jd);
    case SORT_BY_JD:
        return CompareJd(a.jd, b.jd);
    case SORT_BY_MAGNITUDE:
        if (const int byMagnitude = CompareMagnitude(a.magnitude, a.fainter, b.magnitude, b.fainter))
            return byMagnitude;
        return CompareJd(a.jd, b.jd);
    default:
        return 0;
    }
}

namespace
{
// The record's text of the UTF-8 bytes, as wxString::FromUTF8 gives it; ASCII
// (nearly every text of a log) without the general conversion.
wxString Decode(std::string_view bytes)
{
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return wxString::FromAscii(bytes.data(), bytes.size());
    return wxString::FromUTF8(bytes.data(), bytes.size());
}
}  // namespace

// Every distinct text of a list, once, as its UTF-8 bytes; id 0 is the empty
// text. Texts are found by their bytes through an open-addressed table of ids,
// so that a text costs its bytes and a few more for its start and its slot.
class ObservationList::TextPool
{
public:
    TextPool() : m_starts{0, 0} {}

    uint32_t Intern(std::string_view text)
    {
        if (text.empty())
            return 0;
        if ((Count() + 1) * 2 > m_slots.size())
            Grow();
        const size_t mask = m_slots.size() - 1;
        for (size_t at = Hash(text) & mask;; at = (at + 1) & mask)
        {
            const uint32_t id = m_slots[at];
            if (id == 0)
                return m_slots[at] = Append(text);
            if (Bytes(id) == text)
                return id;
        }
    }

    uint32_t Intern(const wxString& text)
    {
        if (text.empty())
            return 0;
        const wxScopedCharBuffer utf8 = text.utf8_str();
        return Intern(std::string_view(utf8.data(), utf8.length()));
    }

    std::string_view Bytes(uint32_t id) const
    {
        return std::string_view(m_bytes.data() + m_starts[id], m_starts[id + 1] - m_starts[id]);
    }

    // A text read again soon (a star's name, an observer's code, a chart)
    // comes from a small cache of the texts made last, which costs a shared
    // wxString's reference instead of a conversion.
    wxString operator[](uint32_t id) const
    {
        if (id == 0)
            return wxString();
        if (m_made.empty())
        {
            size_t slots = 64;
            while (slots < Count() && slots < MostMade)
                slots *= 2;
            m_made.resize(slots);
        }
        auto& [madeId, made] = m_made[id & (m_made.size() - 1)];
        if (madeId != id)
        {
            made = Decode(Bytes(id));
            madeId = id;
        }
        return made;
    }

    // Gives back the room kept for more texts.
    void Trim()
    {
        m_bytes.shrink_to_fit();
        m_starts.shrink_to_fit();
    }

    // The place of each text in the order of the texts themselves (UTF-8
    // bytes compare in the order of their characters).
    std::vector<uint32_t> Ranks() const
    {
        std::vector<uint32_t> order(Count());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return Bytes(a) < Bytes(b); });
        std::vector<uint32_t> ranks(order.size());
        for (size_t place = 0; place < order.size(); ++place)
            ranks[order[place]] = static_cast<uint32_t>(place);
        return ranks;
    }

private:
    static size_t Hash(std::string_view text) { return std::hash<std::string_view>()(text); }

    uint32_t Count() const { return static_cast<uint32_t>(m_starts.size() - 1); }

    uint32_t Append(std::string_view text)
    {
        if (m_bytes.size() + text.size() > std::numeric_limits<uint32_t>::max())
            throw std::length_error("the texts of the list exceed 4 GB");
        const uint32_t id = Count();
        m_bytes.append(text);
        m_starts.push_back(static_cast<uint32_t>(m_bytes.size()));
        return id;
    }

    void Grow()
    {
        std::vector<uint32_t> slots(std::max<size_t>(64, m_slots.size() * 2));
        const size_t mask = slots.size() - 1;
        for (uint32_t id = 1; id < Count(); ++id)
        {
            size_t at = Hash(Bytes(id)) & mask;
            while (slots[at] != 0)
                at = (at + 1) & mask;
            slots[at] = id;
        }
        m_slots.swap(slots);
    }

    static constexpr size_t MostMade = 65536;

    std::string m_bytes;
    std::vector<uint32_t> m_starts;  // of each text, and the end of the last
    std::vector<uint32_t> m_slots;   // ids by hash, 0 for a free slot
    mutable std::vector<std::pair<uint32_t, wxString>> m_made;  // by id modulo its size; id 0: none
};

ObservationList::ObservationList() : m_texts(std::make_shared<TextPool>()) {}

ObservationList::ObservationList(double from, double to)
    : m_texts(std::make_shared<TextPool>()), m_from(from), m_to(to)
{
}

ObservationList::ObservationList(double from, double to, const std::vector<Observation>& items)
    : ObservationList(from, to)
{
    m_rows.reserve(items.size());
    for (const Observation& o : items)
        push_back(o);
    OrderById();
}

void ObservationList::OrderById()
{
    const auto byId = [](const Row& a, const Row& b) { return a.id < b.id; };
    // Rows usually arrive in id order already.
    if (!std::is_sorted(m_rows.begin(), m_rows.end(), byId))
        std::stable_sort(m_rows.begin(), m_rows.end(), byId);
    m_rows.shrink_to_fit();
    m_texts->Trim();
    m_sortKey = SORT_BY_ID;
    m_direction = 1;
}

ObservationList::StarTexts ObservationList::InternStar(std::string_view name, std::string_view harvard,
                                                       std::string_view auid, std::string_view type)
{
    return {m_texts->Intern(name), m_texts->Intern(harvard), m_texts->Intern(auid), m_texts->Intern(type)};
}

ObservationList::Row ObservationList::MakeRow(const Observation& o)
{
    Row row{};
    row.id = o.id;
    row.status = o.status;
    row.type = o.type;
    row.star = o.star;
    row.jdPrecision = o.jdPrecision;
    row.magnitudePrecision = o.magnitudePrecision;
    row.scope = o.scope;
    row.imager = o.imager;
    row.group = o.group;
    row.jd = o.jd;
    row.magnitude = o.magnitude;
    row.magnitudeError = o.magnitudeError;
    row.transformed = o.transformed;
    row.differential = o.differential;
    row.fainter = o.fainter;
    row.uncertain = o.uncertain;
    return row;
}

void ObservationList::push_back(const Observation& o)
{
    TextPool& texts = *m_texts;
    Row& row = m_rows.emplace_back(MakeRow(o));
    const wxString* const own[TEXT_OWN_COUNT] = {&o.observer,   &o.colour,      &o.chart,
                                                 &o.comparison, &o.check,       &o.comparisonMagnitude,
                                                 &o.checkMagnitude, &o.airmass, &o.visualFlags,
                                                 &o.remarks};
    for (int text = 0; text < TEXT_OWN_COUNT; ++text)
        row.text[text] = texts.Intern(*own[text]);
    row.text[TEXT_STAR_NAME] = texts.Intern(o.starName);
    row.text[TEXT_HARVARD] = texts.Intern(o.harvard);
    row.text[TEXT_AUID] = texts.Intern(o.auid);
    row.text[TEXT_GCVS_TYPE] = texts.Intern(o.gcvsType);
}

void ObservationList::push_back(const Observation& numbers, const std::string_view (&texts)[TEXT_OWN_COUNT],
                                const StarTexts& star)
{
    Row& row = m_rows.emplace_back(MakeRow(numbers));
    for (int text = 0; text < TEXT_OWN_COUNT; ++text)
        row.text[text] = m_texts->Intern(texts[text]);
    row.text[TEXT_STAR_NAME] = star.name;
    row.text[TEXT_HARVARD] = star.harvard;
    row.text[TEXT_AUID] = star.auid;
    row.text[TEXT_GCVS_TYPE] = star.type;
}

wxString ObservationList::TextOf(const Row& row, Text text) const
{
    return (*m_texts)[row.text[text]];
}

std::string_view ObservationList::TextAt(size_t i, Text text) const
{
    return m_texts->Bytes(m_rows[i].text[text]);
}

wxString ObservationList::StarNameAt(size_t i) const
{
    return TextOf(m_rows[i], TEXT_STAR_NAME);
}

Observation ObservationList::operator[](size_t i) const
{
    const Row& row = m_rows[i];
    Observation o;
    o.id = row.id;
    o.observer = TextOf(row, TEXT_OBSERVER);
    o.status = row.status;
    o.type = row.type;
    o.star = row.star;
    o.jd = row.jd;
    o.jdPrecision = row.jdPrecision;
    o.magnitude = row.magnitude;
    o.magnitudePrecision = row.magnitudePrecision;
    o.magnitudeError = row.magnitudeError;
    o.colour = TextOf(row, TEXT_COLOUR);
    o.transformed = row.transformed;
    o.differential = row.differential;
    o.scope = row.scope;
    o.imager = row.imager;
    o.chart = TextOf(row, TEXT_CHART);
    o.comparison = TextOf(row, TEXT_COMPARISON);
    o.check = TextOf(row, TEXT_CHECK);
    o.comparisonMagnitude = TextOf(row, TEXT_COMPARISON_MAGNITUDE);
    o.checkMagnitude = TextOf(row, TEXT_CHECK_MAGNITUDE);
    o.airmass = TextOf(row, TEXT_AIRMASS);
    o.group = row.group;
    o.visualFlags = TextOf(row, TEXT_VISUAL_FLAGS);
    o.remarks = TextOf(row, TEXT_REMARKS);
    o.harvard = TextOf(row, TEXT_HARVARD);
    o.auid = TextOf(row, TEXT_AUID);
    o.gcvsType = TextOf(row, TEXT_GCVS_TYPE);
    o.fainter = row.fainter;
    o.uncertain = row.uncertain;
    o.starName = TextOf(row, TEXT_STAR_NAME);
    return o;
}

int ObservationList::IndexOfId(int id) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [id](const Row& row) { return row.id == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

void ObservationList::Sort(int key, int direction)
{
    if (key != SORT_BY_ID && key != SORT_BY_HARVARD && key != SORT_BY_NAME && key != SORT_BY_JD &&
        key != SORT_BY_MAGNITUDE)
        return;
    if (direction != -1)
        direction = 1;
    if (key == m_sortKey && direction == m_direction)
        return;
    // Each key sorts with a comparison of its own, without a choice per pair.
    // The sort moves the rows' numbers, not the rows, which then move once.
    std::vector<uint32_t> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0u);
    const auto sort = [&](auto compare) {
        if (direction == 1)
            std::stable_sort(order.begin(), order.end(),
                             [&](uint32_t a, uint32_t b) { return compare(m_rows[a], m_rows[b]) < 0; });
        else
            std::stable_sort(order.begin(), order.end(),
                             [&](uint32_t a, uint32_t b) { return compare(m_rows[b], m_rows[a]) < 0; });
    };
    if (key == SORT_BY_ID)
        sort([](const Row& a, const Row& b) { return Sign(a.id - b.id); });
    else if (key == SORT_BY_JD)
        sort([](const Row& a, const Row& b) { return CompareJd(a.jd, b.jd); });
    else if (key == SORT_BY_MAGNITUDE)
        sort([](const Row& a, const Row& b) {
            if (const int byMagnitude = CompareMagnitude(a.magnitude, a.fainter, b.magnitude, b.fainter))
                return byMagnitude;
            return CompareJd(a.jd, b.jd);
        });
    else
    {
        // Texts compare through their rank among the list's texts: one
        // comparison of strings per distinct text instead of two per pair of rows.
        const std::vector<uint32_t> ranks = m_texts->Ranks();
        const auto byRank = [&](uint32_t ra, uint32_t rb, const Row& a, const Row& b) {
            if (ra != rb)
                return ra < rb ? -1 : 1;
            return CompareJd(a.jd, b.jd);
        };
        if (key == SORT_BY_NAME)
            sort([&](const Row& a, const Row& b) {
                return byRank(ranks[a.text[TEXT_STAR_NAME]], ranks[b.text[TEXT_STAR_NAME]], a, b);
            });
        else
        {
            const auto designation = [&](const Row& row) {
                return ranks[row.text[row.text[TEXT_HARVARD] != 0 ? TEXT_HARVARD : TEXT_AUID]];
            };
            sort([&](const Row& a, const Row& b) { return byRank(designation(a), designation(b), a, b); });
        }
    }
    // Each cycle of the permutation in turn: the row at `at` becomes the one at order[at].
    for (size_t start = 0; start < order.size(); ++start)
    {
        if (order[start] == start)
            continue;
        const Row held = m_rows[start];
        size_t at = start;
        while (order[at] != start)
        {
            const size_t from = order[at];
            m_rows[at] = m_rows[from];
            order[at] = static_cast<uint32_t>(at);
            at = from;
        }
        m_rows[at] = held;
        order[at] = static_cast<uint32_t>(at);
    }
    m_sortKey = key;
    m_direction = direction;
}

