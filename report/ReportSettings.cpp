// Every setting the reports read or write.
#include "report/ReportSettings.h"

#include "app/ObserverCode.h"
#include "app/VConfig.h"

#include <algorithm>

namespace
{
// The stored code of a destination, the observer's own when none is stored.
wxString StoredInitials(const wxString& observer, int destination)
{
    // An empty stored code counts as none, so clearing a destination's initials brings back the
    // observer's own code.
    const wxString code = VConfig::Get().Read(cfg::UserInitialsOf(observer, destination));
    return code.empty() ? observer : code;
}

static_assert(REPORT_FORMAT_COUNT <= cfg::ReportMailAddrFormats,
              "the stored destination keys hold three formats per duration: a fourth needs a new key formula");
}  // namespace

void ReportSettings::Load()
{
    const VConfig& config = VConfig::Get();
    autoJd = config.Read(cfg::AutoJD);
    const long decimals = config.Read(cfg::JDDec);
    // A stored value outside 1 to 4 becomes 2 instead of the nearest limit: both 0 and 7 load as
    // 2.
    jdDecimals = decimals >= 1 && decimals <= 4 ? static_cast<int>(decimals) : 2;
    attachment = config.Read(cfg::Attachment);
    reportHeader = config.Read(cfg::ReportHeader);
    initialsByMail = config.Read(cfg::InitialsByMail);
}

void ReportSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::AutoJD, autoJd);
    // The same range rule as in Load, applied to the stored value only. The object is const here
    // and keeps what it holds.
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

// An invalid stored code is passed over here in favour of the observer's own, so a report does not
// carry it. ReportInitials::Load keeps such a code as it is, which lets FirstInvalid point to it.
wxString ReadReportInitials(const wxString& observer, ReportDestination destination)
{
    const wxString code = StoredInitials(observer, destination);
    return IsValidObserverCode(code) ? code : observer;
}

void ReportInitials::Load(const wxString& observer)
{
    own = observer;
    for (int destination = 0; destination < Count; ++destination)
        codes[destination] = StoredInitials(observer, destination);
}

// Writes the codes unchecked, so FirstInvalid has to be asked beforehand if only valid ones may be
// stored.
void ReportInitials::Save(const wxString& observer) const
{
    for (int destination = 0; destination < Count; ++destination)
        VConfig::Get().Write(cfg::UserInitialsOf(observer, destination), codes[destination]);
}

// Returns the lowest destination index with an invalid code. DESTINATION_NONE, which is -1, means
// that all are valid, so 0 must not be taken for success.
int ReportInitials::FirstInvalid() const
{
    for (int destination = 0; destination < Count; ++destination)
    {
        if (!IsValidObserverCode(codes[destination]))
            return destination;
    }
    return DESTINATION_NONE;
}

ReportDevice ReadReportDevice(ReportDestination destination)
{
    return static_cast<ReportDevice>(VConfig::Get().Read(cfg::ReportDeviceOf(destination)));
}

void WriteReportDevice(ReportDestination destination, ReportDevice device)
{
    VConfig::Get().Write(cfg::ReportDeviceOf(destination), static_cast<long>(device));
}

// The key holds the entry + 1, 0 for none.
int ReadReportDestination(ReportDuration duration, ReportFormat type)
{
    // A stored 0 becomes -1 for no entry, and a stored 1 becomes entry 0. WriteReportDestination
    // adds the 1 back, so the two must change together.
    return static_cast<int>(VConfig::Get().Read(cfg::ReportMailAddrOf(duration, type))) - 1;
}

void WriteReportDestination(ReportDuration duration, ReportFormat type, int entry)
{
    VConfig::Get().Write(cfg::ReportMailAddrOf(duration, type), static_cast<long>(entry + 1));
}

// Returns the stored number and stores the next: with 7 stored it returns 7 and leaves 8. A
// negative value counts as 0. Each call uses up a number, so it cannot serve for a preview.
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
