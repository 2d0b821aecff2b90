// One observation as one line of a report file.
#include "report/ReportRecord.h"

#include "app/VConfig.h"
#include "db/Observation.h"
#include "db/StarNaming.h"
#include "db/VScopeDb.h"
#include "report/AsciiText.h"
#include "report/ReportFields.h"
#include "report/ReportFormat.h"

#include <wx/intl.h>

#include <cstdio>

namespace
{
// Builds a line field by field; the first text without an ASCII spelling
// stops it and is remembered.
class LineBuilder
{
public:
    explicit LineBuilder(std::string& line) : m_line(line) { m_line.clear(); }

    // A free text of an AAVSO record: "," becomes ";", so that no field holds
    // the delimiter; `absent` when the text is empty.
    void Text(const wxString& text, const char* absent, const char* field)
    {
        Separate();
        if (text.empty())
        {
            m_line += absent;
            return;
        }
        const size_t start = m_line.size();
        Ascii(text, field);
        for (size_t i = start; i < m_line.size(); ++i)
        {
            if (m_line[i] == ',')
                m_line[i] = ';';
        }
    }
    // A magnitude typed as text: a decimal comma is the decimal point.
    void Magnitude(const wxString& text, const char* field)
    {
        if (!text.Contains(",") && (text.empty() || (text[0] != ' ' && text.Last() != ' ')))
        {
            Text(text, "na", field);
            return;
        }
        wxString number = text;
        number.Trim(true).Trim(false);
        number.Replace(",", ".");
        Text(number, "na", field);
    }
    // A text the program made itself (numbers, codes).
    void Plain(const std::string& text)
    {
        Separate();
        m_line += text;
    }
    void Plain(const wxString& text) { Plain(std::string(text.ToAscii())); }

    // A text written as it is, in ASCII.
    void Ascii(const wxString& text, const char* field)
    {
        wxUniChar bad;
        if (!AppendAscii(m_line, text, &bad) && m_problem.empty())
            m_problem = wxString::Format(_("%s holds the character %s, which has no plain ASCII spelling"),
                                         wxGetTranslation(field), wxString(bad));
    }

    bool Ok() const { return m_problem.empty(); }
    const wxString& Problem() const { return m_problem; }

private:
    void Separate()
    {
        if (m_first)
            m_first = false;
        else
            m_line += ',';
    }

    std::string& m_line;
    bool m_first = true;
    wxString m_problem;
};

std::string FormatNumber(double value, int width, int decimals)
{
    return FormatDecimal(value, decimals, width).Trim(false).utf8_string();
}

// The magnitude text of Observation::FormatMagnitude, made without the
// toolkit's strings.
std::string MagnitudeText(const Observation& o)
{
    std::string text = o.fainter ? "<" : "";
    return text + FormatNumber(o.magnitude, o.magnitudePrecision + 3, o.magnitudePrecision);
}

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

wxString Trimmed(const wxString& text)
{
    wxString copy = text;
    return copy.Trim(true);
}

bool Finish(const LineBuilder& builder, wxString& problem)
{
    if (builder.Ok())
        return true;
    problem = builder.Problem();
    return false;
}

const char* const NameField = wxTRANSLATE("The star name");
const char* const ChartField = wxTRANSLATE("The chart");
const char* const CommentField = wxTRANSLATE("The comment");
const char* const ComparisonField = wxTRANSLATE("The comparison star");
const char* const CheckField = wxTRANSLATE("The check star");
const char* const CodesField = wxTRANSLATE("The remarks codes");
const char* const BandField = wxTRANSLATE("The band");
const char* const DesignationField = wxTRANSLATE("The Harvard designation");
}  // namespace

ReportRecordRenderer::ReportRecordRenderer(JdDecimalRule rule)
    : ReportRecordRenderer(rule, [](int id) {
          const VScope scope = VScopeDb::Get().GetById(id);
          return scope.id == -1 ? -1 : scope.type;
      })
{
}

ReportRecordRenderer::ReportRecordRenderer(JdDecimalRule rule, InstrumentType instrumentType)
    : m_rule(rule), m_instrumentType(std::move(instrumentType))
{
}

const wxString& ReportRecordRenderer::Remarks(const Observation& o)
{
    if (o.auid.empty())
        return o.remarks;
    auto found = m_designations.find(o.star);
    if (found == m_designations.end())
        found = m_designations.emplace(o.star, IsVariableDesignation(o.starName)).first;
    if (found->second)
        return o.remarks;
    m_remarks = o.remarks.empty() ? o.auid : o.remarks + ";" + o.auid;
    return m_remarks;
}

int ReportRecordRenderer::ImagerType(const Observation& o)
{
    if (o.imager == -1)
        return -1;
    auto found = m_types.find(o.imager);
    if (found == m_types.end())
        found = m_types.emplace(o.imager, m_instrumentType(o.imager)).first;
    return found->second;
}

bool ReportRecordRenderer::Render(int format, const wxString& code, const Observation& o, std::string& line,
                                  wxString& problem)
{
    switch (format)
    {
    case REPORT_AAVSO:
        return o.type == OBS_CCD ? RenderExtended(o, line, problem) : RenderVisual(o, line, problem);
    case REPORT_VSNET:
        return RenderVsnet(code, o, line, problem);
    case REPORT_ECLIPSING:
        return RenderEclipsing(code, o, line, problem);
    default:
        line.clear();
        problem = _("Unknown report format");
        return false;
    }
}

// NAME,DATE,MAG,COMMENTCODE,COMP1,COMP2,CHART,NOTES
bool ReportRecordRenderer::RenderVisual(const Observation& o, std::string& line, wxString& problem)
{
    const int decimals = m_rule.byType ? JdDecimalsForType(o.gcvsType) : m_rule.decimals;
    LineBuilder b(line);
    b.Text(o.starName, "", NameField);
    b.Plain(FormatNumber(o.jd, decimals + 8, decimals));
    b.Plain(MagnitudeText(o));
    b.Text(CommentCodes(o), "na", CodesField);
    b.Text(o.comparison, "000", ComparisonField);
    b.Text(o.check, "na", CheckField);
    b.Text(o.chart, "999999", ChartField);
    b.Text(Remarks(o), "na", CommentField);
    return Finish(b, problem);
}

// NAME,DATE,MAG,MERR,FILT,TRANS,MTYPE,CNAME,CMAG,KNAME,KMAG,AMASS,GROUP,CHART,NOTES
bool ReportRecordRenderer::RenderExtended(const Observation& o, std::string& line, wxString& problem)
{
    const wxString band = o.colour.empty() || o.colour.Last() != ' ' ? o.colour : Trimmed(o.colour);
    const wxString& remarks = Remarks(o);
    const bool dslr = ImagerType(o) == SCOPE_DSLR && !band.empty() && wxString("VBR").Contains(band) &&
                      !remarks.Contains("DSLR");
    const wxString& filter = AavsoFilter(band);
    LineBuilder b(line);
    b.Text(o.starName, "", NameField);
    b.Plain(FormatNumber(o.jd, 12, 4));
    b.Plain(MagnitudeText(o));
    b.Plain(o.magnitudeError < 1e-7 ? std::string("na")
                                    : FormatNumber(o.magnitudeError, o.magnitudePrecision + 3, o.magnitudePrecision));
    b.Text(filter, "na", BandField);
    b.Plain(std::string(o.imager != -1 && o.transformed ? "YES" : "NO"));
    b.Plain(std::string("STD"));
    b.Text(o.comparison, "na", ComparisonField);
    b.Magnitude(o.comparisonMagnitude, ComparisonField);
    b.Text(o.check, "na", CheckField);
    b.Magnitude(o.checkMagnitude, CheckField);
    b.Plain(std::string("na"));
    b.Plain(std::string("na"));
    b.Text(o.chart, "999999", ChartField);
    if (dslr)
        b.Text("DSLR " + (remarks.empty() ? wxString("na") : remarks), "na", CommentField);
    else
        b.Text(remarks, "na", CommentField);
    return Finish(b, problem);
}

// "%-10s %s %-8s %-3s": name, date, magnitude (and band), observer code
bool ReportRecordRenderer::RenderVsnet(const wxString& code, const Observation& o, std::string& line,
                                       wxString& problem)
{
    std::string name;
    std::string magnitude;
    std::string observer;
    wxUniChar bad;
    wxString field;
    wxString mag = VsnetMagnitude(o.FormatMagnitude());
    if (o.type == OBS_CCD)
        mag += Trimmed(o.colour);
    if (!AppendAscii(name, VsnetName(o.starName, o.harvard), &bad))
        field = NameField;
    else if (!AppendAscii(magnitude, mag, &bad))
        field = BandField;
    AppendAscii(observer, code);
    if (!field.empty())
    {
        problem = wxString::Format(_("%s holds the character %s, which has no plain ASCII spelling"),
                                   wxGetTranslation(field), wxString(bad));
        return false;
    }
    char text[256];
    std::snprintf(text, sizeof text, "%-10s %s %-8s %-3s", name.c_str(), VsnetDate(o.jd).c_str(), magnitude.c_str(),
                  observer.c_str());
    line = text;
    problem.clear();
    return true;
}

// "%-8s%-8s%-14sUT   %-7s%-5s%-3s": designation, name, UT moment, magnitude, band, code
bool ReportRecordRenderer::RenderEclipsing(const wxString& code, const Observation& o, std::string& line,
                                           wxString& problem)
{
    std::string harvard;
    std::string name;
    std::string band;
    std::string observer;
    wxUniChar bad;
    wxString field;
    if (!AppendAscii(harvard, o.harvard, &bad))
        field = DesignationField;
    else if (!AppendAscii(name, o.starName, &bad))
        field = NameField;
    else if (!AppendAscii(band, Trimmed(o.colour), &bad))
        field = BandField;
    AppendAscii(observer, code);
    if (!field.empty())
    {
        problem = wxString::Format(_("%s holds the character %s, which has no plain ASCII spelling"),
                                   wxGetTranslation(field), wxString(bad));
        return false;
    }
    wxString magnitude = o.FormatMagnitude();
    magnitude.Trim(true);
    char text[256];
    std::snprintf(text, sizeof text, "%-8s%-8s%-14sUT   %-7s%-5s%-3s", harvard.c_str(), name.c_str(),
                  DurenMoment(o.jd).c_str(), static_cast<const char*>(magnitude.ToAscii()), band.c_str(),
                  observer.c_str());
    line = text;
    problem.clear();
    return true;
}

wxString DescribeObservation(const Observation& o)
{
    return (o.starName.empty() ? wxString("?") : o.starName) + " " + FormatDecimal(o.jd, 4);
}
