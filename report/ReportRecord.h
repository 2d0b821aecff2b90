// One observation as one line of a report file.
#pragma once

#include <wx/string.h>

#include <functional>
#include <string>
#include <unordered_map>

class Observation;

// How the JD of a visual estimate is printed in AAVSO reports.
struct JdDecimalRule
{
    bool byType = false;  // decimals from the star's GCVS type
    int decimals = 2;     // otherwise this many (1 to 4)
};

// Renders observations as report lines. The star's name, designations and
// type come from the observation's display fields, which the observation
// query fills; the type of each imager is looked up once.
class ReportRecordRenderer
{
public:
    // The instrument type of an instrument id (-1 when there is none).
    using InstrumentType = std::function<int(int id)>;

    // Imager types from the instrument table.
    explicit ReportRecordRenderer(JdDecimalRule rule);
    ReportRecordRenderer(JdDecimalRule rule, InstrumentType instrumentType);

    // Writes the line of the observation in the format (no line end) into
    // `line`. False when a text of the observation has no ASCII spelling;
    // `problem` then says which field and character.
    bool Render(int format, const wxString& code, const Observation& o, std::string& line, wxString& problem);

    // What the format's renderers ask (report/formats/):
    const JdDecimalRule& Rule() const { return m_rule; }
    // The instrument type of the observation's imager, -1 when it has none.
    int ImagerType(const Observation& o);
    // The remarks of the record: the AUID joins them when the star's name is
    // no variable-star designation, so that the organisation knows the star.
    const wxString& Remarks(const Observation& o);

private:
    JdDecimalRule m_rule;
    InstrumentType m_instrumentType;
    std::unordered_map<int, int> m_types;
    std::unordered_map<int, bool> m_designations;  // by star id
    wxString m_remarks;  // remarks with the AUID joined
};

// A short description of an observation for messages: "R CAR 2456663.3750".
wxString DescribeObservation(const Observation& o);
