// Counts of an observation list: totals, inner sanctums, limits, stars and instruments.
#include "browse/ObservationStatistics.h"

#include "app/VConfig.h"
#include "browse/InstrumentNames.h"
#include "catalog/ScopeParameters.h"
#include "db/VScopeDb.h"

#include <set>
#include <vector>

namespace
{
// Indexed by the instrument type; the list stops at type 10.
const char* const HungarianTypes = "|B|L|T||SC|MC|CCD|T||DSLR|";
// The empty slots hold the places of types without an abbreviation, so that the ones after them
// stay at their own index.
const char* const EnglishTypes = "|B|refr.|refl.||SC|MC|CCD||refl.|DSLR|";

// The limit for a fainter-than observation is stricter: at 13.9 an estimate counts, but "fainter
// than 13.9" does not.
bool IsInnerSanctum(const Observation& o)
{
    return o.magnitude >= (o.fainter ? 14.0 : 13.8);
}

// The instrument key of an observation: the scope's name, and for photometry
// with an imager "|" and the imager's name; empty without a scope.
wxString InstrumentKey(const Observation& o, InstrumentNames& names)
{
    const wxString& scope = names.Of(o.scope);
    if (scope.empty() || scope == VScope::NakedEyeName())
        return wxEmptyString;
    // The same scope with and without an imager gives two keys, and so two entries in the
    // instrument list. An imager whose name is empty falls back to the scope alone.
    if (o.type == OBS_CCD && o.imager >= 0 && !names.Of(o.imager).empty())
        return scope + "|" + names.Of(o.imager);
    return scope;
}

// Takes the key of InstrumentKey apart again at "|" and looks both parts up by name. An unknown
// scope, or a parameter without the separator of its type, gives an empty text, which
// ComputeStatistics leaves out.
wxString InstrumentText(const wxString& key, bool hungarian)
{
    const wxString imagerName = key.AfterFirst('|');
    const VScope scope = VScopeDb::Get().FindByName(key.BeforeFirst('|'));
    if (scope.id < 0)
        return wxEmptyString;
    const wxString separator = ParameterSeparator(scope.type);
    if (!scope.parameter.Contains(separator))
        return wxEmptyString;
    // The number is taken as millimetres and rounded in whole-number arithmetic: 200 gives (200 +
    // 5) / 10 = 20 centimetres for Hungarian, and (2000 + 127) / 254 = 8 inches otherwise.
    const int value = LeadingInteger(scope.parameter.BeforeFirst(separator[0]));
    wxString text;
    if (scope.type == SCOPE_BINOCULARS)
        text = scope.parameter;
    else if (hungarian)
        text = wxString::Format("%d", (value + 5) / 10);
    else
        text = wxString::Format("%d\" ", (value * 10 + 127) / 254);
    text += ScopeTypeAbbreviation(scope.type, hungarian);
    if (!imagerName.empty())
    {
        const VScope imager = VScopeDb::Get().FindByName(imagerName);
        // An imager that is not found leaves the text of the scope as it stands.
        if (imager.id >= 0)
            text << " + " << (imager.product.empty() ? imager.name : imager.product);
    }
    return text;
}
}  // namespace

wxString ScopeTypeAbbreviation(int type, bool hungarian)
{
    // Ritchey-Chretien telescopes came after the list was made.
    if (type == SCOPE_RC)
        return "RC";
    // The bounds test comes before the lookup, so a negative type or one past the end of the list
    // gives an empty text.
    const wxArrayString names = SplitList(hungarian ? HungarianTypes : EnglishTypes);
    return type >= 0 && static_cast<size_t>(type) < names.size() ? names[type] : wxString();
}

wxArrayString ObservationStatistics::Texts() const
{
    wxArrayString texts;
    for (const int count : {total, innerSanctums, fainter, stars})
        texts.Add(wxString::Format("%d", count));
    texts.Add(instruments);
    return texts;
}

ObservationStatistics ComputeStatistics(const ObservationList& list, bool hungarian, int type)
{
    ObservationStatistics statistics;
    std::set<wxString> starNames;
    std::set<wxString> seenKeys;
    std::vector<wxString> keys;  // in order of first appearance
    InstrumentNames names;
    for (const Observation& o : list)
    {
        if (type != -1 && o.type != type)
            continue;
        ++statistics.total;
        if (o.fainter)
            ++statistics.fainter;
        if (IsInnerSanctum(o))
            ++statistics.innerSanctums;
        starNames.insert(o.starName);
        const wxString key = InstrumentKey(o, names);
        // The set only detects repeats, while the vector keeps the order, which the sorted set
        // would lose. Repeats are judged by key and not by text, so two scopes of different names
        // but equal aperture and type both appear.
        if (!key.empty() && seenKeys.insert(key).second)
            keys.push_back(key);
    }
    statistics.stars = static_cast<int>(starNames.size());
    for (const wxString& key : keys)
    {
        const wxString text = InstrumentText(key, hungarian);
        if (text.empty())
            continue;
        if (!statistics.instruments.empty())
            statistics.instruments << ", ";
        statistics.instruments << text;
    }
    // This covers a list without instruments as well as one where no key gave a text.
    if (statistics.instruments.empty())
        statistics.instruments = VScope::NakedEyeName();
    return statistics;
}
