// Every setting the reports read or write.
#include "report/ReportSettings.h"

#include "app/ObserverCode.h"
#include "app/VConfig.h"

#include <algorithm>

namespace
{
// The stored code of a destination number, the observer's own when none is stored.
wxString StoredInitials(const wxString& observer, int number)
{
    const wxString code = VConfig::Get().Read(cfg::UserInitials(observer, number));
    return code.empty() ? observer : code;
}
}  // namespace

void ReportSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoJd = config.Read(cfg::AutoJD);
    const long decimals = config.Read(cfg::JDDec);
    jdDecimals = decimals >= 1 && decimals <= 4 ? static_cast<int>(decimals) : 2;
    attachment = config.Read(cfg::Attachment);
    reportHeader = config.Read(cfg::ReportHeader);
    initialsByMail = config.Read(cfg::InitialsByMail);
}

void ReportSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoJD, autoJd);
    config.Write(cfg::JDDec, static_cast<long>(jdDecimals >= 1 && jdDecimals <= 4 ? jdDecimals : 2));
    config.Write(cfg::Attachment, attachment);
    config.Write(cfg::ReportHeader, reportHeader);
    config.Write(cfg::InitialsByMail, initialsByMail);
}

ObserverInfo ReadObserverInfo(const wxString& observer)
{
    const VConfig& config = VConfig::Get();
    ObserverInfo info;
    info.name = config.Read(cfg::UserName(observer));
    info.address = config.Read(cfg::UserAddress(observer));
    info.city = config.Read(cfg::UserCity(observer));
    info.zip = config.Read(cfg::UserZip(observer));
    info.country = config.Read(cfg::UserCountry(observer));
    info.email = config.Read(cfg::UserEmail(observer));
    return info;
}

wxString ReadReportInitials(const wxString& observer, int number)
{
    const wxString code = StoredInitials(observer, number);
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
        codes[number] = StoredInitials(observer, number);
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
    return static_cast<int>(VConfig::Get().Read(cfg::ReportDevice(globalIndex + 1)));
}

void WriteReportDevice(int globalIndex, int device)
{
    VConfig::Get().Write(cfg::ReportDevice(globalIndex + 1), static_cast<long>(device));
}

int ReadReportDestination(int duration, int type)
{
    return static_cast<int>(VConfig::Get().Read(cfg::ReportMailAddr(duration * 3 + type + 1)));
}

void WriteReportDestination(int duration, int type, int entryPlusOne)
{
    VConfig::Get().Write(cfg::ReportMailAddr(duration * 3 + type + 1), static_cast<long>(entryPlusOne));
}

int TakeSpecialReportNumber()
{
    VConfig& config = VConfig::Get();
    const long number = std::max(0L, config.Read(cfg::SpecReportNumber));
    config.Write(cfg::SpecReportNumber, number + 1);
    return static_cast<int>(number);
}

wxString ReportFolder()
{
    return VConfig::Get().GetPath(PATH_REPORT, wxEmptyString);
}
