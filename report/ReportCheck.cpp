// Checks a report file against the published rules of its format.
#include "report/ReportCheck.h"

#include "astro/wxAstroTime.h"
#include "entry/RangeCheck.h"

#include <wx/ffile.h>
#include <wx/intl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>

namespace
{
constexpr double EarliestJd = 2378496.5;  // 1800 January 1
constexpr double LatestJd = 2488069.5;    // 2100 January 1

const char* const VisualCodes = "BDIKLSUVWYZ";
const char* const FilterCodes[] = {"U",   "B",   "V",   "R",     "I",     "J",  "H",  "K",  "TG", "TB", "TR",
                                   "CV",  "CR",  "SZ",  "SU",    "SG",    "SR", "SI", "STU", "STV", "STB",
                                   "STY", "STHBW", "STHBN", "MA", "MB", "MI", "ZS", "Y",  "HA", "HAC", "O"};

std::vector<std::string> Split(const std::string& text, char delimiter)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (true)
    {
        const size_t end = text.find(delimiter, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

bool IsDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Digits with an optional sign and an optional fraction: "12", "-0.25", "9.5".
bool IsNumber(const std::string& text)
{
    std::string digits = text;
    if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
        digits.erase(0, 1);
    const size_t point = digits.find('.');
    if (point == std::string::npos)
        return IsDigits(digits);
    const std::string whole = digits.substr(0, point);
    const std::string fraction = digits.substr(point + 1);
    return (whole.empty() || IsDigits(whole)) && IsDigits(fraction);
}

bool IsMagnitude(const std::string& text)
{
    if (text.empty())
        return false;
    return IsNumber(text[0] == '<' ? text.substr(1) : text) && text.find('+') == std::string::npos;
}

bool IsAscii(const std::string& line)
{
    return std::all_of(line.begin(), line.end(), [](char c) {
        const unsigned char u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7F;
    });
}

// Gathers the problems with their line numbers.
class Problems
{
public:
    void Add(int line, const wxString& text) { m_list.push_back({line, text}); }
    std::vector<ReportProblem> Take() { return std::move(m_list); }

private:
    std::vector<ReportProblem> m_list;
};

// A magnitude far outside the star's catalogued range: a warning, since such
// an estimate may be right.
void WarnOutsideRange(int number, const std::string& name, const std::string& magnitude, Problems& problems)
{
    const bool fainter = magnitude[0] == '<';
    const RangeCheck range = CheckRange(std::atof(magnitude.c_str() + (fainter ? 1 : 0)), fainter, wxString(name));
    if (!range.Fits())
        problems.Add(number, _("Warning: ") + RangeWarning(wxString(name), wxString(magnitude), range));
}

class AavsoChecker
{
public:
    AavsoChecker(bool extended, double now, Problems& problems)
        : m_extended(extended), m_now(now), m_problems(problems)
    {
    }

    void Header(int number, const std::string& line)
    {
        const size_t equal = line.find('=');
        if (equal == std::string::npos)
            return;
        const std::string key = line.substr(1, equal - 1);
        const std::string value = line.substr(equal + 1);
        m_seen.insert(key);
        if (key == "TYPE" && value != (m_extended ? "EXTENDED" : "VISUAL"))
            m_problems.Add(number, wxString::Format(_("#TYPE is \"%s\", not %s"), value,
                                                    m_extended ? "EXTENDED" : "VISUAL"));
        else if (key == "DELIM")
        {
            if (value.size() != 1)
                m_problems.Add(number, _("#DELIM must be one character"));
            else
                m_delimiter = value[0];
        }
        else if (key == "DATE" && value != "JD")
            m_problems.Add(number, wxString::Format(_("#DATE is \"%s\"; this file's dates are Julian Dates (JD)"),
                                                    value));
        else if (key == "OBSCODE" && value.empty())
            m_problems.Add(number, _("#OBSCODE is empty"));
        else if (key == "OBSTYPE")
            CheckObsType(number, value);
    }

    void Record(int number, const std::string& line)
    {
        if (!m_headersChecked)
        {
            MissingHeaders(number);
            m_headersChecked = true;
        }
        const std::vector<std::string> fields = Split(line, m_delimiter);
        const size_t expected = m_extended ? 15 : 8;
        if (fields.size() != expected)
        {
            m_problems.Add(number, wxString::Format(_("%d fields instead of %d"), static_cast<int>(fields.size()),
                                                    static_cast<int>(expected)));
            return;
        }
        static const char* const VisualNames[] = {"NAME", "DATE", "MAG", "COMMENTCODE", "COMP1", "COMP2", "CHART",
                                                  "NOTES"};
        static const char* const ExtendedNames[] = {"NAME", "DATE",  "MAG",  "MERR",  "FILT",
                                                    "TRANS", "MTYPE", "CNAME", "CMAG", "KNAME",
                                                    "KMAG", "AMASS", "GROUP", "CHART", "NOTES"};
        for (size_t i = 0; i < fields.size(); ++i)
        {
            if (fields[i].empty())
                m_problems.Add(number, wxString::Format(_("%s is empty (\"na\" stands for a missing value)"),
                                                        m_extended ? ExtendedNames[i] : VisualNames[i]));
        }
        CheckDate(number, fields[1]);
        if (!fields[2].empty() && !IsMagnitude(fields[2]))
            m_problems.Add(number, wxString::Format(_("MAG \"%s\" is no magnitude"), fields[2]));
        else if (!fields[2].empty())
            WarnOutsideRange(number, fields[0], fields[2], m_problems);
        if (m_extended)
            CheckExtended(number, fields);
        else
            CheckCommentCodes(number, fields[3]);
    }

    // Headers of a file without records.
    void End()
    {
        if (!m_headersChecked)
            MissingHeaders(0);
    }

private:
    void MissingHeaders(int number)
    {
        for (const char* key : {"TYPE", "OBSCODE", "SOFTWARE", "DELIM", "DATE", "OBSTYPE"})
        {
            if (!m_seen.count(key))
                m_problems.Add(number, wxString::Format(_("The header #%s is missing before the first record"), key));
        }
    }

    void CheckObsType(int number, const std::string& value)
    {
        static const std::set<std::string> visual = {"Visual", "PTG"};
        static const std::set<std::string> extended = {"CCD", "DSLR", "PEP", "CMOS", "VISDIG", "PTG"};
        if (!(m_extended ? extended : visual).count(value))
            m_problems.Add(number, wxString::Format(_("#OBSTYPE \"%s\" is not one of this format's types"), value));
    }

    void CheckDate(int number, const std::string& date)
    {
        if (date.empty())
            return;
        if (!IsNumber(date) || date[0] == '-' || date[0] == '+')
        {
            m_problems.Add(number, wxString::Format(_("DATE \"%s\" is no Julian Date"), date));
            return;
        }
        const double jd = std::atof(date.c_str());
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
            if (!std::strchr(VisualCodes, c) || c == '\0')
            {
                m_problems.Add(number, wxString::Format(_("COMMENTCODE \"%s\" holds a letter that is no comment code"),
                                                        codes));
                return;
            }
        }
    }

    void NumberOrNa(int number, const char* name, const std::string& value)
    {
        if (!value.empty() && value != "na" && !IsNumber(value))
            m_problems.Add(number, wxString::Format(_("%s \"%s\" is neither a number nor \"na\""), name, value));
    }

    void CheckExtended(int number, const std::vector<std::string>& fields)
    {
        NumberOrNa(number, "MERR", fields[3]);
        if (!fields[4].empty() &&
            std::none_of(std::begin(FilterCodes), std::end(FilterCodes), [&](const char* f) { return fields[4] == f; }))
            m_problems.Add(number, wxString::Format(_("FILT \"%s\" is no AAVSO filter code"), fields[4]));
        if (fields[5] != "YES" && fields[5] != "NO")
            m_problems.Add(number, wxString::Format(_("TRANS \"%s\" is neither YES nor NO"), fields[5]));
        if (fields[6] != "STD" && fields[6] != "DIF" && fields[6] != "ABS")
            m_problems.Add(number, wxString::Format(_("MTYPE \"%s\" is none of STD, DIF and ABS"), fields[6]));
        NumberOrNa(number, "CMAG", fields[8]);
        NumberOrNa(number, "KMAG", fields[10]);
        NumberOrNa(number, "AMASS", fields[11]);
        if (!fields[12].empty() && fields[12] != "na" && !IsDigits(fields[12]))
            m_problems.Add(number, wxString::Format(_("GROUP \"%s\" is neither a whole number nor \"na\""), fields[12]));
    }

    bool m_extended;
    double m_now;
    Problems& m_problems;
    std::set<std::string> m_seen;
    char m_delimiter = ',';
    bool m_headersChecked = false;
};

bool IsValidMoment(const std::string& digits)
{
    if (digits.size() < 8 || !IsDigits(digits))
        return false;
    const int year = std::atoi(digits.substr(0, 4).c_str());
    const int month = std::atoi(digits.substr(4, 2).c_str());
    const int day = std::atoi(digits.substr(6, 2).c_str());
    if (!IsValidDate(year, month, day))
        return false;
    if (digits.size() < 14)
        return true;
    return std::atoi(digits.substr(8, 2).c_str()) < 24 && std::atoi(digits.substr(10, 2).c_str()) < 60 &&
           std::atoi(digits.substr(12, 2).c_str()) < 60;
}

// "12.3", "<9.5", "12.34V": a magnitude, then the letters of a band.
bool IsMagnitudeWithBand(const std::string& text)
{
    size_t end = text.size();
    while (end > 0 && std::isalpha(static_cast<unsigned char>(text[end - 1])))
        --end;
    return end > 0 && IsMagnitude(text.substr(0, end));
}

void CheckVsnetRecord(int number, const std::string& line, Problems& problems)
{
    std::vector<std::string> tokens;
    for (const std::string& token : Split(line, ' '))
    {
        if (!token.empty())
            tokens.push_back(token);
    }
    if (tokens.size() < 4)
    {
        problems.Add(number, _("A record needs the star, the date, the magnitude and the observer code"));
        return;
    }
    const std::string& date = tokens[1];
    const size_t point = date.find('.');
    if (point != 8 || date.size() != 12 || !IsValidMoment(date.substr(0, 8)) || !IsDigits(date.substr(9)))
        problems.Add(number, wxString::Format(_("The date \"%s\" is not YYYYMMDD.ddd"), date));
    std::string magnitude;
    for (size_t i = 2; i + 1 < tokens.size(); ++i)
        magnitude += tokens[i];
    if (!IsMagnitudeWithBand(magnitude))
        problems.Add(number, wxString::Format(_("The magnitude \"%s\" is no magnitude"), magnitude));
    if (tokens.back().size() != 3)
        problems.Add(number, wxString::Format(_("The observer code \"%s\" is not three characters"), tokens.back()));
}

void CheckEclipsingRecord(int number, const std::string& line, Problems& problems)
{
    const size_t ut = line.find("UT   ");
    if (ut == std::string::npos || ut < 14 || !IsValidMoment(line.substr(ut - 14, 14)))
    {
        problems.Add(number, _("A record needs the UT moment as YYYYMMDDhhmmss followed by UT"));
        return;
    }
    const std::string rest = line.substr(ut + 5);
    std::vector<std::string> tokens;
    for (const std::string& token : Split(rest, ' '))
    {
        if (!token.empty())
            tokens.push_back(token);
    }
    if (tokens.empty() || !IsMagnitude(tokens[0]))
        problems.Add(number, _("The magnitude after the moment is no magnitude"));
    if (tokens.empty() || tokens.back().size() != 3)
        problems.Add(number, _("The record does not end with a three-character observer code"));
}
}  // namespace

ReportFileKind ReportFileKindOf(const wxString& path)
{
    if (path.EndsWith(".visual.aavso"))
        return ReportFileKind::AavsoVisual;
    if (path.EndsWith(".extended.aavso"))
        return ReportFileKind::AavsoExtended;
    if (path.EndsWith(".vsn"))
        return ReportFileKind::Vsnet;
    if (path.EndsWith(".fed"))
        return ReportFileKind::Eclipsing;
    return ReportFileKind::Unknown;
}

std::vector<ReportProblem> CheckReportText(ReportFileKind kind, const std::string& content, double now)
{
    Problems problems;
    // Lines end with CR LF; a header text keeps its inner breaks as LF alone.
    std::vector<std::string> lines = Split(content, '\n');
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    const bool aavso = kind == ReportFileKind::AavsoVisual || kind == ReportFileKind::AavsoExtended;
    AavsoChecker aavsoChecker(kind == ReportFileKind::AavsoExtended, now, problems);
    // VSNET and eclipsing files may begin with the observer's header text,
    // which ends with a line of dashes.
    bool inHeader = !aavso && content.find(std::string(80, '-')) != std::string::npos;
    int records = 0;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        const int number = static_cast<int>(i) + 1;
        std::string line = lines[i];
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!IsAscii(line))
            problems.Add(number, _("The line holds characters outside plain ASCII"));
        if (inHeader)
        {
            inHeader = line != std::string(80, '-');
            continue;
        }
        if (line.empty())
        {
            problems.Add(number, _("Empty line"));
            continue;
        }
        ++records;
        switch (kind)
        {
        case ReportFileKind::AavsoVisual:
        case ReportFileKind::AavsoExtended:
            if (line[0] == '#')
            {
                --records;
                aavsoChecker.Header(number, line);
            }
            else
                aavsoChecker.Record(number, line);
            break;
        case ReportFileKind::Vsnet:
            CheckVsnetRecord(number, line, problems);
            break;
        case ReportFileKind::Eclipsing:
            CheckEclipsingRecord(number, line, problems);
            break;
        case ReportFileKind::Unknown:
            break;
        }
    }
    if (aavso)
        aavsoChecker.End();
    if (records == 0)
        problems.Add(0, _("The file holds no observation"));
    return problems.Take();
}

std::vector<ReportProblem> CheckReportFile(const wxString& path)
{
    return CheckReportFile(path, ReportFileKindOf(path));
}

std::vector<ReportProblem> CheckReportFile(const wxString& path, ReportFileKind kind)
{
    wxFFile file(path, "rb");
    std::string content;
    if (file.IsOpened())
    {
        const wxFileOffset length = file.Length();
        if (length > 0)
        {
            content.resize(static_cast<size_t>(length));
            if (file.Read(content.data(), content.size()) != content.size())
                content.clear();
        }
    }
    if (!file.IsOpened())
        return {{0, wxString::Format(_("The file %s cannot be read"), path)}};
    return CheckReportText(kind, content, wxAstroTime().GetJD());
}
