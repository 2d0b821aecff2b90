// What the report dialog offers and how its choices map to settings and names.
#include "report/ReportChoices.h"

#include "astro/wxAstroTime.h"
#include "db/ObservationList.h"
#include "report/ReportFormat.h"

#include <wx/intl.h>

namespace
{
const char* const MonthAbbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The mail addresses of the destinations, in global-index order; the AAVSO
// takes reports by upload, not by mail.
const char* const DestinationAddresses[4] = {"valtozo@mcse.hu", "", "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp",
                                             "vsnet-adm@ooruri.kusastro.kyoto-u.ac.jp"};
const char* const DestinationNames[4] = {"KAPA/DUREN", "AAVSO", "VSNET-OBS", "VSNET-ADM"};

wxString UtDate(double jd)
{
    wxAstroTime time;
    time.SetJD(jd);
    return time.Format(wxAstroTime::FORMAT_DATE);
}
}  // namespace

const char* ReportTypeItems()
{
    return wxTRANSLATE("AAVSO|VSNET|Eclipsing|");
}

const char* DurationItems(int type)
{
    return type == REPORT_ECLIPSING ? wxTRANSLATE("Month|Special...|") : wxTRANSLATE("Month|Night|Special...|");
}

int DurationOf(int type, int selection)
{
    if (selection < 0)
        return DURATION_NONE;
    if (type == REPORT_ECLIPSING && selection >= 1)
        return DURATION_SPECIAL;
    return selection <= DURATION_SPECIAL ? selection : DURATION_NONE;
}

int DurationSelection(int type, int duration)
{
    if (type == REPORT_ECLIPSING && duration == DURATION_SPECIAL)
        return 1;
    return duration;
}

const char* DeviceItems(int type, int duration)
{
    if (type == REPORT_AAVSO && duration == DURATION_NIGHT)
        return wxTRANSLATE("File|");
    return wxTRANSLATE("File|Mail|");
}

wxString DestinationItems(int type, int duration, int device)
{
    const bool night = duration == DURATION_NIGHT;
    switch (type)
    {
    case REPORT_AAVSO:
        if (device == DEVICE_MAIL)
            return night ? "" : "KAPA/DUREN|";
        return night ? "AAVSO|" : "KAPA/DUREN|AAVSO|";
    case REPORT_VSNET:
        return "VSNET-OBS|VSNET-ADM|";
    case REPORT_ECLIPSING:
        return "KAPA/DUREN|";
    default:
        return "";
    }
}

int DestinationIndex(int type, int duration, int device, int selection)
{
    switch (type)
    {
    case REPORT_AAVSO:
        if (duration == DURATION_NIGHT && device == DEVICE_FILE)
            return DESTINATION_AAVSO;
        return selection <= 0 ? DESTINATION_KAPA : DESTINATION_AAVSO;
    case REPORT_VSNET:
        return selection <= 0 ? DESTINATION_VSNET_OBS : DESTINATION_VSNET_ADM;
    case REPORT_ECLIPSING:
        return DESTINATION_KAPA;
    default:
        return DESTINATION_NONE;
    }
}

wxString DestinationAddress(int destination)
{
    return destination >= 0 && destination < 4 ? DestinationAddresses[destination] : "";
}

wxString DestinationName(int destination)
{
    return destination >= 0 && destination < 4 ? DestinationNames[destination] : "";
}

std::vector<ReportMonth> ReportMonths(int year, int month)
{
    std::vector<ReportMonth> months;
    for (int i = 0; i < 12; ++i)
    {
        months.push_back({year, month});
        if (--month == 0)
        {
            month = 12;
            --year;
        }
    }
    return months;
}

OpenerSelection SelectionFromFilter(const wxString& filter)
{
    OpenerSelection selection;
    if (filter.length() >= 3 && filter.StartsWith("0|") && wxIsdigit(filter[2]))
    {
        const int category = filter[2] - '0';
        if (category == 0)
            selection.duration = DURATION_NIGHT;
        else if (category == 1 || category == 2)
        {
            selection.duration = DURATION_MONTH;
            selection.monthEntry = category - 1;
        }
    }
    return selection;
}

wxString MonthPeriod(int year, int month)
{
    return wxString::Format("%04d/%02d", year, month);
}

wxString NightPeriod(int year, int month, int day)
{
    return wxString::Format("%04d.%02d.%02d", year, month, day);
}

wxString SpecialPeriod(double fromJd, double toJd)
{
    return UtDate(fromJd + 0.5) + " - " + UtDate(toJd + 0.5);
}

wxString MonthlyBaseName(const wxString& folder, const wxString& code, int year, int month)
{
    const char* name = month >= 1 && month <= 12 ? MonthAbbreviations[month - 1] : "";
    return wxString::Format("%s%s%s%02d", folder, code, name, year % 100);
}

wxString NightlyBaseName(const wxString& folder, const wxString& code, int year, int month, int day)
{
    return wxString::Format("%s%s%4d%02d%02d", folder, code, year, month, day);
}

wxString SpecialBaseName(const wxString& folder, const wxString& code, int number)
{
    return wxString::Format("%s%s%04d", folder, code, number);
}

wxString ReportName(int type, int duration)
{
    wxString name = ReportFormatName(type);
    if (duration == DURATION_MONTH)
        name += " " + wxString(_("monthly"));
    else if (duration == DURATION_NIGHT)
        name += " " + wxString(_("nightly"));
    return name;
}

wxString ReportStarCondition(int type)
{
    return type == REPORT_ECLIPSING ? "%E" : "%FU";
}

int ReportSortKey(int type, int duration)
{
    if (type == REPORT_AAVSO || (type == REPORT_ECLIPSING && duration != DURATION_SPECIAL))
        return SORT_BY_HARVARD;
    return SORT_AS_QUERIED;
}
