// Counts of an observation list.
#include "browse/ObservationStatistics.h"

#include "db/ObservationList.h"
#include "db/VScopeDb.h"

#include <set>
#include <unordered_map>
#include <vector>

namespace
{
// Abbreviations of the instrument types, by type code.
const char* const HungarianTypes[] = {"", "B", "L", "T", "", "SC", "MC", "CCD", "T", "", "DSLR", "RC"};
const char* const EnglishTypes[] = {"", "B", "refr.", "refl.", "", "SC", "MC", "CCD", "", "refl.", "DSLR", "RC"};
constexpr int TypeCount = sizeof(EnglishTypes) / sizeof(EnglishTypes[0]);

const char* TypeAbbreviation(int type, bool hungarian)
{
    if (type < 0 || type >= TypeCount)
        return "";
    return hungarian ? HungarianTypes[type] : EnglishTypes[type];
}

bool IsInner(const Observation& o)
{
    return o.magnitude >= (o.fainter ? 14.0 : 13.8);
}

// Instrument names by id, each looked up once.
class InstrumentNames
{
public:
    // Empty for a missing instrument.
    const wxString& Name(int id)
    {
        auto found = m_names.find(id);
        if (found == m_names.end())
        {
            const VScope scope = VScopeDb::Get().GetById(id);
            found = m_names.emplace(id, scope.id == -1 ? wxString() : scope.name).first;
        }
        return found->second;
    }

private:
    std::unordered_map<int, wxString> m_names;
};
}  // namespace

wxString ObservationStatistics::operator[](int i) const
{
    switch (i)
    {
    case 0:
        return total;
    case 1:
        return inner;
    case 2:
        return fainter;
    case 3:
        return stars;
    case 4:
        return instruments;
    default:
        return wxEmptyString;
    }
}

wxString InstrumentText(int scopeType, const wxString& parameter, bool hungarian)
{
    const wxString separator = scopeType == SCOPE_BINOCULARS ? "x" : "/";
    const int at = parameter.Find(separator);
    if (at == wxNOT_FOUND)
        return wxEmptyString;
    long size = 0;
    parameter.Left(at).Trim(false).ToLong(&size);
    wxString text;
    if (scopeType == SCOPE_BINOCULARS)
        text = parameter;
    else if (hungarian)
        text = wxString::Format("%d", static_cast<int>((size + 5) / 10));
    else
        text = wxString::Format("%d\" ", static_cast<int>((size * 10 + 127) / 254));
    return text + TypeAbbreviation(scopeType, hungarian);
}

ObservationStatistics ComputeStatistics(const ObservationList& list, bool hungarian, int type)
{
    int total = 0;
    int fainter = 0;
    int inner = 0;
    std::set<wxString> seenStars;
    std::set<wxString> seenKeys;
    std::vector<wxString> keys;
    InstrumentNames names;
    for (const Observation& o : list)
    {
        if (type != -1 && o.type != type)
            continue;
        ++total;
        if (o.fainter)
            ++fainter;
        if (IsInner(o))
            ++inner;
        seenStars.insert(o.starName);
        const wxString& scope = names.Name(o.scope);
        if (scope.empty() || scope == VScope::NakedEyeName())
            continue;
        wxString key = scope;
        if (o.type == OBS_CCD && o.imager != -1)
            key += "|" + names.Name(o.imager);
        if (seenKeys.insert(key).second)
            keys.push_back(key);
    }

    wxString instruments;
    for (const wxString& key : keys)
    {
        const wxString scopeName = key.BeforeFirst('|');
        const VScope scope = VScopeDb::Get().FindByName(scopeName);
        if (scope.id == -1)
            continue;
        wxString text = InstrumentText(scope.type, scope.parameter, hungarian);
        if (text.empty())
            continue;
        if (key.Contains("|"))
        {
            const VScope imager = VScopeDb::Get().FindByName(key.AfterFirst('|'));
            if (imager.id != -1)
                text += " + " + (imager.product.empty() ? imager.name : imager.product);
        }
        if (!instruments.empty())
            instruments += ", ";
        instruments += text;
    }

    ObservationStatistics statistics;
    statistics.total = wxString::Format("%d", total);
    statistics.inner = wxString::Format("%d", inner);
    statistics.fainter = wxString::Format("%d", fainter);
    statistics.stars = wxString::Format("%d", static_cast<int>(seenStars.size()));
    statistics.instruments = instruments.empty() ? wxString(VScope::NakedEyeName()) : instruments;
    return statistics;
}
