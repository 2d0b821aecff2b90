// The naming rules of variable stars.
#include "db/StarNaming.h"

#include <wx/crt.h>

// Wide literals throughout: the rules run for every line of a star list or an
// import, and a narrow literal is converted through the C library each time
// it meets a wxString.
const wxChar* const ConstellationAbbreviations =
    wxS("ANDANTAPSAQRAQLARAARIAURBOOCAECAMCNCCVNCMACMICAPCARCASCENCEPCETCHACIRCOLCOMCRACRBCRVCRTCRUCYGDELDORDRAEQUERIFO")
    wxS("RGEMGRUHERHORHYAHYIINDLACLEOLMILEPLIBLUPLYNLYRMENMICMONMUSNOROCTOPHORIPAVPEGPERPHEPICPSCPSAPUPPYXRETSGESGRSCOS")
    wxS("CLSCTSERSEXTAUTELTRITRATUCUMAUMIVELVIRVOLVUL");

const wxChar* const GreekLetterAbbreviations[24] = {
    wxS("ALF"), wxS("BET"), wxS("GAM"), wxS("DEL"), wxS("EPS"), wxS("ZET"), wxS("ETA"), wxS("TET"),
    wxS("IOT"), wxS("KAP"), wxS("LAM"), wxS("MIU"), wxS("NIU"), wxS("KSI"), wxS("OMI"), wxS("PI"),
    wxS("RHO"), wxS("SIG"), wxS("TAU"), wxS("UPS"), wxS("PHI"), wxS("KHI"), wxS("PSI"), wxS("OME")};

const wxChar* const SpecialStarNames[10] = {wxS("I BOO"), wxS("L CAR"), wxS("B CAS"),   wxS("P CYG"), wxS("Q CYG"),
                                            wxS("G HER"), wxS("B PER"), wxS("L-2 PUP"), wxS("D SER"), wxS("N VEL")};

bool BeginsWith(const wxString& text, const wxChar* prefix)
{
    return wxStrncmp(text.wc_str(), prefix, wxStrlen(prefix)) == 0;
}

namespace
{
bool IsLetter(wxUniChar c)
{
    return c >= 'A' && c <= 'Z';
}

// Digits only: no sign, no blanks (which a text-to-number conversion would allow).
bool IsNumber(const wxString& text)
{
    if (text.empty())
        return false;
    for (wxUniChar c : text)
    {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsDesignation(const wxString& designation)
{
    if (designation.length() == 1 && designation[0] >= 'R' && designation[0] <= 'Z')
        return true;
    // PI, the one two-letter Greek abbreviation, is found below.
    if (designation.length() == 2 && IsLetter(designation[0]) && IsLetter(designation[1]) &&
        designation[1] >= designation[0])
        return true;
    if ((designation.length() == 4 || designation.length() == 5) && designation[0] == 'V')
    {
        long number = 0;
        if (IsNumber(designation.Mid(1)) && designation.Mid(1).ToLong(&number) && number > 334)
            return true;
    }
    for (const wxChar* greek : GreekLetterAbbreviations)
    {
        if (BeginsWith(designation, greek))
            return true;
    }
    return false;
}
}  // namespace

bool IsConstellation(const wxString& abbreviation)
{
    if (abbreviation.length() != 3)
        return false;
    const wxString upper = abbreviation.Upper();
    // The groups are read three letters at a time: "CMICAP" holds CMA and CAP,
    // not MIC.
    for (const wxChar* group = ConstellationAbbreviations; *group; group += 3)
    {
        if (wxStrncmp(group, upper.wc_str(), 3) == 0)
            return true;
    }
    return false;
}

bool IsVariableDesignation(const wxString& name)
{
    const wxString upper = name.Upper();
    if (BeginsWith(upper, wxS("NSV")))
    {
        return IsNumber(upper.Mid(3).Strip(wxString::both));
    }
    const int blank = upper.Find(' ');
    if (blank == wxNOT_FOUND || !IsConstellation(upper.Mid(blank + 1)))
        return false;
    if (IsDesignation(upper.Left(blank)))
        return true;
    for (const wxChar* special : SpecialStarNames)
    {
        if (upper == special)
            return true;
    }
    return false;
}
