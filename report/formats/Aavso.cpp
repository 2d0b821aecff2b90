// The AAVSO visual and extended formats: their row of the format table,
// records, field rules and line checker.
#include "report/formats/Aavso.h"

#include "app/VConfig.h"
#include "db/Observation.h"
#include "db/ObservationList.h"
#include "db/VScope.h"
#include "entry/RangeCheck.h"
#include "report/CheckText.h"
#include "report/ReportFormat.h"
#include "report/ReportRecord.h"
#include "report/formats/RecordText.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

namespace
{
// A magnitude far outside the star's catalogued range: a warning, since such
// an estimate may be right.
void WarnOutsideRange(int number, const std::string& name, const std::string& magnitude, ReportProblems& problems)
{
    // A leading "<" marks a "fainter than" estimate. It is cut off before parsing and passed on as
    // a flag: "<14.5" is judged as 14.5 with fainter set. The caller makes sure the magnitude is
    // not empty and is well formed.
    const bool fainter = magnitude[0] == '<';
    const RangeCheck range = CheckRange(ParseNumber(wxString(magnitude.substr(fainter ? 1 : 0))), fainter, wxString(name));
    if (!range.Fits())
        problems.Add(number, _("Warning: ") + RangeWarning(wxString(name), wxString(magnitude), range));
}

// A prefix of the star's variability type and the JD decimals that suit it.
struct TypeDecimals
{
    const char* prefix;
    int decimals;
};

// The first row whose code begins the type wins.
const TypeDecimals JdDecimalsByType[] = {
    {"AM", 3}, {"I", 3}, {"L", 1}, {"M", 1}, {"NL", 3}, {"NR", 3}, {"N", 4}, {"RV", 1}, {"SN", 4}, {"SR", 1}, {"UG", 3},
};

// Pairs a band as stored in the observation with the filter code the extended file carries for it.
struct BandFilter
{
    const char* band;
    const char* filter;
};

// Matching respects case: "R" stays "R" while "r" becomes "TR". Every filter code on the right
// must also stand in FilterCodes, or the checker would complain about the program's own records.
const BandFilter Filters[] = {
    {"V", "V"},
    {"U", "U"},
    {"B", "B"},
    {"I", "I"},
    {"Ic", "I"},
    {"R", "R"},
    {"Rc", "R"},
    {"CV", "CV"},
    {"CR", "CR"},
    {"J", "J"},
    {"H", "H"},
    {"K", "K"},
    {"r", "TR"},
    {"g", "TG"},
    {"b", "TB"},
    // The band list's Z is the Sloan z filter, which the AAVSO calls SZ.
    {"Z", "SZ"},
};

// Julian Days begin at noon, so a calendar day starts at .5. CheckDate takes this value as the
// first one allowed and LatestJd as the first one refused.
constexpr double EarliestJd = 2378496.5;  // 1800 January 1
constexpr double LatestJd = 2488069.5;    // 2100 January 1

// The letters CheckCommentCodes accepts. K and Z must stay among them, because CommentCodes adds
// these two by itself.
const char* const VisualCodes = "BDIKLSUVWYZ";
const char* const FilterCodes[] = {"U",     "B",     "V",  "R",  "I",  "J",  "H",  "K",   "TG",  "TB",  "TR",
                                   "CV",    "CR",    "SZ", "SU", "SG", "SR", "SI", "STU", "STV", "STB", "STY",
                                   "STHBW", "STHBN", "MA", "MB", "MI", "ZS", "Y",  "HA",  "HAC", "O"};

// Takes ASCII digits only, so digits of other scripts do not pass as part of a chart name.
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Completes the stored flags with the codes that follow from other fields, each added only if it
// is not there yet. Flags "B ", chart "My chart" and an uncertain magnitude give "BKZ".
wxString CommentCodes(const Observation& o)
{
    wxString codes = o.visualFlags;
    codes.Trim(true);
    if (!IsAavsoChart(o.chart) && !codes.Contains("K"))
        codes += "K";
    // The visual format has no room for the ":" of an uncertain magnitude;
    // its code Z says the same.
    if (o.uncertain && !codes.Contains("Z"))
        codes += "Z";
    return codes;
}

// NAME,DATE,MAG,COMMENTCODE,COMP1,COMP2,CHART,NOTES
bool RenderVisual(ReportRecordRenderer& renderer, const Observation& o, std::string& line, wxString& problem)
{
    const JdDecimalRule& rule = renderer.Rule();
    // The type-based rule looks at the star, the other takes the fixed number of the settings.
    const int decimals = rule.byType ? JdDecimalsForType(o.gcvsType) : rule.decimals;
    LineBuilder b(line);
    b.Text(o.starName, "", NameField);
    // Seven digits of the day, the point and the decimals make the width: with 2 decimals it is 10
    // characters, as in 2456789.12.
    b.Plain(FormatNumber(o.jd, decimals + 8, decimals));
    b.Plain(AavsoMagnitude(o));
    b.Text(CommentCodes(o), "na", CodesField);
    b.Text(o.comparison, "000", ComparisonField);
    b.Text(o.check, "na", CheckField);
    b.Text(o.chart, "999999", ChartField);
    b.Text(renderer.Remarks(o), "na", CommentField);
    return b.Finish(problem);
}

// NAME,DATE,MAG,MERR,FILT,TRANS,MTYPE,CNAME,CMAG,KNAME,KMAG,AMASS,GROUP,CHART,NOTES
bool RenderExtended(ReportRecordRenderer& renderer, const Observation& o, std::string& line, wxString& problem)
{
    // Trims only when there is a trailing blank; without this "V " would match neither the DSLR
    // test nor the filter table.
    const wxString band = o.colour.empty() || o.colour.Last() != ' ' ? o.colour : Trimmed(o.colour);
    const wxString& remarks = renderer.Remarks(o);
    // Decides whether the notes need the word DSLR. An empty band has to be excluded by itself,
    // since any string contains the empty one. Remarks that already say DSLR are left as they are,
    // so the word does not appear twice.
    const bool dslr = renderer.ImagerType(o) == SCOPE_DSLR && !band.empty() && wxString("VBR").Contains(band) &&
                      !remarks.Contains("DSLR");
    // May refer to `band` itself, which is why the band is kept in a named variable until the line
    // is finished.
    const wxString& filter = AavsoFilter(band);
    LineBuilder b(line);
    b.Text(o.starName, "", NameField);
    // Extended records have 4 decimals whatever the JD settings say; 7 digits, the point and 4
    // decimals make the 12.
    b.Plain(FormatNumber(o.jd, 12, 4));
    b.Plain(AavsoMagnitude(o));
    b.Plain(AavsoMagnitudeError(o.magnitudeError));
    b.Text(filter, "na", BandField);
    // TRANS is YES only when an imager is set as well; a transformed flag without one (-1) still
    // gives NO.
    b.Plain(std::string(o.imager != -1 && o.transformed ? "YES" : "NO"));
    b.Plain(std::string("STD"));
    b.Text(o.comparison, "na", ComparisonField);
    b.Magnitude(o.comparisonMagnitude, ComparisonField);
    b.Text(o.check, "na", CheckField);
    b.Magnitude(o.checkMagnitude, CheckField);
    // AMASS and GROUP are not recorded here, so both fields are always "na". They must stay,
    // because the checker expects 15 fields by position.
    b.Plain(std::string("na"));
    b.Plain(std::string("na"));
    b.Text(o.chart, "999999", ChartField);
    // The word goes in front of the remarks: "clouds" becomes "DSLR clouds", and empty remarks
    // become "DSLR" alone.
    if (dslr)
        b.Text(remarks.empty() ? wxString("DSLR") : "DSLR " + remarks, "na", CommentField);
    else
        b.Text(remarks, "na", CommentField);
    return b.Finish(problem);
}

// The unnamed parameter is the observer code. AAVSO records do not carry it, as the #OBSCODE
// header holds it for the whole file.
bool RenderAavso(ReportRecordRenderer& renderer, const wxString&, const Observation& o, std::string& line,
                 wxString& problem)
{
    return o.type == OBS_CCD ? RenderExtended(renderer, o, line, problem) : RenderVisual(renderer, o, line, problem);
}

// CCD observations go to the extended file, the others to the visual one.
int FileOfObservation(const Observation& o)
{
    // The result is an index into the files of AavsoFormat below and must follow their order.
    return o.type == OBS_CCD ? 1 : 0;
}

// Checks one file line by line in a single pass. Header lines fill m_seen and may change the
// delimiter; the first record triggers the test for missing headers, and each record is then split
// and its fields checked. End does the header test for a file that has no record. Problems go to
// the list given by the caller, so that list must outlive the checker.
class AavsoChecker : public ReportLineChecker
{
public:
    AavsoChecker(bool extended, double now, ReportProblems& problems)
        : m_extended(extended), m_now(now), m_problems(problems)
    {
    }

    // True tells the caller that the line was a record, false that it was a header.
    bool Line(int number, const std::string& line) override
    {
        if (line[0] == '#')
        {
            Header(number, line);
            return false;
        }
        Record(number, line);
        return true;
    }

    // Headers of a file without records.
    void End() override
    {
        if (!m_headersChecked)
            MissingHeaders(0);
    }

private:
    void Header(int number, const std::string& line)
    {
        // For "#TYPE=VISUAL" the "=" is at 5, so the key is the 4 characters after the "#". Lines
        // without "=", such as free observer text, are passed over.
        const size_t equal = line.find('=');
        if (equal == std::string::npos)
            return;
        const std::string key = line.substr(1, equal - 1);
        const std::string value = line.substr(equal + 1);
        // The key counts as seen even when its value is wrong, so a bad header is reported once
        // and not as missing too.
        m_seen.insert(key);
        if (key == "TYPE" && value != (m_extended ? "EXTENDED" : "VISUAL"))
            m_problems.Add(number,
                           wxString::Format(_("#TYPE is \"%s\", not %s"), value, m_extended ? "EXTENDED" : "VISUAL"));
        else if (key == "DELIM")
        {
            // A delimiter of the wrong length is reported and the one in force is kept, so the
            // records can still be split.
            if (value.size() != 1)
                m_problems.Add(number, _("#DELIM must be one character"));
            else
                m_delimiter = value[0];
        }
        else if (key == "DATE" && value != "JD")
            m_problems.Add(number,
                           wxString::Format(_("#DATE is \"%s\"; this file's dates are Julian Dates (JD)"), value));
        else if (key == "OBSCODE" && value.empty())
            m_problems.Add(number, _("#OBSCODE is empty"));
        else if (key == "OBSTYPE")
            CheckObsType(number, value);
    }

    void Record(int number, const std::string& line)
    {
        // Done once, at the first record: a required header that comes later does not count, since
        // the list was judged here.
        if (!m_headersChecked)
        {
            MissingHeaders(number);
            m_headersChecked = true;
        }
        // Remembered so that the end of this method can tell whether this record added any
        // problem.
        const size_t problemsBefore = m_problems.Count();
        const std::vector<std::string> fields = Split(line, m_delimiter);
        const size_t expected = m_extended ? 15 : 8;
        // With the wrong number of fields the positions mean nothing, and the checks below index
        // fields directly. The record is therefore given up after this one problem.
        if (fields.size() != expected)
        {
            m_problems.Add(number, wxString::Format(_("%d fields instead of %d"), static_cast<int>(fields.size()),
                                                    static_cast<int>(expected)));
            return;
        }
        static const char* const VisualNames[] = {"NAME",  "DATE",  "MAG",   "COMMENTCODE",
                                                  "COMP1", "COMP2", "CHART", "NOTES"};
        static const char* const ExtendedNames[] = {"NAME",  "DATE",  "MAG",   "MERR",  "FILT",
                                                    "TRANS", "MTYPE", "CNAME", "CMAG",  "KNAME",
                                                    "KMAG",  "AMASS", "GROUP", "CHART", "NOTES"};
        for (size_t i = 0; i < fields.size(); ++i)
        {
            if (fields[i].empty())
                m_problems.Add(number, wxString::Format(_("%s is empty (\"na\" stands for a missing value)"),
                                                        m_extended ? ExtendedNames[i] : VisualNames[i]));
        }
        CheckLengths(number, fields);
        CheckDate(number, fields[1]);
        // An empty MAG was already reported in the loop above, so both tests pass over it.
        // AavsoMagnitude writes at least one decimal, which satisfies the second test.
        if (!fields[2].empty() && !IsMagnitude(fields[2]))
            m_problems.Add(number, wxString::Format(_("MAG \"%s\" is no magnitude"), fields[2]));
        else if (!fields[2].empty() && fields[2].find('.') == std::string::npos)
            m_problems.Add(number, wxString::Format(_("MAG \"%s\" has no decimal point"), fields[2]));
        // The fourth field differs by format: MERR in the extended file, the comment codes in the
        // visual one.
        if (m_extended)
            CheckExtended(number, fields);
        else
            CheckCommentCodes(number, fields[3]);
        // The range is judged for a record of no other fault.
        if (m_problems.Count() == problemsBefore)
            WarnOutsideRange(number, fields[0], fields[2], m_problems);
    }

    // The longest fields the AAVSO takes.
    void CheckLengths(int number, const std::vector<std::string>& fields)
    {
        // Indexes go up to 3 and so exist in both formats. MERR is limited to the extended file
        // because field 3 holds comment codes in a visual record. The "<" of a magnitude counts
        // toward its 8 characters.
        static const struct
        {
            size_t field;
            const char* name;
            size_t length;
            bool extendedOnly;
        } Limits[] = {{0, "STARID", 30, false}, {1, "DATE", 16, false}, {2, "MAG", 8, false}, {3, "MERR", 6, true}};
        for (const auto& limit : Limits)
        {
            if ((m_extended || !limit.extendedOnly) && fields[limit.field].size() > limit.length)
                m_problems.Add(number, wxString::Format(_("%s \"%s\" is longer than %d characters"), limit.name,
                                                        fields[limit.field], static_cast<int>(limit.length)));
        }
    }

    // Reports each required key that has not been seen. The number is that of the first record, or
    // 0 when End calls it.
    void MissingHeaders(int number)
    {
        for (const char* key : {"TYPE", "OBSCODE", "SOFTWARE", "DELIM", "DATE", "OBSTYPE"})
        {
            if (!m_seen.count(key))
                m_problems.Add(number, wxString::Format(_("The header #%s is missing before the first record"), key));
        }
    }

    // The allowed types depend on the kind of file being checked, not on what its #TYPE line says.
    void CheckObsType(int number, const std::string& value)
    {
        static const std::set<std::string> visual = {"Visual", "PTG"};
        static const std::set<std::string> extended = {"CCD", "DSLR", "PEP"};
        if (!(m_extended ? extended : visual).count(value))
            m_problems.Add(number, wxString::Format(_("#OBSTYPE \"%s\" does not agree with #TYPE=%s (%s)"), value,
                                                    m_extended ? "EXTENDED" : "VISUAL",
                                                    m_extended ? "CCD, DSLR, PEP" : "Visual, PTG"));
    }

    void CheckDate(int number, const std::string& date)
    {
        if (date.empty())
            return;
        // The sign is tested separately, since a signed value could be a number and still be no
        // Julian Date.
        if (!IsNumber(date) || date[0] == '-' || date[0] == '+')
        {
            m_problems.Add(number, wxString::Format(_("DATE \"%s\" is no Julian Date"), date));
            return;
        }
        const double jd = ParseNumber(wxString(date));
        if (jd < EarliestJd || jd >= LatestJd)
            m_problems.Add(number, wxString::Format(_("DATE %s lies outside the years 1800 to 2099"), date));
        else if (m_now > 0 && jd > m_now + 1)
            m_problems.Add(number, wxString::Format(_("DATE %s lies in the future"), date));
    }

    void CheckCommentCodes(int number, const std::string& codes)
    {
        if (codes == "na" || codes.empty())
            return;
        for (char c : codes)
        {
            // strchr also finds the string's closing NUL, so a '\0' among the codes needs its own
            // test to be refused.
            if (!std::strchr(VisualCodes, c) || c == '\0')
            {
                m_problems.Add(number,
                               wxString::Format(_("COMMENTCODE \"%s\" holds a letter that is no comment code"), codes));
                // One bad letter is enough; the message shows the whole field, so further ones
                // would only repeat it.
                return;
            }
        }
    }

    void NumberOrNa(int number, const char* name, const std::string& value)
    {
        // An empty value is left out because Record has already reported it.
        if (!value.empty() && value != "na" && !IsNumber(value))
            m_problems.Add(number, wxString::Format(_("%s \"%s\" is neither a number nor \"na\""), name, value));
    }

    void CheckExtended(int number, const std::vector<std::string>& fields)
    {
        NumberOrNa(number, "MERR", fields[3]);
        // IsNumber comes first so that "na" is never parsed. 0.99 passes, 1.0 is questioned.
        if (IsNumber(fields[3]) && ParseNumber(wxString(fields[3])) >= 1)
            m_problems.Add(number, wxString::Format(_("MERR %s is 1 or more: is it the measured error?"), fields[3]));
        if (!fields[4].empty() &&
            std::none_of(std::begin(FilterCodes), std::end(FilterCodes), [&](const char* f) { return fields[4] == f; }))
            m_problems.Add(number, wxString::Format(_("FILT \"%s\" is no AAVSO filter code"), fields[4]));
        if (fields[5] != "YES" && fields[5] != "NO")
            m_problems.Add(number, wxString::Format(_("TRANS \"%s\" is neither YES nor NO"), fields[5]));
        // "na" is not accepted for TRANS or MTYPE. The comparison star is only asked for with DIF,
        // whose magnitude is a difference from that star.
        if (fields[6] != "STD" && fields[6] != "DIF" && fields[6] != "ABS")
            m_problems.Add(number, wxString::Format(_("MTYPE \"%s\" is none of STD, DIF and ABS"), fields[6]));
        else if (fields[6] == "DIF" && (fields[7] == "na" || fields[7].empty()))
            m_problems.Add(number, _("MTYPE DIF needs a comparison star (CNAME)"));
        NumberOrNa(number, "CMAG", fields[8]);
        NumberOrNa(number, "KMAG", fields[10]);
        NumberOrNa(number, "AMASS", fields[11]);
        if (!fields[12].empty() && fields[12] != "na" && !IsDigits(fields[12]))
            m_problems.Add(number,
                           wxString::Format(_("GROUP \"%s\" is neither a whole number nor \"na\""), fields[12]));
    }

    bool m_extended;
    double m_now;
    ReportProblems& m_problems;
    std::set<std::string> m_seen;
    // The comma holds until a valid #DELIM line replaces it.
    char m_delimiter = ',';
    bool m_headersChecked = false;
};

// Any kind other than AavsoExtended is checked as a visual file.
std::unique_ptr<ReportLineChecker> MakeChecker(ReportFileKind kind, double now, ReportProblems& problems)
{
    return std::make_unique<AavsoChecker>(kind == ReportFileKind::AavsoExtended, now, problems);
}
}  // namespace

// The extern is needed: a const at namespace scope is otherwise private to its source file in C++.
// The values are matched to the members of ReportFormatSpec by position, so their order must
// follow that struct.
extern const ReportFormatSpec AavsoFormat = {
    wxTRANSLATE("AAVSO"),
    wxTRANSLATE("AAVSO"),
    {{".visual.txt", ReportFileKind::AavsoVisual, OBS_VISUAL},
     {".extended.txt", ReportFileKind::AavsoExtended, OBS_CCD}},
    FileOfObservation,
    true,
    {{2, {DESTINATION_KAPA, DESTINATION_AAVSO}}, {1, {DESTINATION_KAPA}}},
    // A nightly report goes to the AAVSO, by file.
    {{1, {DESTINATION_AAVSO}}, {0, {}}},
    "%FU",
    "%E",
    SORT_BY_HARVARD,
    SORT_BY_HARVARD,
    HeaderStyle::AavsoLines,
    false,
    RenderAavso,
    MakeChecker,
};

// Compares prefixes in table order, which is why "NL" and "NR" stand before "N": "NL" gives 3,
// "NA" falls to "N" and gives 4. A type no row matches, such as "EA", or an empty one gives 2.
int JdDecimalsForType(const wxString& gcvsType)
{
    for (const TypeDecimals& row : JdDecimalsByType)
    {
        if (gcvsType.StartsWith(row.prefix))
            return row.decimals;
    }
    return 2;
}

// Writes at least one decimal even for a magnitude estimated in whole numbers. The width allows
// two digits before the point, so 14.5 with precision 1 fills 4 characters, and the "<" comes on
// top.
std::string AavsoMagnitude(const Observation& o)
{
    const int decimals = std::max(o.magnitudePrecision, 1);
    return (o.fainter ? "<" : "") + FormatNumber(o.magnitude, decimals + 3, decimals);
}

std::string AavsoMagnitudeError(double error)
{
    // Zero, negative and vanishingly small errors count as not measured.
    if (error < 1e-7)
        return "na";
    std::string text = FormatNumber(error, 1, 3);
    // Drops trailing zeros but keeps one digit after the point: 0.050 becomes 0.05, 0.200 becomes
    // 0.2 and 1.000 stops at 1.0.
    while (text.back() == '0' && text[text.size() - 2] != '.')
        text.pop_back();
    return text;
}

// Tells whether a chart name passes without comment code K. An empty name does, and so does one
// whose first four characters are digits, the first of them possibly a sign, with only ASCII after
// them: "+123abc" passes, "My chart" does not.
bool IsAavsoChart(const wxString& chart)
{
    if (chart.empty())
        return true;
    if (chart.length() == 6 && std::all_of(chart.begin(), chart.end(), IsDigit))
        return true;
    const wxString head = chart.Left(4);
    // The head is not empty here, because an empty chart returned above. A name shorter than four
    // characters is judged by what it has: "12" passes, a lone "+" does not.
    size_t start = head[0] == '+' || head[0] == '-' ? 1 : 0;
    if (start >= head.length())
        return false;
    for (size_t i = start; i < head.length(); ++i)
    {
        if (!IsDigit(head[i]))
            return false;
    }
    const wxString rest = chart.Mid(4);
    return std::all_of(rest.begin(), rest.end(), [](wxUniChar c) { return c.GetValue() < 0x80; });
}

// A band not in the table is returned as it came, by reference to the argument. The caller must
// keep that string alive as long as it uses the result, so a temporary will not do.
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
