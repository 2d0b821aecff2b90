// Reading fixed-column AAVSO report files.
#include "import/OldAAVSOObservationParser.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
bool IsDigit(wxUniChar c)
{
    return c >= '0' && c <= '9';
}

// Where the first field after `position` starts.
size_t NextStart(const RecordColumns& c, size_t position)
{
    size_t next = wxString::npos;
    for (const ColumnField& f : {c.name, c.jd, c.magnitude, c.codesAndBand, c.comparison, c.chart, c.observer,
                                 c.remarks})
        if (f.position > position && f.position < next)
            next = f.position;
    return next;
}
}  // namespace

wxString OldAAVSOObservationParser::Cut(const wxString& line, const ColumnField& field) const
{
    if (field.position >= line.length())
        return wxEmptyString;
    // Some widths reach one character into the next field (the codes into
    // the comparison stars, RIBAL's comparison stars into the chart): a field
    // ends where the next one begins, so that no character is read twice.
    const size_t next = NextStart(m_columns, field.position);
    const size_t width = next == wxString::npos ? field.width : std::min(field.width, next - field.position);
    wxString text = line.Mid(field.position, width);
    return text.Trim(true);
}

OldAAVSOObservationParser::OldAAVSOObservationParser()
    : m_columns{{8, 10}, {18, 12}, {30, 6}, {36, 7}, {42, 12}, {54, 8}, {62, 5}, {67, 32}}
{
}

bool OldAAVSOObservationParser::IsDataLine(const wxString& line) const
{
    // The first four characters are an optionally signed run of digits.
    if (line.length() < 4)
        return false;
    const size_t first = (line[0] == '+' || line[0] == '-') ? 1 : 0;
    for (size_t i = first; i < 4; ++i)
        if (!IsDigit(line[i]))
            return false;
    if (line.length() > 5 && line[4] != '+' && line[4] != '-')
        return false;
    return line.length() >= 7 && IsDigit(line[5]) && IsDigit(line[6]);
}

wxString OldAAVSOObservationParser::ParseHeader(const wxString&)
{
    return wxEmptyString;
}

wxString OldAAVSOObservationParser::ParseData(const wxString& line)
{
    StartRecord();
    if (line.length() < m_columns.remarks.position)
        return wxString::Format(_("Length of record must contain at least %d characters."),
                                static_cast<int>(m_columns.remarks.position));
    wxString error = SetName(Cut(line, m_columns.name).Trim(false));
    if (error.empty())
        error = SetJd(Cut(line, m_columns.jd).Trim(false));
    if (error.empty())
        error = SetMagnitude(Cut(line, m_columns.magnitude));
    if (!error.empty())
        return error;

    const wxString field = Cut(line, m_columns.codesAndBand);
    wxString codes;
    if (field.StartsWith(" "))
        colour = wxString(field).Trim(false);
    else if (field.find(' ') == wxString::npos)
        codes = field;
    else
    {
        codes = field.BeforeFirst(' ');
        colour = field.AfterFirst(' ').Trim(false);
    }
    type = colour.empty() ? OBS_VISUAL : OBS_CCD;
    visualFlags = ConvertRemarksCodes(codes);
    comparison = Cut(line, m_columns.comparison);
    chart = Cut(line, m_columns.chart);
    observer = Cut(line, m_columns.observer).Trim(false);
    remarks = Cut(line, m_columns.remarks);
    return wxEmptyString;
}
