// Every setting the reports read or write.
#include "report/ReportSettings.h"

#include "app/ObserverCode.h"
#include "app/VConfig.h"

#include <algorithm>

namespace
{
const char* Flag(bool on)
{
    return on ? "Yes" : "No";
}
}  // namespace

void ReportSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoJd = config.IsOn(cfg::AutoJD);
    const long decimals = config.ReadNumber(cfg::JDDec);
    jdDecimals = decimals >= 1 && decimals <= 4 ? static_cast<int>(decimals) : 2;
    attachment = config.IsOn(cfg::Attachment);
    reportHeader = config.IsOn(cfg::ReportHeader);
    initialsByMail = config.IsOn(cfg::InitialsByMail);
}

void ReportSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoJD, Flag(autoJd));
    config.Write(cfg::JDDec, wxString::Format("%d", jdDecimals >= 1 && jdDecimals <= 4 ? jdDecimals : 2));
    config.Write(cfg::Attachment, Flag(attachment));
    config.Write(cfg::ReportHeader, Flag(reportHeader));
    config.Write(cfg::InitialsByMail, Flag(initialsByMail));
}

ObserverInfo ReadObserverInfo(const wxString& observer)
{
    const VConfig& config = VConfig::Get();
    ObserverInfo info;
    info.name = config.ReadUser(observer, cfg::UserName);
    info.address = config.ReadUser(observer, cfg::UserAddress);
    info.city = config.ReadUser(observer, cfg::UserCity);
    info.zip = config.ReadUser(observer, cfg::UserZip);
    info.country = config.ReadUser(observer, cfg::UserCountry);
    info.email = config.ReadUser(observer, cfg::UserEmail);
    return info;
}

wxString ReadReportInitials(const wxString& observer, int number)
{
    const wxString code = VConfig::Get().Read(cfg::UserInitials(observer, number), observer);
    return IsValidObserverCode(code) ? code : observer;
}

void WriteReportInitials(const wxString& observer, int number, const wxString& code)
{
    VConfig::Get().Write(cfg::UserInitials(observer, number), code);
}

void ReportInitials::Load(const wxString& observer)
{
    codes[0] = observer;
    for (int number = 1; number < Count; ++number)
        codes[number] = VConfig::Get().Read(cfg::UserInitials(observer, number), observer);
}

void ReportInitials::Save(const wxString& observer) const
{
    for (int number = 1; number < Count; ++number)
        WriteReportInitials(observer, number, codes[number]);
}

int ReportInitials::FirstInvalid() const
{
    for (int number = 1; number < Count; ++number)
    {
        if (!IsValidObserverCode(codes[number]))
            return number;
    }
    return 0;
}

int ReadReportDevice(int globalIndex)
{
    return static_cast<int>(VConfig::Get().ReadNumber(cfg::ReportDevice(globalIndex + 1), 0));
}

void WriteReportDevice(int globalIndex, int device)
{
    VConfig::Get().WriteNumber(cfg::ReportDevice(globalIndex + 1), device);
}

int ReadReportDestination(int duration, int type)
{
    return static_cast<int>(VConfig::Get().ReadNumber(cfg::ReportMailAddr(duration * 3 + type + 1), 0));
}

void WriteReportDestination(int duration, int type, int entryPlusOne)
{
    VConfig::Get().WriteNumber(cfg::ReportMailAddr(duration * 3 + type + 1), entryPlusOne);
}

int TakeSpecialReportNumber()
{
    VConfig& config = VConfig::Get();
    const long number = std::max(0L, config.ReadNumber(cfg::SpecReportNumber));
    config.WriteNumber(cfg::SpecReportNumber.name, number + 1);
    return static_cast<int>(number);
}

wxString ReadBrowserSpecialFilter()
{
    return VConfig::Get().Read(cfg::DateSelectSpec);
}

bool IsHungarianInterface()
{
    return VConfig::Get().Read(cfg::LanguageFile).EndsWith("magyar.mo");
}

wxString ReportFolder()
{
    return VConfig::Get().GetPath(PATH_REPORT, wxEmptyString);
}
