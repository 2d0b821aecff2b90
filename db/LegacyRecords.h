// The records of the flat files of the releases before the database, and
// the conversions their values need on the way into the tables.
#pragma once

#include <wx/string.h>

#include <vector>

// Record lengths of the old files.
inline constexpr size_t LegacyStarRecord = 37;          // stars.db
inline constexpr size_t LegacyChartRecord = 80;         // chart.db
inline constexpr size_t LegacyScopeRecord = 48;         // <code>.scope
inline constexpr size_t LegacyObservationRecord = 120;  // <code>.obs, <code>*.arch

// A text field of a record: at most `length` bytes from `offset`, ending at
// the first zero byte or at the end of its slot, whichever comes first (a
// full slot never runs into the next field). Bytes outside the record read
// as nothing. Old files are in the Windows Central European code page.
wxString LegacyText(const std::vector<char>& record, size_t offset, size_t length);

struct LegacyStar
{
    wxString name, harvard, type, source;  // source: one letter or empty
};
struct LegacyChart
{
    wxString star, chart;
};
struct LegacyScope
{
    wxString name;
    int type = 0;
    int status = 0;
    wxString parameter;
};
struct LegacyObservation
{
    wxString star;
    double jd = 0;
    wxString magnitude, band, scope, chart, comparison, remarks, visualLetters;
};

LegacyStar ReadLegacyStar(const std::vector<char>& record);
LegacyChart ReadLegacyChart(const std::vector<char>& record);
LegacyScope ReadLegacyScope(const std::vector<char>& record);
LegacyObservation ReadLegacyObservation(const std::vector<char>& record);

// "P 1995" -> "010195", "P 12345" -> "12345", "#123" -> "123"; other
// identifiers unchanged.
wxString ConvertChartId(const wxString& chart);
// Old band names to the colour codes of today ("Rc" -> "R", "mv" -> "").
wxString ConvertLegacyBand(const wxString& band);
