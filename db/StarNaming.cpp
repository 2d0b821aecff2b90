// The naming rules of variable stars.
#include "db/StarNaming.h"

const char* const ConstellationAbbreviations =
    "ANDANTAPSAQRAQLARAARIAURBOOCAECAMCNCCVNCMACMICAPCARCASCENCEPCETCHACIRCOLCOMCRACRBCRVCRTCRUCYGDELDORDRAEQUERIFO"
    "RGEMGRUHERHORHYAHYIINDLACLEOLMILEPLIBLUPLYNLYRMENMICMONMUSNOROCTOPHORIPAVPEGPERPHEPICPSCPSAPUPPYXRETSGESGRSCOS"
    "CLSCTSERSEXTAUTELTRITRATUCUMAUMIVELVIRVOLVUL";

const char* const GreekLetterAbbreviations[24] = {"ALF", "BET", "GAM", "DEL", "EPS", "ZET", "ETA", "TET",
                                                  "IOT", "KAP", "LAM", "MIU", "NIU", "KSI", "OMI", "PI",
                                                  "RHO", "SIG", "TAU", "UPS", "PHI", "KHI", "PSI", "OME"};

const char* const SpecialStarNames[10] = {"I BOO", "L CAR", "B CAS", "P CYG", "Q CYG",
                                          "G HER", "B PER", "L-2 PUP", "D SER", "N VEL"};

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
    for (const char* greek : GreekLetterAbbreviations)
    {
        if (designation.StartsWith(greek))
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
    const wxString all(ConstellationAbbreviations);
    for (size_t at = 0; at + 3 <= all.length(); at += 3)
    {
        if (all.compare(at, 3, upper) == 0)
            return true;
    }
    return false;
}

bool IsVariableDesignation(const wxString& name)
{
    const wxString upper = name.Upper();
    if (upper.StartsWith("NSV"))
    {
        return IsNumber(upper.Mid(3).Strip(wxString::both));
    }
    const int blank = upper.Find(' ');
    if (blank == wxNOT_FOUND || !IsConstellation(upper.Mid(blank + 1)))
        return false;
    if (IsDesignation(upper.Left(blank)))
        return true;
    for (const char* special : SpecialStarNames)
    {
        if (upper == special)
            return true;
    }
    return false;
}
