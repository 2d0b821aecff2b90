// What the record renderers of the formats share.
#include "report/formats/RecordText.h"

#include "app/VConfig.h"
#include "astro/wxAstroTime.h"
#include "db/Observation.h"
#include "report/AsciiText.h"

#include <wx/intl.h>

// Turns observation texts into ASCII fields, either joined by commas through LineBuilder or
// spelled into separate strings by SpellFields for fixed columns. Both take a field name from the
// constants below and word a failure through NoAsciiSpelling. LineBuilder keeps the failure until
// Finish is called, while SpellFields returns at once.
const char* const NameField = wxTRANSLATE("The star name");
const char* const ChartField = wxTRANSLATE("The chart");
const char* const CommentField = wxTRANSLATE("The comment");
const char* const ComparisonField = wxTRANSLATE("The comparison star");
const char* const CheckField = wxTRANSLATE("The check star");
const char* const CodesField = wxTRANSLATE("The remarks codes");
const char* const BandField = wxTRANSLATE("The band");
const char* const DesignationField = wxTRANSLATE("The Harvard designation");

wxString NoAsciiSpelling(const char* field, wxUniChar bad)
{
    // The field names are only marked by wxTRANSLATE, so they are translated here, when the
    // message is built.
    return wxString::Format(_("%s holds the character %s, which has no plain ASCII spelling"), wxGetTranslation(field),
                            wxString(bad));
}

void LineBuilder::Text(const wxString& text, const char* absent, const char* field)
{
    Separate();
    if (text.empty())
    {
        m_line += absent;
        return;
    }
    // Only the new text is searched, so the separators before it survive: "R CAR," and "a,b" give
    // "R CAR,a;b".
    const size_t start = m_line.size();
    Ascii(text, field);
    for (size_t i = start; i < m_line.size(); ++i)
    {
        if (m_line[i] == ',')
            m_line[i] = ';';
    }
}

void LineBuilder::Magnitude(const wxString& text, const char* field)
{
    // A comma has to become a point before Text sees it, or "12,3" would come out as "12;3".
    // Blanks alone are trimmed to nothing and give "na".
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

void LineBuilder::Plain(const std::string& text)
{
    Separate();
    m_line += text;
}

bool LineBuilder::Finish(wxString& problem) const
{
    if (m_problem.empty())
        return true;
    problem = m_problem;
    return false;
}

void LineBuilder::Separate()
{
    // A flag, not a test for an empty line, because an empty first field still needs its comma
    // after it.
    if (m_first)
        m_first = false;
    else
        m_line += ',';
}

void LineBuilder::Ascii(const wxString& text, const char* field)
{
    wxUniChar bad;
    if (!AppendAscii(m_line, text, &bad) && m_problem.empty())
        m_problem = NoAsciiSpelling(field, bad);
}

bool SpellFields(std::initializer_list<AsciiField> fields, wxString& problem)
{
    // Fields before the failing one are already filled, so the strings are of use only when this
    // returns true.
    for (const AsciiField& field : fields)
    {
        wxUniChar bad;
        if (!AppendAscii(field.out, field.text, &bad))
        {
            problem = NoAsciiSpelling(field.field, bad);
            return false;
        }
    }
    problem.clear();
    return true;
}

std::string FormatNumber(double value, int width, int decimals)
{
    std::string text = FormatDecimalText(value, decimals, width);
    text.erase(0, text.find_first_not_of(' '));
    return text;
}

CalendarMoment UtMomentOf(double jd)
{
    wxAstroTime time;
    time.SetJD(jd);
    return time.UTMoment();
}

wxString Trimmed(const wxString& text)
{
    wxString copy = text;
    return copy.Trim(true);
}
