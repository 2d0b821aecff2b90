// The reader of AAVSO visual and extended files (delimited records after "#KEY=value" headers).
#pragma once

#include "import/ObservationParser.h"

class NewAAVSOObservationParser : public ObservationParser
{
public:
    bool IsDataLine(const wxString& line) const override;
    // #TYPE, #DELIM (a character, "tab" or "comma"), #OBSCODE and #DATE (JD,
    // HJD or EXCEL); other headers are ignored.
    wxString ParseHeader(const wxString& line) override;
    // A visual record of 8 fields or an extended record of 15.
    wxString ParseData(const wxString& line) override;

    bool visual = true;
    wxString delimiter = ",";
    // From #OBSCODE; empty until a valid one was read. Records carry it.
    wxString fileObserver;

protected:
    wxString SetExcelDate(const wxString& text);
    // Takes a valid observer code as the file's; otherwise clears it and
    // returns `refusal` with the code in place of its %s.
    wxString SetFileObserver(const wxString& code, const wxString& refusal);

    // What #DATE says; the records of a file with another kind of date are refused.
    enum class Dates
    {
        Julian,
        Heliocentric,  // HJD in UT
        Excel,         // ReadExcelDate
        Unknown
    };
    Dates m_dates = Dates::Julian;
};
