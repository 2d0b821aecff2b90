// What the report dialog offers and how its choices map to settings and names.
#pragma once

#include "report/ReportFormat.h"

#include <wx/string.h>

#include <vector>

// The entries of the report type choice, in the order of the formats (untranslated).
std::vector<const char*> ReportTypeItems();
// "Month|Night|Special...|", or "Month|Special...|" for a format without nightly reports.
const char* DurationItems(ReportFormat type);
// The duration a selection (0-based) of the duration choice stands for.
ReportDuration DurationOf(ReportFormat type, int selection);
// The selection of the duration choice that shows a duration.
int DurationSelection(ReportFormat type, ReportDuration duration);
// "File|Mail|", or "File|" where the duration has no mail destination.
const char* DeviceItems(ReportFormat type, ReportDuration duration);
// The destination entries, "|"-terminated, untranslated (may be empty).
wxString DestinationItems(ReportFormat type, ReportDuration duration, ReportDevice device);
// The global index of the destination entry at `selection` (0-based; out of
// range it means the nearest entry). Before a device is chosen, the entries
// by file count.
ReportDestination DestinationIndex(ReportFormat type, ReportDuration duration, ReportDevice device, int selection);
// The fixed mail address of a destination (empty for the AAVSO and none).
wxString DestinationAddress(ReportDestination destination);

// A month of the month choice.
struct ReportMonth
{
    int year = 0;
    int month = 0;  // 1 to 12
};
// The twelve months of the choice: the month of (year, month) first, then going back.
std::vector<ReportMonth> ReportMonths(int year, int month);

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
wxString ReportName(ReportFormat type, ReportDuration duration);
// "%FU" for AAVSO and VSNET reports (catalogue and user stars), "%E" for Eclipsing.
wxString ReportStarCondition(ReportFormat type);
// The sort key of the observation query: Harvard/AUID then JD for AAVSO and
// for monthly and nightly eclipsing reports, the query's own order otherwise.
int ReportSortKey(ReportFormat type, ReportDuration duration);
