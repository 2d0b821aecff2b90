// The eclipsing-variable format of KAPA/DUREN: its row of the format table,
// records, field rules and line checker.
#include "report/formats/Eclipsing.h"

#include "db/Observation.h"
#include "db/ObservationList.h"
#include "report/AsciiText.h"
#include "report/CheckText.h"
#include "report/ReportFormat.h"
#include "report/formats/RecordText.h"

#include <wx/intl.h>

#include <cstdio>

namespace
{
// "%-8s%-8s%-14sUT   %-7s%-5s%-3s": designation, name, UT moment, magnitude, band, code
bool RenderEclipsing(ReportRecordRenderer&, const wxString& code, const Observation& o, std::string& line,
                     wxString& problem)
{
    std::string harvard;
    std::string name;
    std::string band;
    std::string observer;
    const wxString colour = Trimmed(o.colour);
    // The first text without an ASCII spelling ends the record here, with `problem` set and `line`
    // left as it was.
    if (!SpellFields({{harvard, o.harvard, DesignationField}, {name, o.starName, NameField}, {band, colour, BandField}},
                     problem))
        return false;
    AppendAscii(observer, code);
    wxString magnitude = o.FormatMagnitude();
    magnitude.Trim(true);
    char text[256];
    // The widths put the moment at column 16 and UT at column 30, counted from 0. A width only
    // pads, so a longer name or designation pushes the rest to the right instead of being cut.
    std::snprintf(text, sizeof text, "%-8s%-8s%-14sUT   %-7s%-5s%-3s", harvard.c_str(), name.c_str(),
                  DurenMoment(o.jd).c_str(), static_cast<const char*>(magnitude.ToAscii()), band.c_str(),
                  observer.c_str());
    line = text;
    return true;
}

void CheckEclipsingRecord(int number, const std::string& line, ReportProblems& problems)
{
    // The record is found by its UT mark, not by fixed columns, so an overlong name does not upset
    // the check. Testing ut < 14 first keeps the unsigned ut - 14 from wrapping round.
    const size_t ut = line.find("UT   ");
    if (ut == std::string::npos || ut < 14 || !IsValidMoment(line.substr(ut - 14, 14)))
    {
        problems.Add(number, _("A record needs the UT moment as YYYYMMDDhhmmss followed by UT"));
        return;
    }
    // UT and its three blanks are 5 characters: with UT at 30, the magnitude starts at 35.
    const std::vector<std::string> tokens = Words(line.substr(ut + 5));
    if (tokens.empty() || !IsMagnitude(tokens[0]))
        problems.Add(number, _("The magnitude after the moment is no magnitude"));
    if (tokens.empty() || tokens.back().size() != 3)
        problems.Add(number, _("The record does not end with a three-character observer code"));
}

constexpr DeviceDestinations Destinations = {{1, {DESTINATION_KAPA}}, {1, {DESTINATION_KAPA}}};
}  // namespace

// Without extern, a const at namespace scope would be visible in this source file only.
extern const ReportFormatSpec EclipsingFormat = {
    wxTRANSLATE("DUREN eclipsing"),
    wxTRANSLATE("Eclipsing"),
    {{".fed", ReportFileKind::Eclipsing, OBS_UNSET}, {}},
    nullptr,
    false,
    Destinations,
    Destinations,
    "%E",
    nullptr,
    SORT_BY_HARVARD,
    SORT_AS_QUERIED,
    HeaderStyle::MailText,
    true,
    RenderEclipsing,
    RecordChecker<CheckEclipsingRecord>,
};

// JD 2456663.375 is 21:00 UT on 5 January 2014 and gives "20140105210000". The zero padding keeps
// the 14 characters that CheckEclipsingRecord counts back from UT.
std::string DurenMoment(double jd)
{
    const CalendarMoment m = UtMomentOf(jd);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d", m.year, m.month, m.day, m.hour, m.minute, m.second);
    return text;
}
