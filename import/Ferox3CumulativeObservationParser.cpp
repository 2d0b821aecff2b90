// Reading Ferox 3 cumulative files.
#include "import/Ferox3CumulativeObservationParser.h"

#include <wx/intl.h>

// Sets the inherited reader to "|" between fields and visual records, then takes from the header
// lines only a version check and the observer's code.
Ferox3CumulativeObservationParser::Ferox3CumulativeObservationParser()
{
    delimiter = "|";
    visual = true;
}

wxString Ferox3CumulativeObservationParser::ParseHeader(const wxString& line)
{
    if (line.find("Ferox") != wxString::npos)
    {
        if (!line.StartsWith("#Ferox Version 3"))
            return _("This is not Ferox Version 3.x file.");
        return wxEmptyString;
    }
    if (!line.StartsWith("#Cumulative"))
        return wxEmptyString;
    const size_t by = line.find("By");
    if (by == wxString::npos)
        return wxEmptyString;
    // Skips "By" and the blank after it, then cuts at the next blank: "By ABC 2007" leaves "ABC".
    wxString code = line.Mid(by + 3);
    const size_t blank = code.find(' ');
    if (blank != wxString::npos)
        code.Truncate(blank);
    return SetFileObserver(code, _("The observer code '%s' of the #Cumulative line is not three letters A-Z or "
                                   "digits."));
}
