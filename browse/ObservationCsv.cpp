// The browser's list as CSV, and the text that describes an observation.
#include "browse/ObservationCsv.h"

#include "browse/BrowserColumns.h"
#include "browse/InstrumentNames.h"

#include <wx/intl.h>

#include <charconv>
#include <map>
#include <utility>

namespace
{
// Writes the list as CSV and describes single observations for the tooltip. The CSV is appended
// piece by piece to one UTF-8 string, and the public CsvField and MagnitudeWithMarks wrap the same
// helpers, so quoting and marks agree everywhere. The order of these headings must match the order
// in which ObservationCsv appends its fields.
const char* const Header =
    "JD,Star,Magnitude,Band,Instrument,Comparison star,Check star,Chart,Remarks codes,Remarks\r\n";

wxString BandOf(const Observation& o)
{
    return o.type == OBS_VISUAL ? wxString("Vis.") : o.colour;
}

// A field as CsvField writes it.
void AppendField(std::string& out, std::string_view field)
{
    // Blanks at either end are quoted so that a reader does not trim them. Inside quotes each
    // quote is doubled, so 5" becomes "5""".
    const bool padded = !field.empty() && (field.front() == ' ' || field.back() == ' ');
    if (!padded && field.find_first_of(",\"\r\n") == std::string_view::npos)
    {
        out += field;
        return;
    }
    out += '"';
    for (const char c : field)
    {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// A number with that many decimals, always with a '.' (to_chars ignores the
// locale).
void AppendFixed(std::string& out, double value, int decimals)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    // A number too long for the buffer adds nothing, which leaves its field empty.
    if (error == std::errc())
        out.append(text, end);
}

// The magnitude with its marks.
void AppendMagnitude(std::string& out, bool fainter, double magnitude, int decimals, bool uncertain)
{
    if (fainter)
        out += '<';
    AppendFixed(out, magnitude, decimals);
    if (uncertain)
        out += ':';
}

// The instrument column's text of each pair of instruments, once.
class InstrumentTexts
{
public:
    explicit InstrumentTexts(InstrumentNames& names) : m_names(names) {}
    const std::string& Of(int type, int scope, int imager)
    {
        // Only CCD observations show an imager, so others use -1 and share one entry per scope.
        // The type need not be in the key, because a CCD observation with imager -1 reads the same
        // as a visual one.
        const auto key = std::make_pair(scope, type == OBS_CCD ? imager : -1);
        auto found = m_texts.find(key);
        if (found == m_texts.end())
        {
            // A scratch observation with just the fields the scope column reads lets
            // BrowserCellText build the text, so the CSV names instruments as the list does.
            Observation o;
            o.type = type;
            o.scope = scope;
            o.imager = imager;
            std::string text;
            AppendField(text, BrowserCellText(o, COLUMN_SCOPE, m_names).utf8_string());
            found = m_texts.emplace(key, std::move(text)).first;
        }
        // The reference stays valid while more entries are added, as a std::map does not move its
        // elements.
        return found->second;
    }

private:
    // Held by reference, so the names must outlive this object.
    InstrumentNames& m_names;
    std::map<std::pair<int, int>, std::string> m_texts;
};
}  // namespace

std::string CsvField(std::string_view utf8)
{
    std::string field;
    AppendField(field, utf8);
    return field;
}

wxString MagnitudeWithMarks(const Observation& o)
{
    std::string text;
    AppendMagnitude(text, o.fainter, o.magnitude, o.magnitudePrecision, o.uncertain);
    return wxString(text);
}

std::string ObservationCsv(const ObservationList& list, const std::vector<size_t>& rows,
                           InstrumentNames& instruments)
{
    std::string out = Header;
    const size_t count = rows.empty() ? list.size() : rows.size();
    // About 80 bytes a line is only an estimate to save reallocations; longer lines still fit.
    out.reserve(out.size() + count * 80);
    InstrumentTexts instrumentTexts(instruments);
    for (size_t i = 0; i < count; ++i)
    {
        // Row numbers are indexes into the list, written in the order given, and must be valid for
        // it.
        const size_t at = rows.empty() ? i : rows[i];
        const ObservationList::Row& row = list.RowAt(at);
        // Puts the comma before its field, so the JD, which opens the line, is written without
        // this helper.
        const auto text = [&](ObservationList::Text which) {
            out += ',';
            AppendField(out, list.TextAt(at, which));
        };
        AppendFixed(out, row.jd, 5);
        text(ObservationList::TEXT_STAR_NAME);
        out += ',';
        AppendMagnitude(out, row.fainter, row.magnitude, row.magnitudePrecision, row.uncertain);
        if (row.type == OBS_VISUAL)
            out += ",Vis.";
        else
            text(ObservationList::TEXT_COLOUR);
        out += ',';
        // Already quoted where needed when it was cached; passing it through AppendField again
        // would double the quotes.
        out += instrumentTexts.Of(row.type, row.scope, row.imager);
        text(ObservationList::TEXT_COMPARISON);
        text(ObservationList::TEXT_CHECK);
        text(ObservationList::TEXT_CHART);
        text(ObservationList::TEXT_VISUAL_FLAGS);
        text(ObservationList::TEXT_REMARKS);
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
    // Uses the list's cell text, so a visual estimate's check star follows its comparison star
    // after a comma.
    const wxString comparison = BrowserCellText(o, COLUMN_COMPARISON, instruments);
    if (!comparison.empty())
        text << "\n" << _("Comparison stars:") << " " << comparison;
    if (!o.remarks.empty())
        text << "\n" << o.remarks;
    return text;
}
