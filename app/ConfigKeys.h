// Every configuration key of Tessel with the default its readers use.
#pragma once

#include <wx/string.h>

// A key and the value read when it is missing.
struct ConfigKey
{
    const char* name;
    const char* def;
};

namespace cfg
{
// Observers and program
inline constexpr ConfigKey Users{"Users", ""};
inline constexpr ConfigKey LastUser{"User/LastUsed", ""};
inline constexpr ConfigKey LanguageFile{"LanguageFile", "english.mo"};
inline constexpr ConfigKey ProgramRelease{"ProgramRelease", ""};

// Features (Yes/No unless noted)
inline constexpr ConfigKey UseTooltips{"Features/UseTooltips", "No"};
inline constexpr ConfigKey UseCharts{"Features/UseCharts", "No"};
inline constexpr ConfigKey AutoDateAdvance{"Features/AutoDateAdvance", "No"};
inline constexpr ConfigKey AutoScope{"Features/AutoScope", "No"};
inline constexpr ConfigKey AskChart{"Features/AskChart", "No"};
inline constexpr ConfigKey ImagerInComment{"Features/ImagerInComment", "No"};
inline constexpr ConfigKey TimeSet{"Features/TimeSet", "0"};  // 0 local, 1 JD, 2 UT
inline constexpr ConfigKey FastInput{"Features/FastInput", "No"};
inline constexpr ConfigKey InitialsByMail{"Features/InitialsByMail", "No"};
inline constexpr ConfigKey Attachment{"Features/Attachment", "Yes"};
inline constexpr ConfigKey ReportHeader{"Features/ReportHeader", "No"};
inline constexpr ConfigKey AutoJD{"Features/AutoJD", "No"};
inline constexpr ConfigKey JDDec{"Features/JDDec", "2"};

// Folders and list dates ("%Y.%m.%d")
inline constexpr ConfigKey DataPath{"Directories/DataPath", ""};
inline constexpr ConfigKey ReportPath{"Directories/Report", ""};
inline constexpr ConfigKey ValidationFileDate{"Directories/ValidationFileDate", ""};
inline constexpr ConfigKey AliasFileDate{"Directories/AliasFileDate", ""};

// Observation browser and light curve
inline constexpr ConfigKey DateSelect{"ObsBrowser/DateSelect", "0"};
inline constexpr ConfigKey DateSelectSpec{"ObsBrowser/DateSelectSpec", ""};
inline constexpr ConfigKey LcFilters{"ObsBrowser/Lc/Filters", "v"};
inline constexpr ConfigKey LcShowGrid{"ObsBrowser/Lc/ShowGrid", "No"};

// Reports
inline constexpr ConfigKey SpecReportNumber{"Report/SpecReportNumber", "0"};
inline constexpr ConfigKey SpecFormat{"Report/SpecFormat", "0"};

// Online update ("%Y%m%d%H%M%S")
inline constexpr ConfigKey ShowOnlyNeeded{"WebUpdate/ShowOnlyNeeded", "No"};
inline constexpr ConfigKey LastVersionCheckTime{"WebUpdate/LastVersionCheckTime", ""};

// Keys built from a prefix, a number or a code
inline constexpr const char* ProfilesGroup = "Profiles";
inline wxString Profile(const wxString& name) { return "Profiles/" + name; }
inline wxString ReportDevice(int destination) { return wxString::Format("Report/Device%d", destination); }
inline wxString ReportMailAddr(int index) { return wxString::Format("Report/MailAddr%d", index); }
inline wxString ColumnWidth(const wxString& prefix, int column) { return wxString::Format("%s/brCol%d", prefix, column); }

// Per observer: "User/" + code + "/" + suffix
inline wxString UserGroup(const wxString& code) { return "User/" + code; }
inline wxString UserKey(const wxString& code, const wxString& suffix) { return UserGroup(code) + "/" + suffix; }
inline wxString UserInitials(const wxString& code, int recipient) { return UserKey(code, wxString::Format("Report/Initials%d", recipient)); }
// Suffixes of the per-observer keys and their defaults. The longitude and
// latitude defaults come from DefaultLongitude and DefaultLatitude (VConfig.h).
inline constexpr ConfigKey UserName{"Name", ""};
inline constexpr ConfigKey UserAddress{"Address", ""};
inline constexpr ConfigKey UserCity{"City", ""};
inline constexpr ConfigKey UserCountry{"Country", ""};
inline constexpr ConfigKey UserZip{"Zip", ""};
inline constexpr ConfigKey UserEmail{"Email", ""};
inline constexpr ConfigKey UserLongitude{"Longitude", ""};
inline constexpr ConfigKey UserLatitude{"Latitude", ""};
inline constexpr ConfigKey UserHorizon{"Horizon", "0"};
inline constexpr ConfigKey UserVisualMode{"VisualMode", "Yes"};
inline constexpr ConfigKey UserLastScope{"LastUsedScope", ""};
inline constexpr ConfigKey UserLastImager{"LastUsedImager", ""};
}  // namespace cfg
