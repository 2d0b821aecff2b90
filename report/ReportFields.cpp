// The field rules of the report formats.
#include "report/ReportFields.h"

#include "astro/wxAstroTime.h"
#include "db/StarNaming.h"

#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace
{
// Shapes single observation values into the fields that the report formats expect. One group
// serves the AAVSO with decimals of the date, chart names and filter codes; another builds VSNET
// names, dates and magnitudes; the last writes a moment as digits. Most rules are driven by the
// tables below, some of which are searched in order. The functions do not call one another and
// share only these constant tables.
struct TypeDecimals
{
    const char* prefix;
    int decimals;
};

// The first row whose code begins the type wins.
const TypeDecimals JdDecimalsByType[] = {
    {"AM", 3}, {"I", 3}, {"L", 1}, {"M", 1}, {"NL", 3}, {"NR", 3},
    {"N", 4},  {"RV", 1}, {"SN", 4}, {"SR", 1}, {"UG", 3},
};

struct BandFilter
{
    // Compared whole and with case, since "b" and "B" are different bands.
    const char* band;
    const char* filter;
};

const BandFilter Filters[] = {
    {"V", "V"}, {"U", "U"},   {"B", "B"},   {"I", "I"},   {"Ic", "I"},  {"R", "R"},  {"Rc", "R"}, {"CV", "CV"},
    {"CR", "CR"}, {"J", "J"}, {"H", "H"},   {"K", "K"},   {"r", "TR"},  {"g", "TG"}, {"b", "TB"},
    // The band list's Z is the Sloan z filter, which the AAVSO calls SZ.
    {"Z", "SZ"},
};

// No name here begins another, so their order does not affect the search in VsnetName.
const char* const GreekNames[] = {"ALPHA", "BETA", "GAMMA", "DELTA", "EPS", "ZETA",    "ETA", "THETA",
                                  "IOTA",  "KAPPA", "LAMBDA", "MU", "NU",  "KSI",     "OMI", "PI",
                                  "RHO",   "SIGMA", "TAU",  "UPS",  "FI",  "CHI",     "PSI", "OMEGA"};

// The stars whose MU or NU is the Greek letter, by Harvard designation.
const char* const GreekMuNuStars[] = {"0508-16", "0616+22", "1248-56", "1343-41", "1807-21", "2140+58",
                                      "0431-03", "0623+20B", "1140+07", "1754+30", "1822-62"};

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// The UT calendar date of a Julian Day Number (the noon that begins it).
void DateOfDayNumber(long dayNumber, int& year, int& month, int& day)
{
    // A whole Julian Day is noon, as far as possible from both midnights, so rounding cannot
    // change the date.
    wxAstroTime time;
    time.SetJD(static_cast<double>(dayNumber));
    int hour = 0;
    int minute = 0;
    int second = 0;
    time.GetUT(year, month, day, hour, minute, second);
}
}  // namespace

int JdDecimalsForType(const wxString& gcvsType)
{
    for (const TypeDecimals& row : JdDecimalsByType)
    {
        // Longer codes must stand before the shorter ones they begin with: "NL" finds its own row
        // with 3 decimals, while "NA" falls through to "N" with 4.
        if (gcvsType.StartsWith(row.prefix))
            return row.decimals;
    }
    return 2;
}

bool IsAavsoChart(const wxString& chart)
{
    if (chart.empty())
        return true;
    if (chart.length() == 6 && std::all_of(chart.begin(), chart.end(), IsDigit))
        return true;
    const wxString head = chart.Left(4);
    size_t start = head[0] == '+' || head[0] == '-' ? 1 : 0;
    // A sign alone, or nothing, is no number.
    if (start >= head.length())
        return false;
    for (size_t i = start; i < head.length(); ++i)
    {
        if (!IsDigit(head[i]))
            return false;
    }
    // After the first four characters any ASCII text will do: "1234AB" passes, "12AB" does not.
    const wxString rest = chart.Mid(4);
    return std::all_of(rest.begin(), rest.end(), [](wxUniChar c) { return c.GetValue() < 0x80; });
}

// Returns a reference either into the table, which lives as long as the program, or to the
// argument itself when the band has no row. In the second case the result is valid only as long as
// the caller's string, so copy it when passing a temporary.
const wxString& AavsoFilter(const wxString& band)
{
    // Made once: a report maps the band of every CCD observation.
    static const std::vector<std::pair<wxString, wxString>> filters = [] {
        std::vector<std::pair<wxString, wxString>> table;
        for (const BandFilter& row : Filters)
            table.emplace_back(row.band, row.filter);
        return table;
    }();
    for (const auto& [from, to] : filters)
    {
        if (band == from)
            return to;
    }
    return band;
}

wxString VsnetName(const wxString& name, const wxString& harvard)
{
    if (!name.Contains(" "))
        return name;
    const wxString constellation = name.Right(3);
    // Only a known constellation in capitals at the end is moved to the front; any other name just
    // loses its blanks.
    if (name.length() <= 3 || constellation.Upper() != constellation || !IsConstellation(constellation))
    {
        wxString joined = name;
        joined.Replace(" ", "");
        return joined;
    }
    wxString rest = name.Left(name.length() - 3);
    for (const char* greek : GreekNames)
    {
        if (!rest.StartsWith(greek))
            continue;
        const wxString letter(greek);
        bool lower = true;
        // MU and NU can also be ordinary variable star letters, so the designation decides: "MU
        // CEP" with "2140+58" becomes "CEPmu", with a designation not in the list "CEPMU".
        if (letter == "MU" || letter == "NU")
            lower = std::any_of(std::begin(GreekMuNuStars), std::end(GreekMuNuStars),
                                [&](const char* star) { return harvard == star; });
        if (lower)
            rest = letter.Lower() + rest.Mid(letter.length());
        break;
    }
    return constellation + rest.Trim(true);
}

std::string VsnetDate(double jd)
{
    // The UT day begins at .5 of a Julian Day, so the half day added makes the whole part change
    // at midnight. For 2456658.75 this gives day 2456659 and 250 thousandths, written
    // "20140101.250".
    long dayNumber = static_cast<long>(std::floor(jd + 0.5));
    // Thousandths of the UT day, rounded before the date is taken: a moment a
    // breath before midnight belongs to the next date.
    long thousandths = std::lround((jd + 0.5 - static_cast<double>(dayNumber)) * 1000.0);
    // For 2456659.4998 the fraction rounds to 1000, so the result is "20140102.000" and not a
    // fourth digit on the day before.
    if (thousandths >= 1000)
    {
        ++dayNumber;
        thousandths -= 1000;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DateOfDayNumber(dayNumber, year, month, day);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d.%03ld", year, month, day, thousandths);
    return text;
}

wxString VsnetMagnitude(const wxString& magnitude)
{
    wxString text = magnitude;
    text.Trim(true).Trim(false);
    const int point = text.Find('.');
    // The point's position tells the width, a leading "<" included. A point at 3, as in "<12.3",
    // means the field is already full.
    if (point != wxNOT_FOUND && point != 1 && point != 2)
        return text;
    // The blanks bring values with one decimal to five characters: "  9.5", " 12.3". A text
    // without a point gets one blank.
    const wxString blanks = point == 1 ? "  " : " ";
    // The mark stays in the first column with the blanks after it: "<9.5" becomes "< 9.5".
    if (text.StartsWith("<"))
        return "<" + blanks + text.Mid(1);
    return blanks + text;
}

std::string DurenMoment(double jd)
{
    wxAstroTime time;
    time.SetJD(jd);
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    time.GetUT(year, month, day, hour, minute, second);
    char text[32];
    // Fourteen digits in UT, the longer form that IsValidMoment accepts.
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", year, month, day, hour, minute, second);
    return text;
}
