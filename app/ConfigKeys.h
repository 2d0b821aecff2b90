// Every configuration key of Tessel, declared once with its type and default.
#pragma once

#include <wx/string.h>

#include <optional>

// A key names its path in the store and the value read when it is missing.
// Its type says how the value is stored; VConfig reads and writes each type
// (VConfig::Read / VConfig::Write), so no other code handles the stored text.

// On or off, stored as "Yes" or "No".
struct FlagKey
{
    // How a stored text other than "Yes" and "No" reads.
    enum Rule
    {
        OnOnlyWhenYes,  // on only when the text is exactly "Yes"
        OffOnlyWhenNo   // on for any text but "No"
    };
    wxString name;
    bool def = false;
    Rule rule = OnOnlyWhenYes;
};

// The values a whole number may take; a stored number outside them reads as
// `outside` (older releases read a bad number so, not as the nearest end).
struct WholeRange
{
    long lowest;
    long highest;
    long outside;
};

// A whole number, stored as decimal text ("%ld") and read as a plain
// text-to-integer conversion ("4abc" reads 4, "abc" reads 0), then kept
// within its range when it has one.
struct WholeKey
{
    WholeKey(const wxString& name, long def, std::optional<WholeRange> range = std::nullopt)
        : name(name), def(def), range(range)
    {
    }
    wxString name;
    long def;
    std::optional<WholeRange> range;
};

// A number, stored with "." as the decimal separator and read accepting "."
// or "," (ParseNumber); a text that is no number reads 0.
struct NumberKey
{
    wxString name;
    double def = 0;
};

// A text, stored as it is (also dates, folders and observer codes).
struct TextKey
{
    wxString name;
    wxString def;
};

// A list, stored as its items each followed by "|" ("U|B|V|"; SplitList).
struct ListKey
{
    wxString name;
    wxString def;
};

namespace cfg
{
// Observers and program
inline const TextKey Users{"Users", ""};  // codes of three characters, concatenated (SplitUsers)
inline const TextKey LastUser{"User/LastUsed", ""};
inline const TextKey LanguageFile{"LanguageFile", "english.mo"};
inline const TextKey ProgramRelease{"ProgramRelease", ""};

// Features
inline const FlagKey UseTooltips{"Features/UseTooltips"};
inline const FlagKey UseCharts{"Features/UseCharts"};
inline const FlagKey AutoDateAdvance{"Features/AutoDateAdvance"};
inline const FlagKey AutoScope{"Features/AutoScope"};
inline const FlagKey AskChart{"Features/AskChart"};
inline const FlagKey ImagerInComment{"Features/ImagerInComment"};
inline const WholeKey TimeSet{"Features/TimeSet", 0, WholeRange{0, 2, 1}};  // 0 local, 1 JD, 2 UT; else JD
inline const FlagKey FastInput{"Features/FastInput"};
inline const FlagKey InitialsByMail{"Features/InitialsByMail"};
inline const FlagKey Attachment{"Features/Attachment", true, FlagKey::OffOnlyWhenNo};
inline const FlagKey ReportHeader{"Features/ReportHeader"};
inline const FlagKey AutoJD{"Features/AutoJD"};
inline const WholeKey JDDec{"Features/JDDec", 2, WholeRange{1, 4, 2}};  // decimals of a reported JD

// Folders and list dates ("%Y.%m.%d")
inline const TextKey DataPath{"Directories/DataPath", ""};
inline const TextKey ReportPath{"Directories/Report", ""};
inline const TextKey ValidationFileDate{"Directories/ValidationFileDate", ""};
inline const TextKey AliasFileDate{"Directories/AliasFileDate", ""};

// Observation browser and light curve
inline const WholeKey DateSelect{"ObsBrowser/DateSelect", 0};
inline const TextKey DateSelectSpec{"ObsBrowser/DateSelectSpec", ""};
inline const TextKey LcFilters{"ObsBrowser/Lc/Filters", "v"};  // one letter a kind
inline const FlagKey LcShowGrid{"ObsBrowser/Lc/ShowGrid"};
inline const FlagKey LcCalendarAxis{"ObsBrowser/Lc/CalendarAxis"};  // calendar dates instead of JD
inline const FlagKey BrowserUtDates{"ObsBrowser/UtDates"};           // the date column in UT, not local time
inline const WholeKey BrowserWidth{"ObsBrowser/Width", 0};           // 0: as wide as the columns ask
inline const WholeKey BrowserHeight{"ObsBrowser/Height", 0};
inline const WholeKey LcSashPosition{"ObsBrowser/Lc/Sash", 0};  // height of the list above the plot; 0: half

// Import
inline const TextKey ImportFolder{"Import/Folder", ""};  // the data folder chosen last
inline const WholeKey ImportEncoding{"Import/Encoding", 0};  // TextEncoding, 0 automatic

// Reports
inline const WholeKey SpecReportNumber{"Report/SpecReportNumber", 0};
inline const WholeKey SpecFormat{"Report/SpecFormat", 0};

// Online update ("%Y%m%d%H%M%S")
inline const FlagKey ShowOnlyNeeded{"WebUpdate/ShowOnlyNeeded"};
inline const TextKey LastVersionCheckTime{"WebUpdate/LastVersionCheckTime", ""};

// Tonight's list and the night mode
inline const WholeKey TonightSetChoice{"Tonight/Set", 0, WholeRange{0, 2, 0}};
inline const WholeKey TonightTypeGroup{"Tonight/TypeGroup", 0, WholeRange{0, 5, 0}};
inline const NumberKey TonightBrightest{"Tonight/Brightest", 9};
inline const WholeKey TonightDarkLimit{"Tonight/DarkLimit", 1, WholeRange{0, 1, 1}};
inline const NumberKey TonightMinAltitude{"Tonight/MinAltitude", 20};
inline const TextKey TonightScope{"Tonight/Scope", ""};
inline const WholeKey TonightWidth{"Tonight/Width", 0};
inline const WholeKey TonightHeight{"Tonight/Height", 0};
inline const FlagKey NightMode{"View/NightMode"};

// Keys built from a prefix, a number or a code
inline const char* const ProfilesGroup = "Profiles";
inline TextKey Profile(const wxString& name) { return {"Profiles/" + name, ""}; }
inline WholeKey ReportDevice(int destination) { return {wxString::Format("Report/Device%d", destination), 0}; }
inline WholeKey ReportMailAddr(int index) { return {wxString::Format("Report/MailAddr%d", index), 0}; }
// The report keys of a destination (its global index) carry its number, the index + 1.
inline WholeKey ReportDeviceOf(int destination) { return ReportDevice(destination + 1); }
// The destination entry of a report type and duration: key number duration * 3 + type + 1, as
// stored settings have it, so three formats per duration.
constexpr int ReportMailAddrFormats = 3;
inline WholeKey ReportMailAddrOf(int duration, int type)
{
    return ReportMailAddr(duration * ReportMailAddrFormats + type + 1);
}
inline WholeKey ColumnWidth(const wxString& prefix, int column)
{
    return {wxString::Format("%s/brCol%d", prefix, column), 0};
}

// Per observer: "User/" + code + "/" + suffix. The longitude and latitude
// defaults come from DefaultLongitude and DefaultLatitude (VConfig.h).
inline const char* const UsersGroup = "User";
inline wxString UserGroup(const wxString& code) { return wxString(UsersGroup) + "/" + code; }
inline TextKey UserText(const wxString& code, const char* suffix, const wxString& def = wxString())
{
    return {UserGroup(code) + "/" + suffix, def};
}
inline TextKey UserName(const wxString& code) { return UserText(code, "Name"); }
inline TextKey UserAddress(const wxString& code) { return UserText(code, "Address"); }
inline TextKey UserCity(const wxString& code) { return UserText(code, "City"); }
inline TextKey UserCountry(const wxString& code) { return UserText(code, "Country"); }
inline TextKey UserZip(const wxString& code) { return UserText(code, "Zip"); }
inline TextKey UserEmail(const wxString& code) { return UserText(code, "Email"); }
inline TextKey UserLongitude(const wxString& code) { return UserText(code, "Longitude"); }
inline TextKey UserLatitude(const wxString& code) { return UserText(code, "Latitude"); }
inline TextKey UserHorizon(const wxString& code) { return UserText(code, "Horizon", "0"); }
inline FlagKey UserVisualMode(const wxString& code) { return {UserGroup(code) + "/VisualMode", true}; }
inline TextKey UserLastScope(const wxString& code) { return UserText(code, "LastUsedScope"); }
inline TextKey UserLastImager(const wxString& code) { return UserText(code, "LastUsedImager"); }
inline TextKey UserInitials(const wxString& code, int recipient)
{
    return {UserGroup(code) + wxString::Format("/Report/Initials%d", recipient), ""};
}
inline TextKey UserInitialsOf(const wxString& code, int destination) { return UserInitials(code, destination + 1); }
}  // namespace cfg
