// The reader of the older fixed-column AAVSO report files (and Ferox 1.2 to 2.2 files).
#pragma once

#include "import/ObservationParser.h"

// Where a field of a fixed-column record starts (0-based) and how wide it is.
struct ColumnField
{
    size_t position;
    size_t width;
};

// The columns of a fixed-column record.
struct RecordColumns
{
    ColumnField name;
    ColumnField jd;
    ColumnField magnitude;
    ColumnField codesAndBand;
    ColumnField comparison;
    ColumnField chart;
    ColumnField observer;
    ColumnField remarks;
};

class OldAAVSOObservationParser : public ObservationParser
{
public:
    OldAAVSOObservationParser();

    // A line that begins with a Harvard designation ("0214-03").
    bool IsDataLine(const wxString& line) const override;
    // Header lines carry nothing this reader needs.
    wxString ParseHeader(const wxString& line) override;
    wxString ParseData(const wxString& line) override;

protected:
    // The field cut out of the line, trailing blanks removed.
    wxString Cut(const wxString& line, const ColumnField& field) const;

    RecordColumns m_columns;
};
