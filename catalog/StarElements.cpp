// The shipped star elements of the data archive.
#include "catalog/StarElements.h"

#include "app/VConfig.h"
#include "db/StarListReader.h"

#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/tokenzr.h>

namespace
{
// Loads the star list as one block of text and parses a star's line only when it is asked for.
// Read stores the text and notes where each named line begins; Find goes to that offset and splits
// the line into the fields numbered here, whose order is that of the columns in the text. Key
// shapes the names on both sides, so storing and looking up must keep using it alike.
enum Field
{
    FIELD_NAME,
    FIELD_RA,
    FIELD_DEC,
    FIELD_MAX,
    FIELD_MIN,
    FIELD_BAND,
    FIELD_EPOCH,
    FIELD_PERIOD,
    FIELD_SOURCE,
    FIELD_COUNT
};

std::string Key(const wxString& name)
{
    wxString key = name;
    key.Trim(true).Trim(false).MakeUpper();
    return key.ToStdString();
}

// A number as the list writes it ("2453820.", "2.8673043"); 0 when empty or none.
double NumberOf(const wxString& text, bool& given)
{
    double value = 0;
    // ToCDouble expects a decimal point whatever the user's locale is, and fails unless the whole
    // text is a number.
    given = text.ToCDouble(&value);
    return given ? value : 0;
}

// A magnitude that may carry a sign or parentheses: the digits alone.
bool MagnitudeOf(wxString text, double& value)
{
    text.Replace("(", "");
    text.Replace(")", "");
    text.Replace("<", "");
    text.Replace(">", "");
    return text.ToCDouble(&value);
}
}  // namespace

bool StarElements::Range(double& bright, double& faint) const
{
    double max = 0, min = 0;
    if (!MagnitudeOf(maxText, max) || !MagnitudeOf(minText, min))
        return false;
    bright = max;
    // The parentheses mark an amplitude, which is why the raw text is tested: 2.12 with "(0.02)"
    // gives 2.14, while 2.12 with "3.39" gives 3.39.
    faint = minText.StartsWith("(") ? max + min : min;
    return true;
}

bool StarElementsTable::Read(wxInputStream& in)
{
    m_text = ReadAllBytes(in);
    m_lines.clear();
    m_lines.reserve(60000);
    size_t at = 0;
    while (at < m_text.size())
    {
        size_t end = m_text.find('\n', at);
        if (end == std::string::npos)
            end = m_text.size();
        if (m_text[at] != ';')
        {
            const size_t bar = m_text.find('|', at);
            // The search for the bar runs on past the line's end, so one found in a later line
            // must not count; this also skips blank lines.
            if (bar != std::string::npos && bar < end)
            {
                std::string name = m_text.substr(at, bar - at);
                // With emplace the first line of a name wins; later duplicates are ignored.
                m_lines.emplace(Key(wxString::FromUTF8(name)), at);
            }
        }
        at = end + 1;
    }
    return !m_lines.empty();
}

bool StarElementsTable::ReadShipped()
{
    const wxString location = VConfig::Get().GetDataArchivePath("elements.txt");
    // Handlers are registered for the whole program, so one is added only when no other can open
    // the path.
    if (!wxFileSystem::HasHandlerForPath(location))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(location));
    return file && file->GetStream() && Read(*file->GetStream());
}

std::optional<StarElements> StarElementsTable::Find(const wxString& name) const
{
    const auto found = m_lines.find(Key(name));
    if (found == m_lines.end())
        return std::nullopt;
    size_t end = m_text.find('\n', found->second);
    if (end == std::string::npos)
        end = m_text.size();
    wxString line = DecodeTextLine(m_text.substr(found->second, end - found->second));
    // Also removes the carriage return of a CRLF line, which would otherwise end up in the last
    // field.
    line.Trim(true);
    // Empty fields must be kept, or a missing value would shift the ones after it.
    const wxArrayString fields = wxStringTokenize(line, "|", wxTOKEN_RET_EMPTY_ALL);
    // A name can thus be indexed and still give no star; extra fields are ignored.
    if (fields.size() < FIELD_COUNT)
        return std::nullopt;
    StarElements e;
    e.name = fields[FIELD_NAME];
    bool hasRa = false, hasDec = false, given = false;
    e.ra = NumberOf(fields[FIELD_RA], hasRa);
    e.dec = NumberOf(fields[FIELD_DEC], hasDec);
    e.hasPosition = hasRa && hasDec;
    e.maxText = fields[FIELD_MAX];
    e.minText = fields[FIELD_MIN];
    e.band = fields[FIELD_BAND];
    e.epoch = NumberOf(fields[FIELD_EPOCH], given);
    // "(38.)": a dwarf nova's mean cycle, uncertain; read as its value.
    wxString period = fields[FIELD_PERIOD];
    period.Replace("(", "");
    period.Replace(")", "");
    e.period = NumberOf(period, given);
    if (!fields[FIELD_SOURCE].empty())
        e.positionSource = fields[FIELD_SOURCE][0];
    return e;
}
