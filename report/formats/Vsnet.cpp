// The VSNET format: its row of the format table, records, field rules and
// line checker.
#include "report/formats/Vsnet.h"

#include "db/Observation.h"
#include "db/ObservationList.h"
#include "db/StarNaming.h"
#include "report/AsciiText.h"
#include "report/CheckText.h"
#include "report/ReportFormat.h"
#include "report/formats/RecordText.h"

#include <wx/intl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace
{
// Writes VSNET records and checks finished lines against the same layout. RenderVsnet gets its
// fields from VsnetName, VsnetDate and VsnetMagnitude, spells them in ASCII and sets them in
// columns. CheckVsnetRecord goes the other way: it splits a line into words and tests the date,
// the magnitude with its band, and the observer code. VsnetName relies on two tables of Greek
// letters that are paired by index.
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

const char* const GreekNames[] = {"ALPHA", "BETA",  "GAMMA",  "DELTA", "EPS", "ZETA", "ETA", "THETA",
                                  "IOTA",  "KAPPA", "LAMBDA", "MU",    "NU",  "KSI",  "OMI", "PI",
                                  "RHO",   "SIGMA", "TAU",    "UPS",   "FI",  "CHI",  "PSI", "OMEGA"};

// The catalogue's spellings of the same letters, in the same order.
const char* const CatalogueGreek[] = {"ALF", "BET", "GAM", "DEL", "EPS", "ZET", "ETA", "TET",
                                      "IOT", "KAP", "LAM", "MIU", "NIU", "KSI", "OMI", "PI",
                                      "RHO", "SIG", "TAU", "UPS", "PHI", "KHI", "PSI", "OME"};
// Only the number of entries is checked. The order has to be kept by hand, since RuleSpelling
// takes the index found in one table to read the other.
static_assert(std::size(CatalogueGreek) == std::size(GreekNames), "one spelling per letter");

// The catalogue's spelling of a leading Greek letter ("BET", "OMI2") in the
// rule's ("BETA", "OMI2"); MIU and NIU, which are Greek letters for sure, set `sure`.
wxString RuleSpelling(const wxString& rest, bool& sure)
{
    // The word ends at the blank before the constellation, which the caller has already cut off:
    // "BET LYR" arrives as "BET ".
    const wxString word = rest.BeforeFirst(' ');
    for (size_t i = 0; i < std::size(CatalogueGreek); ++i)
    {
        wxString digits;
        // Nothing but digits may follow the letter. "OMI2" passes with "2", while "BETA" leaves
        // "A" after "BET" and so stays as it is, being in the rule's spelling already.
        if (!word.StartsWith(CatalogueGreek[i], &digits) || !std::all_of(digits.begin(), digits.end(), IsDigit))
            continue;
        // MU and NU can also be the capital letters of an ordinary variable star name; MIU and NIU
        // cannot, so VsnetName need not look up the designation.
        sure = wxString(CatalogueGreek[i]) == "MIU" || wxString(CatalogueGreek[i]) == "NIU";
        return GreekNames[i] + rest.Mid(std::strlen(CatalogueGreek[i]));
    }
    return rest;
}

// The stars whose MU or NU is the Greek letter, by Harvard designation.
const char* const GreekMuNuStars[] = {"0508-16", "0616+22",  "1248-56", "1343-41", "1807-21", "2140+58",
                                      "0431-03", "0623+20B", "1140+07", "1754+30", "1822-62"};

// "%-10s %s %-8s %-3s": name, date, magnitude (and band), observer code
bool RenderVsnet(ReportRecordRenderer&, const wxString& code, const Observation& o, std::string& line,
                 wxString& problem)
{
    std::string name;
    std::string magnitude;
    std::string observer;
    wxString mag = VsnetMagnitude(o.FormatMagnitude());
    // The band follows the magnitude without a blank, as in "12.34V", and only for CCD
    // observations. Both are spelled as one field, so a failure is reported under the band's name.
    if (o.type == OBS_CCD)
        mag += Trimmed(o.colour);
    const wxString vsnetName = VsnetName(o.starName, o.harvard);
    if (!SpellFields({{name, vsnetName, NameField}, {magnitude, mag, BandField}}, problem))
        return false;
    AppendAscii(observer, code);
    char text[256];
    std::snprintf(text, sizeof text, "%-10s %s %-8s %-3s", name.c_str(), VsnetDate(o.jd).c_str(), magnitude.c_str(),
                  observer.c_str());
    line = text;
    return true;
}

// "12.3", "<9.5", "12.34V": a magnitude, then the letters of a band.
bool IsMagnitudeWithBand(const std::string& text)
{
    // Letters are taken off the end: "12.34V" leaves "12.34" to be tested. A text of letters alone
    // leaves nothing and fails. The cast is needed because isalpha is undefined for negative char
    // values.
    size_t end = text.size();
    while (end > 0 && std::isalpha(static_cast<unsigned char>(text[end - 1])))
        --end;
    return end > 0 && IsMagnitude(text.substr(0, end));
}

void CheckVsnetRecord(int number, const std::string& line, ReportProblems& problems)
{
    const std::vector<std::string> tokens = Words(line);
    if (tokens.size() < 4)
    {
        problems.Add(number, _("A record needs the star, the date, the magnitude and the observer code"));
        return;
    }
    // The words are counted from the front, so the star name must be a single word; a blank inside
    // it would put part of the name where the date is expected.
    const std::string& date = tokens[1];
    const size_t point = date.find('.');
    // "20140105.875" has its point at index 8 and 12 characters in all. These two tests come
    // first, so that both substr calls stay inside the text.
    if (point != 8 || date.size() != 12 || !IsValidMoment(date.substr(0, 8)) || !IsDigits(date.substr(9)))
        problems.Add(number, wxString::Format(_("The date \"%s\" is not YYYYMMDD.ddd"), date));
    // Everything between the date and the last word belongs to the magnitude. The padding of
    // VsnetMagnitude can split it: "< 9.5" arrives as "<" and "9.5" and is joined to "<9.5" again.
    std::string magnitude;
    for (size_t i = 2; i + 1 < tokens.size(); ++i)
        magnitude += tokens[i];
    if (!IsMagnitudeWithBand(magnitude))
        problems.Add(number, wxString::Format(_("The magnitude \"%s\" is no magnitude"), magnitude));
    if (tokens.back().size() != 3)
        problems.Add(number, wxString::Format(_("The observer code \"%s\" is not three characters"), tokens.back()));
}

constexpr DeviceDestinations Destinations = {{2, {DESTINATION_VSNET_OBS, DESTINATION_VSNET_ADM}},
                                             {2, {DESTINATION_VSNET_OBS, DESTINATION_VSNET_ADM}}};
}  // namespace

extern const ReportFormatSpec VsnetFormat = {
    wxTRANSLATE("VSNET"),
    wxTRANSLATE("VSNET"),
    {{".vsn", ReportFileKind::Vsnet, OBS_UNSET}, {}},
    nullptr,
    true,
    Destinations,
    Destinations,
    "%FU",
    "%E",
    SORT_AS_QUERIED,
    SORT_AS_QUERIED,
    HeaderStyle::MailText,
    false,
    RenderVsnet,
    RecordChecker<CheckVsnetRecord>,
};

wxString VsnetName(const wxString& name, const wxString& harvard)
{
    if (!name.Contains(" "))
        return name;
    const wxString constellation = name.Right(3);
    // The last three characters count as a constellation only in capitals and when IsConstellation
    // knows them. "NSV 1234" ends in "234", so it merely loses its blank.
    if (name.length() <= 3 || constellation.Upper() != constellation || !IsConstellation(constellation))
    {
        wxString joined = name;
        joined.Replace(" ", "");
        return joined;
    }
    bool sure = false;
    // The blank before the constellation stays in `rest` until the last line trims it. "BET LYR"
    // becomes "BETA " here, then "beta ", and ends as "LYRbeta".
    wxString rest = RuleSpelling(name.Left(name.length() - 3), sure);
    for (const char* greek : GreekNames)
    {
        if (!rest.StartsWith(greek))
            continue;
        const wxString letter(greek);
        bool lower = true;
        // An unsure MU or NU becomes a small Greek letter only if the designation equals a table
        // entry exactly; otherwise it keeps its capitals, as in "CEPMU".
        if (!sure && (letter == "MU" || letter == "NU"))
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
    // A Julian day starts at noon, so half a day is added to count from midnight: 2456663.375
    // gives day 2456663 and the fraction .875.
    long dayNumber = static_cast<long>(std::floor(jd + 0.5));
    // Thousandths of the UT day, rounded before the date is taken: a moment a
    // breath before midnight belongs to the next date.
    long thousandths = std::lround((jd + 0.5 - static_cast<double>(dayNumber)) * 1000.0);
    // A fraction of .9996 rounds to 1000 thousandths. Without the carry it would print four digits
    // after the point instead of .000 on the next day.
    if (thousandths >= 1000)
    {
        ++dayNumber;
        thousandths -= 1000;
    }
    // The noon that begins the day number gives its UT date.
    const CalendarMoment date = UtMomentOf(static_cast<double>(dayNumber));
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d.%03ld", date.year, date.month, date.day, thousandths);
    return text;
}

wxString VsnetMagnitude(const wxString& magnitude)
{
    wxString text = magnitude;
    text.Trim(true).Trim(false);
    const int point = text.Find('.');
    // The target is index 3, counted from 0. "9.5" has its point at 1 and needs two blanks, "12.3"
    // and "<9.5" have it at 2 and need one; "<12.3" is already in place.
    if (point != wxNOT_FOUND && point != 1 && point != 2)
        return text;
    const wxString blanks = point == 1 ? "  " : " ";
    // The blanks go behind the "<", so the sign stays in the first column.
    if (text.StartsWith("<"))
        return "<" + blanks + text.Mid(1);
    return blanks + text;
}
