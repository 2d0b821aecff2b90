// Turning a typed variable-star name into the catalogue's spelling.
#include "entry/NormalizeStarName.h"

#include "db/StarNaming.h"

#include <wx/crt.h>

namespace
{
struct GreekLetter
{
    const wxChar* name;
    const wxChar* abbreviation;
};

// Spellings of the Greek letters whose name is not already the abbreviation
// (ETA, PI, RHO, TAU, PHI and PSI are). Wide literals, as in the naming rules.
const GreekLetter GreekLetters[] = {
    {wxS("ALFA"), wxS("ALF")},    {wxS("ALPHA"), wxS("ALF")}, {wxS("BETA"), wxS("BET")},   {wxS("GAMMA"), wxS("GAM")},
    {wxS("DELTA"), wxS("DEL")},   {wxS("EPSILON"), wxS("EPS")}, {wxS("ZETA"), wxS("ZET")}, {wxS("DZETA"), wxS("ZET")},
    {wxS("THETA"), wxS("TET")},   {wxS("TETA"), wxS("TET")},  {wxS("IOTA"), wxS("IOT")},   {wxS("KAPPA"), wxS("KAP")},
    {wxS("LAMBDA"), wxS("LAM")},  {wxS("MU"), wxS("MIU")},    {wxS("NU"), wxS("NIU")},     {wxS("XI"), wxS("KSI")},
    {wxS("OMICRON"), wxS("OMI")}, {wxS("SIGMA"), wxS("SIG")}, {wxS("UPSILON"), wxS("UPS")}, {wxS("FI"), wxS("PHI")},
    {wxS("CHI"), wxS("KHI")},     {wxS("OMEGA"), wxS("OME")},
};

// MU and NU are also two-letter designations (MU CAS); they stand for the
// Greek letter only in the constellations that have such a star.
bool IsGreekIn(const wxString& name, const wxString& constellation)
{
    if (name == wxS("MU"))
        return wxStrstr(wxS("CEP GEM LEP MUS SGR"), constellation.wc_str()) != nullptr;
    if (name == wxS("NU"))
        return wxStrstr(wxS("ERI GEM HER PAV VIR"), constellation.wc_str()) != nullptr;
    return true;
}

// Longer prefixes precede their beginnings (NSVS before NSV).
const wxChar* const SurveyPrefixes[] = {wxS("MASTER OT"), wxS("ROTSE3"), wxS("1RXS"), wxS("ASAS"), wxS("NSVS"),
                                        wxS("SDSS"),      wxS("DDE"),    wxS("FBS"),  wxS("MIS"),  wxS("NGC"),
                                        wxS("NSV"),       wxS("PKS"),    wxS("PNV"),  wxS("VSX"),  wxS("3C"),
                                        wxS("4C"),        wxS("HS"),     wxS("LD"),   wxS("OT"),   wxS("OJ"),
                                        wxS("RX")};

// Separators between a nova's year and its number, in the order they are looked for.
const wxChar* const NovaNumberSeparators[] = {wxS("/"), wxS("#"), wxS("NO."), wxS("NO")};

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
    for (const wxChar* prefix : SurveyPrefixes)
    {
        if (BeginsWith(a, prefix))
        {
            const wxString name = prefix + wxString(' ') + StripLeft(a.Mid(wxStrlen(prefix)));
            return wxStrcmp(prefix, wxS("OT")) == 0 ? "MASTER " + name : name;
        }
    }
    return wxEmptyString;
}

// "N CYG 1975" or "N SGR 2012#3"; the text itself when no constellation follows the N.
wxString NovaName(const wxString& a)
{
    wxString after;
    if (!a.StartsWith(wxS("NOVA"), &after))
        a.StartsWith(wxS("N"), &after);
    const wxString constellation = StripLeft(after).Left(3);
    if (!IsConstellation(constellation))
        return a;
    wxString rest = StripLeft(a.Mid(a.Find(constellation) + 3));
    wxString number;
    for (const wxChar* separator : NovaNumberSeparators)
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
    if (!a.StartsWith(wxS("SN"), &rest))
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
    a.Replace(wxS("  "), wxS(" "));

    wxString name = DesignationAndConstellation(a);
    if (name.empty())
        name = SurveyName(a);
    if (name.empty() && a.StartsWith(wxS("N")))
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
