// The compact observation list and its sorting.
#include "db/ObservationList.h"

#include <wx/hashmap.h>

#include <algorithm>
#include <numeric>
#include <unordered_map>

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

// Every distinct text of a list, once; id 0 is the empty text.
class ObservationList::TextPool
{
public:
    TextPool() { m_texts.emplace_back(); }

    uint32_t Intern(const wxString& text)
    {
        if (text.empty())
            return 0;
        const auto found = m_index.find(text);
        if (found != m_index.end())
            return found->second;
        const auto id = static_cast<uint32_t>(m_texts.size());
        m_texts.push_back(text);
        m_index.emplace(text, id);
        return id;
    }

    const wxString& operator[](uint32_t id) const { return m_texts[id]; }

    // The place of each text in the order of the texts themselves.
    std::vector<uint32_t> Ranks() const
    {
        std::vector<uint32_t> order(m_texts.size());
        std::iota(order.begin(), order.end(), 0u);
        std::sort(order.begin(), order.end(), [this](uint32_t a, uint32_t b) { return m_texts[a].Cmp(m_texts[b]) < 0; });
        std::vector<uint32_t> ranks(m_texts.size());
        for (size_t place = 0; place < order.size(); ++place)
            ranks[order[place]] = static_cast<uint32_t>(place);
        return ranks;
    }

private:
    std::vector<wxString> m_texts;
    std::unordered_map<wxString, uint32_t, wxStringHash, wxStringEqual> m_index;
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
    m_sortKey = SORT_BY_ID;
    m_direction = 1;
}

ObservationList::StarTexts ObservationList::InternStar(const wxString& name, const wxString& harvard,
                                                       const wxString& auid, const wxString& type)
{
    return {m_texts->Intern(name), m_texts->Intern(harvard), m_texts->Intern(auid), m_texts->Intern(type)};
}

ObservationList::Row ObservationList::MakeRow(const Observation& o) const
{
    TextPool& texts = *m_texts;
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
    row.text[TEXT_OBSERVER] = texts.Intern(o.observer);
    row.text[TEXT_COLOUR] = texts.Intern(o.colour);
    row.text[TEXT_CHART] = texts.Intern(o.chart);
    row.text[TEXT_COMPARISON] = texts.Intern(o.comparison);
    row.text[TEXT_CHECK] = texts.Intern(o.check);
    row.text[TEXT_COMPARISON_MAGNITUDE] = texts.Intern(o.comparisonMagnitude);
    row.text[TEXT_CHECK_MAGNITUDE] = texts.Intern(o.checkMagnitude);
    row.text[TEXT_AIRMASS] = texts.Intern(o.airmass);
    row.text[TEXT_VISUAL_FLAGS] = texts.Intern(o.visualFlags);
    row.text[TEXT_REMARKS] = texts.Intern(o.remarks);
    return row;
}

void ObservationList::push_back(const Observation& observation)
{
    push_back(observation, InternStar(observation.starName, observation.harvard, observation.auid,
                                      observation.gcvsType));
}

void ObservationList::push_back(const Observation& observation, const StarTexts& star)
{
    Row& row = m_rows.emplace_back(MakeRow(observation));
    row.text[TEXT_STAR_NAME] = star.name;
    row.text[TEXT_HARVARD] = star.harvard;
    row.text[TEXT_AUID] = star.auid;
    row.text[TEXT_GCVS_TYPE] = star.type;
}

const wxString& ObservationList::TextOf(const Row& row, Text text) const
{
    return (*m_texts)[row.text[text]];
}

const wxString& ObservationList::StarNameAt(size_t i) const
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
    // Texts compare through their rank among the list's texts: one comparison
    // of strings per distinct text instead of two per pair of rows.
    const std::vector<uint32_t> ranks = key == SORT_BY_HARVARD || key == SORT_BY_NAME ? m_texts->Ranks()
                                                                                      : std::vector<uint32_t>();
    const auto nameRank = [&](const Row& row) -> uint32_t {
        if (key == SORT_BY_NAME)
            return ranks[row.text[TEXT_STAR_NAME]];
        return ranks[row.text[row.text[TEXT_HARVARD] != 0 ? TEXT_HARVARD : TEXT_AUID]];
    };
    const auto compare = [&](const Row& a, const Row& b) {
        switch (key)
        {
        case SORT_BY_ID:
            return Sign(a.id - b.id);
        case SORT_BY_JD:
            return CompareJd(a.jd, b.jd);
        case SORT_BY_MAGNITUDE:
            if (const int byMagnitude = CompareMagnitude(a.magnitude, a.fainter, b.magnitude, b.fainter))
                return byMagnitude;
            return CompareJd(a.jd, b.jd);
        default:
        {
            const uint32_t ra = nameRank(a);
            const uint32_t rb = nameRank(b);
            if (ra != rb)
                return ra < rb ? -1 : 1;
            return CompareJd(a.jd, b.jd);
        }
        }
    };
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const Row& a, const Row& b) { return direction * compare(a, b) < 0; });
    m_sortKey = key;
    m_direction = direction;
}

