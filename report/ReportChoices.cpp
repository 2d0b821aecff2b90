// What the report dialog offers and how its choices map to settings and names.
#include "report/ReportChoices.h"

#include "astro/wxAstroTime.h"
#include "db/ObservationList.h"
#include "report/ReportFormat.h"

#include <wx/intl.h>

#include <algorithm>

namespace
{
// Turns the positions picked in the report dialog into durations, destinations, period texts and
// file names, and back where the dialog must show a stored choice. What a format offers comes from
// its FormatSpec entry, so the item lists and the functions that read a selection must follow the
// same entry. A destination depends on format, duration and device together. Item texts are
// returned untranslated with "|" after each entry. The functions keep no state.
const char* const MonthAbbreviations[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The mail addresses of the destinations, in global-index order; the AAVSO
// takes reports by upload, not by mail.
const char* const DestinationAddresses[DESTINATION_COUNT] = {
    "valtozo@mcse.hu", "", "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp", "vsnet-adm@ooruri.kusastro.kyoto-u.ac.jp"};
// Both destination tables are indexed by ReportDestination and must keep the same order.
const char* const DestinationNames[DESTINATION_COUNT] = {"KAPA/DUREN", "AAVSO", "VSNET-OBS", "VSNET-ADM"};

const DeviceDestinations& DestinationsOf(ReportFormat type, ReportDuration duration)
{
    const ReportFormatSpec& spec = FormatSpec(type);
    // Only the night has its own lists; every other duration, the special one included, uses the
    // monthly ones.
    return duration == DURATION_NIGHT ? spec.nightDestinations : spec.monthDestinations;
}

wxString UtDate(double jd)
{
    wxAstroTime time;
    time.SetJD(jd);
    return time.Format(wxAstroTime::FORMAT_DATE);
}
}  // namespace

std::vector<const char*> ReportTypeItems()
{
    std::vector<const char*> items;
    // An entry's position is its format number, so the selection can serve as the format.
    for (int format = 0; format < REPORT_FORMAT_COUNT; ++format)
        items.push_back(FormatSpec(format).typeItem);
    return items;
}

const char* DurationItems(ReportFormat type)
{
    return FormatSpec(type).offersNight ? wxTRANSLATE("Month|Night|Special...|") : wxTRANSLATE("Month|Special...|");
}

ReportDuration DurationOf(ReportFormat type, int selection)
{
    if (selection < 0)
        return DURATION_NONE;
    // Without the Night entry, Special moves up to position 1, where Night would otherwise stand.
    // DurationSelection makes the same shift backwards.
    if (!FormatSpec(type).offersNight && selection >= 1)
        return DURATION_SPECIAL;
    return selection <= DURATION_SPECIAL ? static_cast<ReportDuration>(selection) : DURATION_NONE;
}

int DurationSelection(ReportFormat type, ReportDuration duration)
{
    if (!FormatSpec(type).offersNight && duration == DURATION_SPECIAL)
        return 1;
    // For the full list the enumerator itself is the position.
    return duration;
}

const char* DeviceItems(ReportFormat type, ReportDuration duration)
{
    if (DestinationsOf(type, duration).mail.count == 0)
        return wxTRANSLATE("File|");
    return wxTRANSLATE("File|Mail|");
}

wxString DestinationItems(ReportFormat type, ReportDuration duration, ReportDevice device)
{
    const DeviceDestinations& destinations = DestinationsOf(type, duration);
    const DestinationList& list = device == DEVICE_MAIL ? destinations.mail : destinations.file;
    wxString items;
    for (int i = 0; i < list.count; ++i)
        items += wxString(DestinationNames[list.entries[i]]) + "|";
    return items;
}

ReportDestination DestinationIndex(ReportFormat type, ReportDuration duration, ReportDevice device, int selection)
{
    const DeviceDestinations& destinations = DestinationsOf(type, duration);
    // Mail without any entries falls back to the file list, as does a device not yet chosen.
    const DestinationList& list =
        device == DEVICE_MAIL && destinations.mail.count > 0 ? destinations.mail : destinations.file;
    // This must come before the clamp, whose upper bound would be -1 for an empty list.
    if (list.count == 0)
        return DESTINATION_NONE;
    // With two entries, selection -1 gives the first and selection 5 the second.
    return list.entries[std::clamp(selection, 0, list.count - 1)];
}

wxString DestinationAddress(ReportDestination destination)
{
    // DESTINATION_NONE and other values outside the table give an empty address.
    return destination >= 0 && destination < DESTINATION_COUNT ? DestinationAddresses[destination] : "";
}

std::vector<ReportMonth> ReportMonths(int year, int month)
{
    std::vector<ReportMonth> months;
    for (int i = 0; i < 12; ++i)
    {
        months.push_back({year, month});
        // Going back from January leads to December of the year before: 2014/02, 2014/01, 2013/12.
        if (--month == 0)
        {
            month = 12;
            --year;
        }
    }
    return months;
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
    // Julian days begin at noon, so a bound at 0h UT ends in .5. The added half day moves it to
    // noon of the same date, where a rounding error cannot tip it into the day before: 2456658.5
    // becomes 2456659.0, still 2014.01.01.
    return UtDate(fromJd + 0.5) + " - " + UtDate(toJd + 0.5);
}

wxString MonthlyBaseName(const wxString& folder, const wxString& code, int year, int month)
{
    // A month outside 1 to 12 leaves its part of the name empty instead of reading past the table.
    const char* name = month >= 1 && month <= 12 ? MonthAbbreviations[month - 1] : "";
    // Code "ABC" with January 2014 gives "ABCJAN14" after the folder.
    return wxString::Format("%s%s%s%02d", folder, code, name, year % 100);
}

wxString NightlyBaseName(const wxString& folder, const wxString& code, int year, int month, int day)
{
    return wxString::Format("%s%s%4d%02d%02d", folder, code, year, month, day);
}

wxString SpecialBaseName(const wxString& folder, const wxString& code, int number)
{
    // Padded to four digits, so 12 becomes "0012"; a number above 9999 takes more.
    return wxString::Format("%s%s%04d", folder, code, number);
}

wxString ReportName(ReportFormat type, ReportDuration duration)
{
    // A special report gets the bare format name.
    wxString name = ReportFormatName(type);
    if (duration == DURATION_MONTH)
        name += " " + wxString(_("monthly"));
    else if (duration == DURATION_NIGHT)
        name += " " + wxString(_("nightly"));
    return name;
}

wxString ReportStarCondition(ReportFormat type)
{
    return FormatSpec(type).starCondition;
}

int ReportSortKey(ReportFormat type, ReportDuration duration)
{
    const ReportFormatSpec& spec = FormatSpec(type);
    return duration == DURATION_SPECIAL ? spec.specialSortKey : spec.sortKey;
}
