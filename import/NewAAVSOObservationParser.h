// The reader of AAVSO visual and extended files (delimited records after "#KEY=value" headers).
#pragma once

#include "import/ObservationParser.h"

class NewAAVSOObservationParser : public ObservationParser
{
public:
    bool IsDataLine(const wxString& line) const override;
    // #TYPE, #DELIM, #OBSCODE and #DATE; other headers are ignored.
    wxString ParseHeader(const wxString& line) override;
    // A visual record of 8 fields or an extended record of 15.
    wxString ParseData(const wxString& line) override;

    bool visual = true;
    wxString delimiter = ",";
    // From #OBSCODE; empty until a valid one was read. Records carry it.
    wxString fileObserver;

protected:
    // What #DATE says: JD, or EXCEL (days since 1899-12-30, the JD less
    // 2415018.5); the records of a file with another kind of date are refused.
    double m_jdOffset = 0;
    bool m_datesKnown = true;
};
