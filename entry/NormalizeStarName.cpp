// Turning a typed variable-star name into the catalogue's spelling.
#include "entry/NormalizeStarName.h"

#include "db/StarNaming.h"

namespace
{
struct GreekLetter
{
    const char* name;
    const char* abbreviation;
};

// Spellings of the Greek letters whose name is not already the abbreviation
// (ETA, PI, RHO, TAU, PHI and PSI are).
const GreekLetter GreekLetters[] = {
    {"ALFA", "ALF"},    {"ALPHA", "ALF"}, {"BETA", "BET"},   {"GAMMA", "GAM"}, {"DELTA", "DEL"},  {"EPSILON", "EPS"},
    {"ZETA", "ZET"},    {"DZETA", "ZET"}, {"THETA", "TET"},  {"TETA", "TET"},  {"IOTA", "IOT"},   {"KAPPA", "KAP"},
    {"LAMBDA", "LAM"},  {"MU", "MIU"},    {"NU", "NIU"},     {"XI", "KSI"},    {"OMICRON", "OMI"}, {"SIGMA", "SIG"},
    {"UPSILON", "UPS"}, {"FI", "PHI"},    {"CHI", "KHI"},    {"OMEGA", "OME"},
};

// MU and NU are also two-letter designations (MU CAS); they stand for the
// Greek letter only in the constellations that have such a star.
bool IsGreekIn(const wxString& name, const wxString& constellation)
{
    if (name == "MU")
        return wxString("CEP GEM LEP MUS SGR").Find(constellation) != wxNOT_FOUND;
    if (name == "NU")
        return wxString("ERI GEM HER PAV VIR").Find(constellation) != wxNOT_FOUND;
    return true;
}

// Longer prefixes precede their beginnings (NSVS before NSV).
const char* const SurveyPrefixes[] = {"MASTER OT", "ROTSE3", "1RXS", "ASAS", "NSVS", "SDSS", "DDE",
                                      "FBS",       "MIS",    "NGC",  "NSV",  "PKS",  "PNV",  "VSX",
                                      "3C",        "4C",     "HS",   "LD",   "OT",   "OJ",   "RX"};

// Separators between a nova's year and its number, in the order they are looked for.
const char* const NovaNumberSeparators[] = {"/", "#", "NO.", "NO"};

wxString StripLeft(const wxString& text)
{
    return wxString(text).Strip(wxString::leading);
}

wxString StripRight(const wxString& text)
{
    return wxString(text).Strip(wxString::trailing);
}

bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// "R CAR", "ALF ORI", "V1500 CYG" from a name that ends in a constellation;
// an empty text when the part before the constellation is no designation.
wxString DesignationAndConstellation(const wxString& a)
{
    const wxString constellation = a.Right(3);
    if (a.length() < 3 || !IsConstellation(constellation))
        return wxEmptyString;
    const wxString stem = StripRight(a.Left(a.length() - 3));
    for (const GreekLetter& greek : GreekLetters)
    {
        if (stem == greek.name && IsGreekIn(stem, constellation))
            return wxString(greek.abbreviation) + " " + constellation;
    }
    const wxString name = stem + " " + constellation;
    return IsVariableDesignation(name) ? name : wxString();
}

wxString SurveyName(const wxString& a)
{
    for (const char* prefix : SurveyPrefixes)
    {
        wxString rest;
        if (a.StartsWith(prefix, &rest))
        {
            const wxString name = wxString(prefix) + " " + StripLeft(rest);
            return wxString(prefix) == "OT" ? "MASTER " + name : name;
        }
    }
    return wxEmptyString;
}

// "N CYG 1975" or "N SGR 2012#3"; the text itself when no constellation follows the N.
wxString NovaName(const wxString& a)
{
    wxString after;
    if (!a.StartsWith("NOVA", &after))
        a.StartsWith("N", &after);
    const wxString constellation = StripLeft(after).Left(3);
    if (!IsConstellation(constellation))
        return a;
    wxString rest = StripLeft(a.Mid(a.Find(constellation) + 3));
    wxString number;
    for (const char* separator : NovaNumberSeparators)
    {
        const int at = rest.Find(separator);
        if (at != wxNOT_FOUND)
        {
            number = StripLeft(rest.Mid(at + wxStrlen(separator)));
            rest = StripRight(rest.Left(at));
            break;
        }
    }
    wxString name = "N " + constellation;
    if (!rest.empty())
        name += " " + rest;
    if (!number.empty())
        name += "#" + number;
    return name;
}

// "SN 2011FE" when a year (or nothing) follows the SN.
wxString SupernovaName(const wxString& a)
{
    wxString rest;
    if (!a.StartsWith("SN", &rest))
        return wxEmptyString;
    rest = StripRight(rest);
    const wxString year = rest.Left(4);
    for (size_t i = 0; i < year.length(); ++i)
    {
        const bool sign = i == 0 && (year[i] == '+' || year[i] == '-');
        if (!sign && !IsDigit(year[i]))
            return wxEmptyString;
    }
    return rest.empty() ? wxString("SN") : "SN " + rest;
}
}  // namespace

wxString NormalizeStarName(const wxString& text)
{
    wxString a = wxString(text).Strip(wxString::both).Upper();
    a.Replace("  ", " ");

    wxString name = DesignationAndConstellation(a);
    if (name.empty())
        name = SurveyName(a);
    if (name.empty() && a.StartsWith("N"))
        name = NovaName(a);
    if (name.empty())
        name = SupernovaName(a);
    return name.empty() ? a : name;
}

bool IsStorableStarName(const wxString& name)
{
    if (name.empty() || name.length() > StarNameMaxLength)
        return false;
    for (wxUniChar c : name)
    {
        if (c == '|' || c < ' ' || c == 0x7f)
            return false;
    }
    return true;
}
