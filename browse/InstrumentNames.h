// The names of instruments by id, each looked up once.
#pragma once

#include <wx/string.h>

#include <map>

class InstrumentNames
{
public:
    // The instrument's name ("n/e" for the naked eye); empty when it does not exist.
    const wxString& Of(int id);

private:
    std::map<int, wxString> m_names;
};
