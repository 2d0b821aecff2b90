// The checks of the chart dialog: the star name and the chart identifier, with the reading of six-digit chart dates.
#pragma once

#include <wx/datetime.h>
#include <wx/string.h>

// The century of a two-digit chart year: the 2000s while that year has come,
// else the 1900s. So every two-digit year names a year that is not in the
// future, and the dates accepted run from a hundred years back to today
// (in 2025: 1926 to 2025; 2000 to 2025 take precedence over 1900 to 1925,
// when AAVSO charts were rare).
int ChartDateYear(int twoDigitYear, int currentYear);

// True when the identifier is read as a chart date YYMMDD: exactly six
// characters forming a number (digits, optionally after a leading sign).
bool IsChartDate(const wxString& identifier);

// The result of CheckChartFields, in the order the fields are checked.
enum class ChartCheck
{
    Ok,
    NoStar,       // the star name was to be typed and is empty
    NoChartId,    // the identifier is empty
    BadChartDate  // a six-digit identifier that is no date, or a date after today
};

// What the observer typed in the chart dialog.
struct ChartFields
{
    wxString starName;  // checked only when `typedStar`
    wxString chartId;   // on Ok: blanks at both ends removed, otherwise as typed
    bool typedStar = false;
};

// Checks the fields in their order and stops at the first fault. A chart
// date must be a valid calendar date (ChartDateYear places its century) and
// not later than `today`: a chart cannot be dated in the future. Any other
// identifier is accepted as typed. The star itself is looked up by the
// dialog, which may have to ask the observer about an unknown one.
ChartCheck CheckChartFields(ChartFields& fields, const wxDateTime& today = wxDateTime::Today());
