// Parsing and testing the star condition of an observation query.
#include "db/StarCondition.h"

#include <wx/tokenzr.h>

#include <algorithm>

StarCondition::StarCondition(const wxString& condition)
{
    const wxString text = condition.empty() ? wxString("%FUEI") : condition;
    if (text.StartsWith("%", &m_text))
    {
        m_mode = Mode::Source;
        return;
    }
    if (text.StartsWith("=", &m_text))
    {
        m_mode = Mode::Name;
        return;
    }
    m_mode = Mode::Types;
    wxString list = text;
    m_negated = list.StartsWith("~", &list);
    // A list edited by hand may lack its last ";".
    wxStringTokenizer codes(list, ";", wxTOKEN_STRTOK);
    while (codes.HasMoreTokens())
        m_codes.push_back(codes.GetNextToken());
}

bool StarCondition::Matches(const wxString& name, const wxString& type, const wxString& source) const
{
    switch (m_mode)
    {
    case Mode::Source:
        return source.length() == 1 && m_text.Find(source[0]) != wxNOT_FOUND;
    case Mode::Name:
        return name == m_text;
    case Mode::Types:
        break;
    }
    const bool listed = std::find(m_codes.begin(), m_codes.end(), BaseType(type)) != m_codes.end();
    return listed != m_negated;
}

wxString BaseType(const wxString& type)
{
    // Cut at whichever mark comes first, so that "UGSU+E:" is still a UGSU
    // and "EA/SD" an EA.
    return type.Left(type.find_first_of(":+/"));
}
