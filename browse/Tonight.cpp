// What to observe tonight.
#include "browse/Tonight.h"

#include "app/ConfigKeys.h"
#include "app/VConfig.h"
#include "astro/wxAstroTime.h"
#include "browse/PhaseFold.h"
#include "db/VStarDb.h"

#include <wx/intl.h>
#include <wx/tokenzr.h>

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

// The position in this table is what TonightChoices saves as the type group, so reordering the
// rows changes the meaning of a stored choice. wxTRANSLATE only marks the names for the catalogue;
// they must still be translated when shown.
const TonightTypeGroup TonightTypeGroups[6] = {
    {wxTRANSLATE("All types"), ""},
    {wxTRANSLATE("Long-period and semiregular (M, SR, L)"), "M|SR|L"},
    {wxTRANSLATE("Eclipsing (E)"), "E"},
    {wxTRANSLATE("Cataclysmic (UG, N, NL, ZAND)"), "UG|N|ZAND"},
    {wxTRANSLATE("Eruptive (RCB, IN, FU, GCAS)"), "RCB|IN|FU|GCAS|UV|BE"},
    {wxTRANSLATE("Cepheids and RR Lyrae (DCEP, CEP, CW, RR)"), "DCEP|CEP|CW|RR|ACEP|BLBOO"},
};

// Types match by their beginning, with case respected: "SRA" belongs to "SR", and "NL" needs no
// prefix of its own because "N" covers it. A group number outside the table, as a stored setting
// might hold, matches nothing instead of reading past the end.
bool InTypeGroup(const wxString& type, int group)
{
    if (group < 0 || group >= static_cast<int>(std::size(TonightTypeGroups)))
        return false;
    const wxString prefixes = TonightTypeGroups[group].prefixes;
    // A group without prefixes takes every star, even one whose type is empty.
    if (prefixes.empty())
        return true;
    wxStringTokenizer tokens(prefixes, "|");
    while (tokens.HasMoreTokens())
    {
        if (type.StartsWith(tokens.GetNextToken()))
            return true;
    }
    return false;
}

TonightChoices TonightChoices::Loaded()
{
    VConfig& config = VConfig::Get();
    TonightChoices c;
    c.set = static_cast<TonightSet>(config.Read(cfg::TonightSetChoice));
    c.typeGroup = static_cast<int>(config.Read(cfg::TonightTypeGroup));
    c.brightest = config.Read(cfg::TonightBrightest);
    // Zero stands for nautical and any other number for astronomical; Save writes 0 or 1 to match.
    c.darkLimit = config.Read(cfg::TonightDarkLimit) == 0 ? DarkLimit::Nautical : DarkLimit::Astronomical;
    c.minAltitude = std::clamp(config.Read(cfg::TonightMinAltitude), 0.0, 89.0);
    c.scope = config.Read(cfg::TonightScope);
    return c;
}

void TonightChoices::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::TonightSetChoice, static_cast<long>(set));
    config.Write(cfg::TonightTypeGroup, static_cast<long>(typeGroup));
    config.Write(cfg::TonightBrightest, brightest);
    config.Write(cfg::TonightDarkLimit, darkLimit == DarkLimit::Nautical ? 0L : 1L);
    config.Write(cfg::TonightMinAltitude, minAltitude);
    config.Write(cfg::TonightScope, scope);
}

// Works out a row for each star, gathers the minima of eclipsing stars, and sorts both lists at
// the end. The rows and minima carry the element pointers of `stars` on without owning them, so
// the elements must outlive the plan.
TonightPlan PlanTonight(const Station& station, const Interval& night, const TonightChoices& choices,
                        const std::vector<TonightStar>& stars,
                        const std::unordered_map<int, LastEstimate>& lastEstimates, double reach,
                        const std::function<bool(double)>& progress)
{
    TonightPlan plan;
    plan.night = night;
    plan.dark = DarkInterval(station, night, DarkLimitAltitude(choices.darkLimit));
    // Windows and minima are both sought in the dark part, not in the whole night.
    const DarkNight dark(station, plan.dark);
    // On a night without darkness the middle of the night serves as the moment from which days are
    // counted.
    const double tonight = plan.dark.Empty() ? night.Middle() : plan.dark.Middle();
    plan.rows.reserve(stars.size());
    for (size_t i = 0; i < stars.size(); ++i)
    {
        // Progress is reported at stars 0, 4096, 8192 and so on, to keep the calls few. When the
        // callback returns false only the loop ends: the rows found so far are still sorted and
        // returned.
        if (progress && i % 4096 == 0 && !progress(static_cast<double>(i) / stars.size()))
            break;
        const TonightStar& star = stars[i];
        TonightRow row;
        row.star = star;
        const StarElements* e = star.elements;
        if (e && e->hasPosition)
        {
            row.sky = dark.Window(e->position, choices.minAltitude);
            row.observable = !row.sky.window.Empty();
        }
        // A whole group of types lists only what can be seen tonight.
        if (choices.set == TonightSet::TypeGroup && !row.observable)
            continue;
        const auto last = lastEstimates.find(star.id);
        if (last != lastEstimates.end())
        {
            // Negative days mean "never observed" to SortTonight and TonightCellText, so an
            // estimate made later than the middle of tonight is held at 0.
            row.daysSince = std::max(0.0, std::round(tonight - last->second.jd));
            row.lastEstimate = last->second.Text();
        }
        const double faintest = e ? e->Faintest() : NAN;
        // Both magnitudes must be known for a verdict; otherwise the row's reach is left as it
        // was, and TonightCellText shows 0 as blank. With a reach of 13, a star that fades to 12.5
        // gets 1 and one that fades to 14 gets -1.
        if (!std::isnan(reach) && !std::isnan(faintest))
            row.reach = faintest <= reach ? 1 : -1;
        // A row is made observable only in the branch that has tested `e`, which is why the
        // elements are read here without another null test.
        if (row.observable && e->period > 0 && e->epoch > 0 && IsEclipsingType(star.type))
        {
            // The place is worked out once for the star and reused for each of its minima.
            const ApparentPlace place = dark.Sky().Apparent(e->position);
            for (double jd : MinimaIn(e->epoch, e->period, plan.dark, dark.HeliocentricCorrection(e->position)))
            {
                const double altitude = dark.Sky().Altitude(place, jd);
                // Being observable at some time tonight is not enough: the star may be too low at
                // the moment of the minimum itself. A short period can add several minima for one
                // star.
                if (altitude >= choices.minAltitude)
                    plan.minima.push_back({star, jd, altitude});
            }
        }
        plan.rows.push_back(std::move(row));
    }
    std::sort(plan.minima.begin(), plan.minima.end(),
              [](const TonightMinimum& a, const TonightMinimum& b) { return a.jd < b.jd; });
    // The default column is sorted in descending order.
    SortTonight(plan.rows, kTonightDefaultSort, false);
    return plan;
}

// Collects the candidates for PlanTonight. The observed and programme sets are chosen by star id
// and keep stars without elements, whose pointer is then null; a type group is chosen by type and
// brightness.
std::vector<TonightStar> TonightStars(const TonightChoices& choices, const wxString& observer)
{
    std::vector<TonightStar> stars;
    std::unordered_set<int> wanted;
    if (choices.set == TonightSet::Observed)
    {
        // Only the ids matter here; PlanTonight is given the estimates separately.
        for (const auto& [id, last] : LastEstimates(observer))
            wanted.insert(id);
    }
    else if (choices.set == TonightSet::Programme)
        wanted = ProgrammeStars(observer);
    for (const VStar& star : VStarDb::Get().GetAll("name", false))
    {
        if (choices.set == TonightSet::TypeGroup ? !InTypeGroup(star.type, choices.typeGroup)
                                                 : wanted.count(star.id) == 0)
            continue;
        const StarElements* elements = FindStarElements(star.name);
        // A type group could take in a great part of the catalogue, so it demands a known maximum.
        // Smaller magnitudes are brighter: with the limit at 9.0 a maximum of 8.5 passes and 9.4
        // does not.
        if (choices.set == TonightSet::TypeGroup &&
            !(elements && !std::isnan(elements->maximum) && elements->maximum <= choices.brightest))
            continue;
        stars.push_back({star.id, star.name, star.type, elements});
    }
    return stars;
}

void NightDate(const Station& station, double jd, int& year, int& month, int& day)
{
    // The date at the station's mean time six hours earlier: the night goes
    // on past midnight, and from six in the morning the coming one is next.
    double fraction;
    // Longitude in degrees divided by 360 is a part of a day, so 15 degrees east adds an hour. At
    // longitude 0, two in the morning on the 2nd becomes 20:00 on the 1st, and seven becomes 01:00
    // on the 2nd.
    eraJd2cal(jd + station.longitude / 360 - 0.25, 0, &year, &month, &day, &fraction);
}

const char* TonightHeadings()
{
    // The headings are marked as one string, so a translation must keep the bars and the order of
    // the parts. The caller has to translate it before splitting.
    return wxTRANSLATE("Star|Window|Altitude|Range|Type|Period|Days|Last estimate|Moon|Reach|");
}

namespace
{
// -1, 0 or 1 as a is before, with or after b in the column's ascending order.
int Compare(const TonightRow& a, const TonightRow& b, TonightColumn column)
{
    // Needs nothing but "less than", so it serves numbers and texts alike.
    auto order = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    const StarElements* ea = a.star.elements;
    const StarElements* eb = b.star.elements;
    // An unknown magnitude counts as 99, fainter than any real one, and so comes last in ascending
    // order. It also keeps NaN out of the comparisons, where it would break the consistent order
    // that sorting relies on.
    auto element = [](const StarElements* e, double StarElements::*field) {
        return e && !std::isnan(e->*field) ? e->*field : 99.0;
    };
    switch (column)
    {
        case TonightColumn::Window:
            return order(a.sky.window.from, b.sky.window.from);
        case TonightColumn::Altitude:
            return order(a.sky.altitude, b.sky.altitude);
        case TonightColumn::Range:
            return order(element(ea, &StarElements::maximum), element(eb, &StarElements::maximum));
        case TonightColumn::Type:
            return order(a.star.type, b.star.type);
        case TonightColumn::Period:
            // A star without elements ranks as period 0, the same as one whose period is given as
            // 0.
            return order(ea ? ea->period : 0, eb ? eb->period : 0);
        case TonightColumn::DaysSince:
            return order(a.daysSince, b.daysSince);
        case TonightColumn::LastEstimate:
            return order(a.lastEstimate, b.lastEstimate);
        case TonightColumn::Moon:
            return order(a.sky.moonDistance, b.sky.moonDistance);
        case TonightColumn::Reach:
            return order(a.reach, b.reach);
        case TonightColumn::Star:
            return order(a.star.name, b.star.name);
        case TonightColumn::Count:
            break;
    }
    return 0;
}
} // namespace

void SortTonight(std::vector<TonightRow>& rows, TonightColumn column, bool ascending)
{
    std::stable_sort(rows.begin(), rows.end(), [&](const TonightRow& a, const TonightRow& b) {
        // Observable stars come first in either direction, since this test does not look at
        // `ascending`.
        if (a.observable != b.observable)
            return a.observable;
        // Never observed goes after the observed, whichever way days sort.
        if (column == TonightColumn::DaysSince && (a.daysSince < 0) != (b.daysSince < 0))
            return b.daysSince < 0;
        const int c = Compare(a, b, column);
        if (c != 0)
            return ascending ? c < 0 : c > 0;
        // Ties go by name, ascending even when the column is descending; rows of the same name
        // keep their earlier order.
        return a.star.name < b.star.name;
    });
}

// Joins the maximum with the minimum or, when the minimum is unknown, with the amplitude in
// brackets.
wxString RangeText(const StarElements& e)
{
    auto magnitude = [](double value, bool limit, const char* mark) {
        // NaN is tested first, so an unknown value gives no text at all, not even the mark of a
        // limit.
        return std::isnan(value) ? wxString() : (limit ? wxString(mark) : wxString()) + FormatDecimal(value, 2).Trim();
    };
    wxString text = magnitude(e.maximum, e.maximumIsLimit, ">");
    if (!std::isnan(e.minimum))
        text << " - " << magnitude(e.minimum, e.minimumIsLimit, "<");
    else if (!std::isnan(e.amplitude))
        text << " (" << FormatDecimal(e.amplitude, 2) << ")";
    // The band is added only after some magnitude, never on its own.
    if (!text.empty() && !e.band.empty())
        text << " " << e.band;
    return text;
}

wxString ClockText(double jd, bool local)
{
    wxAstroTime time;
    time.SetJD(jd);
    return time.Format(wxAstroTime::FORMAT_HM | (local ? wxAstroTime::FORMAT_LOCAL : 0));
}

wxString TonightCellText(const TonightRow& row, TonightColumn column, bool local)
{
    const StarElements* e = row.star.elements;
    switch (column)
    {
        case TonightColumn::Star:
            return row.star.name;
        case TonightColumn::Window:
            // Tells the two reasons for an empty window apart: the star has a position but no
            // window tonight, or its position is unknown.
            if (!row.observable)
                return e && e->hasPosition ? _("not up") : _("no position");
            return ClockText(row.sky.window.from, local) + " - " + ClockText(row.sky.window.to, local);
        case TonightColumn::Altitude:
            return row.observable ? FormatDecimal(row.sky.altitude, 0) : wxString();
        case TonightColumn::Range:
            return e ? RangeText(*e) : wxString();
        case TonightColumn::Type:
            return row.star.type;
        case TonightColumn::Period:
            // Periods under 10 days get four decimals, because a small difference matters more
            // there; longer ones get one.
            return e && e->period > 0 ? FormatDecimal(e->period, e->period < 10 ? 4 : 1) : wxString();
        case TonightColumn::DaysSince:
            // Zero days is a real answer and is shown; only a negative count is left blank.
            return row.daysSince < 0 ? wxString() : wxString::Format("%.0f", row.daysSince);
        case TonightColumn::LastEstimate:
            return row.lastEstimate;
        case TonightColumn::Moon:
            if (!row.observable)
                return wxString();
            // The illuminated part is a fraction, so 0.37 is shown as 37%. The degree sign is
            // decoded from UTF-8 explicitly, so it does not depend on the locale.
            return wxString::Format("%s%s %s%%", FormatDecimal(row.sky.moonDistance, 0), wxString::FromUTF8("\xC2\xB0"),
                                    FormatDecimal(row.sky.moonIlluminated * 100, 0));
        case TonightColumn::Reach:
            // Zero means that the reach could not be judged, and the cell stays blank instead of
            // saying "no".
            return row.reach == 0 ? wxString() : (row.reach > 0 ? _("yes") : _("no"));
        case TonightColumn::Count:
            break;
    }
    return wxString();
}
