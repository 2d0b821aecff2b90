// The browser's list as CSV, and the text that describes an observation.
#include "browse/ObservationCsv.h"

#include "browse/BrowserColumns.h"
#include "browse/InstrumentNames.h"

#include <wx/intl.h>

#include <cstdio>
#include <map>
#include <utility>

namespace
{
const char* const Header =
    "JD,Star,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r\n";

wxString BandOf(const Observation& o)
{
    return o.type == OBS_VISUAL ? wxString("Vis.") : o.colour;
}

// The UTF-8 of a text; plain ASCII (nearly every field) without a converter.
void AppendUtf8(std::string& out, const wxString& text)
{
    const size_t start = out.size();
    for (const wxUniChar c : text)
    {
        if (!c.IsAscii())
        {
            out.resize(start);
            out += text.utf8_string();
            return;
        }
        out += static_cast<char>(c.GetValue());
    }
}

// A field as CsvField writes it, through a buffer kept from field to field.
void Append(std::string& out, const wxString& field, std::string& scratch)
{
    scratch.clear();
    AppendUtf8(scratch, field);
    const bool padded = !scratch.empty() && (scratch.front() == ' ' || scratch.back() == ' ');
    if (!padded && scratch.find_first_of(",\"\r\n") == std::string::npos)
        out += scratch;
    else
        out += CsvField(scratch);
}

// The magnitude with its marks, always with a '.'.
void AppendMagnitude(std::string& out, const Observation& o)
{
    char text[48];
    const int length = std::snprintf(text, sizeof text, "%s%.*f%s", o.fainter ? "<" : "", o.magnitudePrecision,
                                     o.magnitude, o.uncertain ? ":" : "");
    for (int i = 0; i < length && i < static_cast<int>(sizeof text); ++i)
        out += text[i] == ',' ? '.' : text[i];
}

// The instrument column's text of each pair of instruments, once.
class InstrumentTexts
{
public:
    explicit InstrumentTexts(InstrumentNames& names) : m_names(names) {}
    const std::string& Of(const Observation& o)
    {
        const auto key = std::make_pair(o.scope, o.type == OBS_CCD ? o.imager : -1);
        auto found = m_texts.find(key);
        if (found == m_texts.end())
        {
            std::string text;
            AppendUtf8(text, BrowserCellText(o, COLUMN_SCOPE, m_names));
            found = m_texts.emplace(key, CsvField(text)).first;
        }
        return found->second;
    }

private:
    InstrumentNames& m_names;
    std::map<std::pair<int, int>, std::string> m_texts;
};
}  // namespace

std::string CsvField(const std::string& utf8)
{
    const bool padded = !utf8.empty() && (utf8.front() == ' ' || utf8.back() == ' ');
    if (!padded && utf8.find_first_of(",\"\r\n") == std::string::npos)
        return utf8;
    std::string quoted = "\"";
    for (const char c : utf8)
    {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

wxString MagnitudeWithMarks(const Observation& o)
{
    std::string text;
    AppendMagnitude(text, o);
    return wxString(text);
}

std::string ObservationCsv(const ObservationList& list, const std::vector<size_t>& rows,
                           InstrumentNames& instruments)
{
    std::string out = Header;
    const size_t count = rows.empty() ? list.size() : rows.size();
    out.reserve(out.size() + count * 80);
    InstrumentTexts instrumentTexts(instruments);
    std::string scratch;
    char jd[32];
    for (size_t i = 0; i < count; ++i)
    {
        const Observation o = list[rows.empty() ? i : rows[i]];
        std::snprintf(jd, sizeof jd, "%.5f", o.jd);
        out += jd;
        out += ',';
        Append(out, o.starName, scratch);
        out += ',';
        AppendMagnitude(out, o);
        out += ',';
        if (o.type == OBS_VISUAL)
            out += "Vis.";
        else
            Append(out, o.colour, scratch);
        out += ',';
        out += instrumentTexts.Of(o);
        out += ',';
        Append(out, o.comparison, scratch);
        out += ',';
        Append(out, o.check, scratch);
        out += ',';
        Append(out, o.chart, scratch);
        out += ',';
        Append(out, o.visualFlags, scratch);
        out += ',';
        Append(out, o.remarks, scratch);
        out += "\r\n";
    }
    return out;
}

wxString DescribeObservation(const Observation& o, InstrumentNames& instruments, bool utDates)
{
    wxString text = ObservationDateText(o.jd, utDates) + wxString::Format("  (JD %.4f)", o.jd);
    text << "\n" << o.starName << "  " << MagnitudeWithMarks(o) << " " << BandOf(o);
    const wxString instrument = BrowserCellText(o, COLUMN_SCOPE, instruments);
    if (!instrument.empty())
        text << "\n" << instrument;
    const wxString comparison = BrowserCellText(o, COLUMN_COMPARISON, instruments);
    if (!comparison.empty())
        text << "\n" << _("Comparison stars:") << " " << comparison;
    if (!o.remarks.empty())
        text << "\n" << o.remarks;
    return text;
}
