// What to observe tonight: the stars of a chosen set with their windows in
// the dark, their ranges, the observer's last estimates, the Moon and the
// reach of an instrument; and the minima of the eclipsing stars among them.
#pragma once

#include "astro/NightPlan.h"
#include "db/ObserverStars.h"
#include "db/StarElements.h"

#include <functional>
#include <vector>

// Which stars the list holds.
enum class TonightSet
{
    Observed,   // the stars the observer has observed
    Programme,  // the stars on the observer's programme
    TypeGroup   // every star of a group of types, down to a brightness
};

// The groups of GCVS types offered, by the first letters of the type.
struct TonightTypeGroup
{
    const char* name;      // untranslated
    const char* prefixes;  // "|"-separated beginnings of the types; empty for every type
};
extern const TonightTypeGroup TonightTypeGroups[6];
bool InTypeGroup(const wxString& type, int group);

// The dialog's choices, remembered between showings.
struct TonightChoices
{
    TonightSet set = TonightSet::Observed;
    int typeGroup = 0;
    double brightest = 9;      // the type group's stars whose maximum is at least this bright
    DarkLimit darkLimit = DarkLimit::Astronomical;
    double minAltitude = 20;   // degrees
    wxString scope;            // the instrument whose reach is shown; empty for none

    static TonightChoices Loaded();
    void Save() const;
};

// One star to plan for.
struct TonightStar
{
    int id = -1;
    wxString name;
    wxString type;
    const StarElements* elements = nullptr;  // null: no position, so no window
};

struct TonightRow
{
    TonightStar star;
    StarWindow sky;
    bool observable = false;    // a window tonight
    double daysSince = -1;      // from the last estimate to the middle of the dark, whole; -1 for none
    wxString lastEstimate;
    int reach = 0;              // 1 the faint end within the instrument's reach, -1 beyond, 0 unknown
};

struct TonightMinimum
{
    TonightStar star;
    double jd = 0;
    double altitude = 0;
};

struct TonightPlan
{
    Interval night;
    Interval dark;
    std::vector<TonightRow> rows;
    std::vector<TonightMinimum> minima;  // in time order
};

// The plan for the stars. `reach` is the instrument's faintest magnitude
// (NaN for none); `progress` hears the share done (0 to 1) now and then
// and may return false to stop early. Rows come sorted as SortTonight's default.
TonightPlan PlanTonight(const Station& station, const Interval& night, const TonightChoices& choices,
                        const std::vector<TonightStar>& stars,
                        const std::unordered_map<int, LastEstimate>& lastEstimates, double reach,
                        const std::function<bool(double)>& progress = {});

// The stars of the chosen set from the catalogue, with their elements; a
// type group keeps only stars whose catalogued maximum reaches `brightest`.
std::vector<TonightStar> TonightStars(const TonightChoices& choices, const wxString& observer = wxEmptyString);

// The coming night at the moment `jd`: the night going on until six in the
// morning (the station's mean time), then the evening's.
void NightDate(const Station& station, double jd, int& year, int& month, int& day);

// The columns of the list, in their order.
enum class TonightColumn
{
    Star,
    Window,
    Altitude,
    Range,
    Type,
    Period,
    DaysSince,
    LastEstimate,
    Moon,
    Reach,
    Count
};
// "Star|Window|...|": the untranslated headings.
const char* TonightHeadings();

// Sorts by the column; the stars observable tonight always come first. The
// default order is DaysSince descending: the longest unobserved first, the
// never observed after them by name.
void SortTonight(std::vector<TonightRow>& rows, TonightColumn column, bool ascending);
inline constexpr TonightColumn kTonightDefaultSort = TonightColumn::DaysSince;

// The text of a cell; times in local civil time when `local`, else UT.
wxString TonightCellText(const TonightRow& row, TonightColumn column, bool local);
// "3.9 - 10.5 V": the catalogued range.
wxString RangeText(const StarElements& elements);
// "22:41": a moment as hours and minutes.
wxString ClockText(double jd, bool local);
