// The browser's list as CSV, and the text that describes an observation.
#include "browse/ObservationCsv.h"

#include "browse/BrowserColumns.h"
#include "browse/InstrumentNames.h"

#include <wx/intl.h>

#include <cstdio>

namespace
{
const char* const Header =
    "JD,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r\n";

wxString BandOf(const Observation& o)
{
    return o.type == OBS_VISUAL ? wxString("Vis.") : o.colour;
}

void Append(std::string& out, const wxString& field)
{
    out += CsvField(field.ToStdString(wxConvUTF8));
}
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
    wxString text = o.FormatMagnitude();
    text.Replace(" ", "");
    if (o.uncertain)
        text += ":";
    return text;
}

std::string ObservationCsv(const ObservationList& list, const std::vector<size_t>& rows,
                           InstrumentNames& instruments)
{
    std::string out = Header;
    const size_t count = rows.empty() ? list.size() : rows.size();
    out.reserve(out.size() + count * 80);
    char jd[32];
    for (size_t i = 0; i < count; ++i)
    {
        const Observation o = list[rows.empty() ? i : rows[i]];
        std::snprintf(jd, sizeof jd, "%.5f", o.jd);
        out += jd;
        out += ',';
        Append(out, MagnitudeWithMarks(o));
        out += ',';
        Append(out, BandOf(o));
        out += ',';
        Append(out, BrowserCellText(o, COLUMN_SCOPE, instruments));
        out += ',';
        Append(out, o.comparison);
        out += ',';
        Append(out, o.check);
        out += ',';
        Append(out, o.chart);
        out += ',';
        Append(out, o.visualFlags);
        out += ',';
        Append(out, o.remarks);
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
