// What the report dialog offers and how its choices map to settings and names.
#pragma once

#include <wx/string.h>

#include <vector>

// Durations of a report (the selection of the duration choice maps to them
// through DurationOf).
enum ReportDuration
{
    DURATION_NONE = -1,
    DURATION_MONTH = 0,
    DURATION_NIGHT = 1,
    DURATION_SPECIAL = 2
};

// Devices.
enum ReportDevice
{
    DEVICE_FILE = 0,
    DEVICE_MAIL = 1
};

// Global indices of the destinations.
enum ReportDestination
{
    DESTINATION_NONE = -1,
    DESTINATION_KAPA = 0,
    DESTINATION_AAVSO = 1,
    DESTINATION_VSNET_OBS = 2,
    DESTINATION_VSNET_ADM = 3
};

// "AAVSO|VSNET|Eclipsing|" (untranslated).
const char* ReportTypeItems();
// "Month|Night|Special...|", or "Month|Special...|" for Eclipsing.
const char* DurationItems(int type);
// The duration a selection of the duration choice stands for.
int DurationOf(int type, int selection);
// The selection of the duration choice that shows a duration.
int DurationSelection(int type, int duration);
// "File|Mail|", or "File|" for a nightly AAVSO report.
const char* DeviceItems(int type, int duration);
// The destination entries, "|"-terminated, untranslated (may be empty).
wxString DestinationItems(int type, int duration, int device);
// The global index of a destination entry. A nightly AAVSO report goes to the
// AAVSO whatever the list shows, so it uses the AAVSO's index.
int DestinationIndex(int type, int duration, int device, int selection);
// The fixed mail address of a destination (empty for the AAVSO and none).
wxString DestinationAddress(int destination);
// The destination's name: "KAPA/DUREN", "AAVSO", "VSNET-OBS", "VSNET-ADM".
wxString DestinationName(int destination);

// A month of the month choice.
struct ReportMonth
{
    int year = 0;
    int month = 0;  // 1 to 12
};
// The twelve months of the choice: the month of (year, month) first, then going back.
std::vector<ReportMonth> ReportMonths(int year, int month);

// What the filter string of the dialog's opener (the browser) preselects.
struct OpenerSelection
{
    int duration = DURATION_SPECIAL;
    int monthEntry = 1;  // for DURATION_MONTH: 0 the current month, 1 the one before
};
// "0|0|..." (last observation night) selects Night, "0|1|" and "0|2|" Month
// (current or last), anything else Special.
OpenerSelection SelectionFromFilter(const wxString& filter);

// Period texts: "2014/01", "2014.01.05", "2014.01.01 - 2014.02.01".
wxString MonthPeriod(int year, int month);
wxString NightPeriod(int year, int month, int day);
// The UT dates of from + 0.5 and to + 0.5, joined by " - ".
wxString SpecialPeriod(double fromJd, double toJd);

// Base names of the report files (folder with its trailing separator).
wxString MonthlyBaseName(const wxString& folder, const wxString& code, int year, int month);
wxString NightlyBaseName(const wxString& folder, const wxString& code, int year, int month, int day);
wxString SpecialBaseName(const wxString& folder, const wxString& code, int number);

// The report's name for its statistics: "AAVSO monthly", "VSNET nightly", "DUREN eclipsing".
wxString ReportName(int type, int duration);
// "%FU" for AAVSO and VSNET reports (catalogue and user stars), "%E" for Eclipsing.
wxString ReportStarCondition(int type);
// The sort key of the observation query: Harvard/AUID then JD for AAVSO and
// for monthly and nightly eclipsing reports, the query's own order otherwise.
int ReportSortKey(int type, int duration);
