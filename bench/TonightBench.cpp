// Tonight's list over the whole catalogue beside a bare loop of ERFA calls.
#include "bench/TonightBench.h"

#include "browse/Tonight.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <fstream>
#include <string>
#include <unordered_map>

namespace
{
// Degrees, with longitude positive to the east as ERFA counts it; BareWindows converts them to
// radians.
const Station kBudapest{19.0, 47.5, 0};
// Both sides use this one limit: the bare loop directly, Tessel through its choices.
const double kMinAltitude = 20;

// The longest stay of one star above the limit: its ends as JD, then the altitude and the distance
// from the Moon at its middle, in degrees. A `from` of 0 means that the star is not up, and
// CompareTonight counts on that.
struct BareWindow
{
    double from = 0, to = 0, altitude = 0, moon = 0;
};

// The plain way: ERFA's observed altitude at every step.
std::vector<BareWindow> BareWindows(const std::vector<StarElements>& stars, const Interval& dark)
{
    eraASTROM astrom;
    double eo;
    // Sets up what doesn't depend on the star, once for the middle of the night, with UT1 taken as
    // UTC and no polar motion. A star's apparent place hardly moves in one night, so this one
    // moment serves for all the steps.
    eraApco13(dark.Middle(), 0, 0, kBudapest.longitude * ERFA_DD2R, kBudapest.latitude * ERFA_DD2R, 0, 0, 0,
              StandardPressure(0), kStandardTemperature, kStandardHumidity, kStandardWavelength, &astrom, &eo);
    std::vector<eraASTROM> steps;
    std::vector<std::array<double, 3>> moons;
    for (double jd = dark.from;; jd += DarkNight::kStep)
    {
        // The last step is cut to the end of the dark interval: 12 minutes in steps of 5 give 0,
        // 5, 10 and 12. The end itself is thus always tested, and there is at least one step.
        const double at = std::min(jd, dark.to);
        eraASTROM step = astrom;
        // Only the Earth's rotation is brought up to the step; the rest of the copy stays as set
        // for the middle of the night.
        eraAper13(at, 0, &step);
        steps.push_back(step);
        double moon[2][3];
        // The Moon routine wants TT, which runs 69.184 seconds ahead of UTC: 32.184 plus 37 for
        // TAI.
        eraMoon98(at + 69.184 / 86400, 0, moon);
        double unit[3], r;
        // Only the direction matters for the angle to a star, so the distance is dropped.
        eraPn(moon[0], &r, unit);
        moons.push_back({unit[0], unit[1], unit[2]});
        if (at >= dark.to)
            break;
    }
    std::vector<BareWindow> windows(stars.size());
    for (size_t i = 0; i < stars.size(); ++i)
    {
        // Such a star keeps its zeroed window and so counts as not up; skipping it this way keeps
        // `windows` in step with `stars`.
        if (!stars[i].hasPosition)
            continue;
        const double rc = stars[i].position.ra * ERFA_DD2R, dc = stars[i].position.dec * ERFA_DD2R;
        double ri, di, aob, zob, hob, dob, rob;
        // The zeros are proper motion, parallax and radial velocity. This is done once per star;
        // the loop below only turns the result to the horizon.
        eraAtciq(rc, dc, 0, 0, 0, 0, &astrom, &ri, &di);
        // The longest run of steps above the altitude.
        int first = -1, last = -1, runFirst = -1;
        for (size_t k = 0; k < steps.size(); ++k)
        {
            eraAtioq(ri, di, &steps[k], &aob, &zob, &hob, &dob, &rob);
            const int at = static_cast<int>(k);
            // ERFA gives the zenith distance in radians, so the altitude is 90 degrees less that
            // angle.
            if (90 - zob / ERFA_DD2R < kMinAltitude)
            {
                runFirst = -1;
                continue;
            }
            if (runFirst < 0)
                runFirst = at;
            // Being strict, the test keeps the earlier of two equally long runs. With steps 0 to 2
            // up, 3 down and 4 to 8 up, the second run takes over at step 7, where 7 - 4 exceeds 2
            // - 0, and then grows to 8.
            if (first < 0 || at - runFirst > last - first)
            {
                first = runFirst;
                last = at;
            }
        }
        if (first < 0)
            continue;
        BareWindow& w = windows[i];
        w.from = dark.from + first * DarkNight::kStep;
        // The last step may have been cut short, so counting whole steps could overshoot the end
        // of the dark.
        w.to = std::min(dark.to, dark.from + last * DarkNight::kStep);
        const size_t middle = static_cast<size_t>((first + last) / 2);
        // The loop has left the values of the final step behind, so the middle one is computed
        // again; steps 4 to 8 give step 6.
        eraAtioq(ri, di, &steps[middle], &aob, &zob, &hob, &dob, &rob);
        w.altitude = 90 - zob / ERFA_DD2R;
        double star[3];
        eraS2c(rc, dc, star);
        w.moon = eraSepp(star, moons[middle].data()) / ERFA_DD2R;
    }
    return windows;
}

// The GCVS types of the shipped validation list (AUID|name|Harvard|type), by name.
std::unordered_map<std::string, std::string> ShippedTypes()
{
    std::unordered_map<std::string, std::string> types;
    std::ifstream file(std::string(TESSEL_DATA_DIR) + "/validation.txt");
    std::string line;
    while (std::getline(file, line))
    {
        // With no "|" at all, `name` is npos and `name + 1` wraps to 0; the next search then fails
        // too, `type` ends as npos and the line is skipped below.
        const size_t name = line.find('|'), harvard = line.find('|', name + 1);
        const size_t type = harvard == std::string::npos ? harvard : line.find('|', harvard + 1);
        if (line.empty() || line[0] == ';' || type == std::string::npos)
            continue;
        // The type is everything after the third "|". When a name occurs twice, the later line
        // wins.
        types[line.substr(name + 1, harvard - name - 1)] = line.substr(type + 1);
    }
    return types;
}

// Lines that don't parse are left out, so a star's index counts the stars kept, not the lines of
// the file.
std::vector<StarElements> ShippedElements()
{
    std::vector<StarElements> stars;
    std::ifstream file(std::string(TESSEL_DATA_DIR) + "/elements.txt");
    std::string line;
    while (std::getline(file, line))
    {
        StarElements e;
        if (ParseStarElements(line, e))
            stars.push_back(e);
    }
    return stars;
}
} // namespace

Comparison CompareTonight(int rounds)
{
    const std::vector<StarElements> elements = ShippedElements();
    Comparison comparison("Tonight over " + std::to_string(elements.size()) + " stars", Goal::TimeAtMost, 2);
    const std::unordered_map<std::string, std::string> types = ShippedTypes();
    std::vector<TonightStar> stars;
    for (size_t i = 0; i < elements.size(); ++i)
    {
        const auto type = types.find(elements[i].name.ToStdString());
        // The id is the star's index in `elements`, by which its bare window is found later. The
        // row also points into that vector, which must therefore stay unchanged while `stars` is
        // in use. A name without a listed type gets an empty one.
        stars.push_back({static_cast<int>(i), elements[i].name, type == types.end() ? "" : type->second,
                         &elements[i]});
    }
    TonightChoices choices;
    choices.set = TonightSet::TypeGroup;
    choices.minAltitude = kMinAltitude;
    const Interval night = NightOf(kBudapest, 2027, 1, 15);
    // Derived from the same choices that PlanTonight receives, so both sides work with the same
    // limit of darkness.
    const Interval dark = DarkInterval(kBudapest, night, DarkLimitAltitude(choices.darkLimit));
    TonightPlan plan;
    std::vector<BareWindow> bare;
    for (int round = 0; round < rounds; ++round)
    {
        Stopwatch mine;
        plan = PlanTonight(kBudapest, night, choices, stars, {}, NAN);
        const Times tessel = mine.Elapsed();
        Stopwatch theirs;
        // The bare loop is given the dark interval: finding it is Tessel's extra work.
        bare = BareWindows(elements, dark);
        comparison.Add(tessel, theirs.Elapsed());
    }
    // The same stars up tonight, their windows within a step.
    size_t up = 0, apart = 0;
    for (const TonightRow& row : plan.rows)
    {
        const BareWindow& w = bare[static_cast<size_t>(row.star.id)];
        ++up;
        // Sampling in steps finds the ends of a window only to within one step, so a larger gap is
        // a real difference. A star that Tessel lists and the bare loop does not also counts here,
        // which equal totals alone would hide.
        if (w.from == 0 || std::fabs(w.from - row.sky.window.from) > DarkNight::kStep ||
            std::fabs(w.to - row.sky.window.to) > DarkNight::kStep)
            ++apart;
    }
    const size_t bareUp = std::count_if(bare.begin(), bare.end(), [](const BareWindow& w) { return w.from != 0; });
    // The totals must match exactly, while one window in a thousand may differ, rounded down:
    // 12,345 stars allow 12, fewer than 1,000 allow none.
    if (up != bareUp || apart > up / 1000)
        comparison.Disagree(std::to_string(up) + " stars up, bare loop " + std::to_string(bareUp) + "; " +
                            std::to_string(apart) + " windows more than a step apart");
    if (comparison.tessel.cpu > 1)
        comparison.Disagree("Tessel took more than one second of CPU");
    comparison.note = std::to_string(up) + " of " + std::to_string(elements.size()) +
                      " stars above 20 degrees in the dark; " + std::to_string(plan.minima.size()) +
                      " minima listed";
    return comparison;
}
