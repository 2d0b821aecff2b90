// Julian Date, civil time in the computer's time zone, sidereal time and the Moon's phase.
#include "astro/wxAstroTime.h"

#include "app/VConfig.h"
#include "astro/Sky.h"

#include <cmath>
#include <ctime>

namespace
{
const double kJ2000 = 2451545;
// Julian Day Number of 1970-01-01, the C library's day zero.
const long kUnixEpochJDN = 2440588;
const long kSecondsPerDay = 86400;
// Moments a quarter and half a year away: at least one of them lies in the
// other season of the zone, however long its summer (seven months in Europe).
const time_t kSeasonShifts[] = {-182 * kSecondsPerDay, 182 * kSecondsPerDay, -91 * kSecondsPerDay,
                                91 * kSecondsPerDay};

struct ZoneRow
{
    int offset;
    const char* standard;
    const char* summer;
};

// Searched in order, first match wins.
const ZoneRow kZones[] = {
    {0, "WET", "WEST"},      {60, "CET", "CEST"},     {120, "EET", "EEST"},   {180, "MSST", "MSDT"},
    {210, "IRST", "IRDT"},   {240, "AZT", "AZST"},    {270, "AFT", ""},       {300, "YEKT", "YEKST"},
    {330, "IST", ""},        {345, "NPT", ""},        {360, "NOVT", "NOVST"}, {390, "MMT", ""},
    {420, "KRAT", "KRAST"},  {480, "WST", "WDT"},     {525, "ACWST", "ACWDT"}, {540, "YAKT", "YAKST"},
    {570, "ACST", "ACDT"},   {600, "AEST", "AEDT"},   {630, "LHST", "LHDT"},  {660, "MAGT", "MAGST"},
    {690, "NFT", ""},        {720, "NZST", "NZDT"},   {765, "CHAST", "CHADT"}, {780, "TOT", ""},
    {840, "LINT", ""},       {-720, "BIT", ""},       {-660, "SST", ""},      {-600, "HAST", "HADT"},
    {-570, "MIT", ""},       {-540, "AKST", "AKDT"},  {-480, "PST", "PDT"},   {-420, "MST", "MDT"},
    {-360, "CST", "CDT"},    {-300, "EST", "EDT"},    {-270, "VST", ""},      {-240, "AST", "ADT"},
    {-210, "NST", "NDT"},    {-180, "ART", "ARDT"},   {-60, "AZOST", "AZODT"},
};

const ZoneRow* FindZoneRow(int offset)
{
    for (const ZoneRow& row : kZones)
        if (row.offset == offset)
            return &row;
    return nullptr;
}

// A zone abbreviation of letters only, as opposed to "+09" or "-0330".
bool IsLetterName(const wxString& name)
{
    if (name.empty())
        return false;
    for (const wxUniChar c : name)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

long CalendarToJDN(long y, long m, long d)
{
    const long a = y + (m - 14) / 12;
    return (a + 4800) * 1461 / 4 + ((m - 14) % 12 + 12) * 367 / 12 + d - (a + 4900) / 100 * 3 / 4 - 32075;
}

void JDNToCalendar(long jdn, int& year, int& month, int& day)
{
    long a = jdn + 68569;
    const long b = 4 * a / 146097;
    a = a - (146097 * b + 3) / 4;
    const long c = 4000 * (a + 1) / 1461001;
    a = a - 1461 * c / 4 + 31;
    const long e = 80 * a / 2447;
    day = a - 2447 * e / 80;
    const long f = e / 11;
    month = e + 2 - 12 * f;
    year = 100 * (b - 49) + c + f;
}

double CalendarToJDValue(long jdn, int hour, int minute, int second)
{
    return jdn - 0.5 + (hour + (minute + second / 60.0) / 60.0) / 24;
}

time_t CalendarToSeconds(long jdn, int hour, int minute, int second)
{
    return static_cast<time_t>(jdn - kUnixEpochJDN) * kSecondsPerDay + hour * 3600L + minute * 60L + second;
}

// The Julian Date of an instant by the arithmetic of its UT calendar moment,
// so that one instant has one value whichever clock it was given on.
double SecondsToJDValue(time_t seconds)
{
    time_t days = seconds / kSecondsPerDay;
    if (seconds % kSecondsPerDay < 0)
        --days;
    const long rest = static_cast<long>(seconds - days * kSecondsPerDay);
    return CalendarToJDValue(kUnixEpochJDN + static_cast<long>(days), rest / 3600, rest / 60 % 60, rest % 60);
}

// The calendar moment of a Julian Date, rounded to the nearest second.
void SplitJD(double jd, int& year, int& month, int& day, int& hour, int& minute, int& second)
{
    long n = static_cast<long>(std::floor(jd + 0.5));
    double x = (jd + 0.5 - n) * 24 + 0.0001388888888888889;
    hour = static_cast<int>(x);
    x = (x - hour) * 60;
    minute = static_cast<int>(x);
    second = static_cast<int>((x - minute) * 60);
    // Half a second before midnight rounds into the next day.
    if (hour >= 24)
    {
        hour -= 24;
        ++n;
    }
    JDNToCalendar(n, year, month, day);
}

// What the C library says about the zone at one instant.
struct ZoneState
{
    long offset = 0;   // seconds east of UTC
    bool summer = false;
    wxString name;
};

bool LocalTm(time_t t, tm& out)
{
    return localtime_r(&t, &out) != nullptr;
}

long OffsetAt(time_t t)
{
    tm local;
    return LocalTm(t, local) ? local.tm_gmtoff : 0;
}

ZoneState ZoneAt(time_t t)
{
    ZoneState state;
    tm local;
    if (!LocalTm(t, local))
    {
        state.name = "UTC";
        return state;
    }
    state.offset = local.tm_gmtoff;
    state.name = local.tm_zone ? local.tm_zone : "";
    const bool flagged = local.tm_isdst > 0;
    state.summer = flagged;
    // Some zones (Dublin) flag their winter time as the "daylight" one, with
    // a negative shift; to an observer summer is the half with the later clock.
    for (time_t shift : kSeasonShifts)
    {
        tm season;
        if (!LocalTm(t + shift, season))
            continue;
        const bool otherFlagged = season.tm_isdst > 0;
        if (otherFlagged == flagged)
            continue;
        // The first moment in the other season decides.
        if (flagged && season.tm_gmtoff > local.tm_gmtoff)
            state.summer = false;
        if (!flagged && season.tm_gmtoff < local.tm_gmtoff)
            state.summer = true;
        break;
    }
    return state;
}

// The zone's standard offset in seconds, judged at `now`.
long StandardOffset(time_t now)
{
    const ZoneState state = ZoneAt(now);
    if (!state.summer)
        return state.offset;
    for (time_t shift : kSeasonShifts)
    {
        const ZoneState season = ZoneAt(now + shift);
        if (!season.summer)
            return season.offset;
    }
    return state.offset - 3600;
}

// The offset in seconds that turns local clock seconds into an instant. A
// clock time skipped by a change is read in the offset before the change; a
// time shown twice is its first showing.
long ResolveLocalOffset(time_t localSeconds)
{
    // No zone is more than 14 hours from UTC, so a day either side lies
    // before and after any change near this moment.
    const long before = OffsetAt(localSeconds - kSecondsPerDay);
    const long after = OffsetAt(localSeconds + kSecondsPerDay);
    if (OffsetAt(localSeconds - before) == before)
        return before;
    if (OffsetAt(localSeconds - after) == after)
        return after;
    return before;
}
} // namespace

wxAstroTime::wxAstroTime()
{
    // The zone is read afresh: TZ may have changed since the last object.
    tzset();
    m_offset = static_cast<int>(StandardOffset(std::time(nullptr)) / 60);
    SetNow();
}

void wxAstroTime::SetNow()
{
    const time_t now = std::time(nullptr);
    tm utc;
    gmtime_r(&now, &utc);
    SetUT(utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

void wxAstroTime::SetUT(int year, int month, int day, int hour, int minute, int second)
{
    const long jdn = CalendarToJDN(year, month, day);
    m_jd = CalendarToJDValue(jdn, hour, minute, second);
    UpdateZone(CalendarToSeconds(jdn, hour, minute, second));
}

void wxAstroTime::SetLocal(int year, int month, int day, int hour, int minute, int second)
{
    const long jdn = CalendarToJDN(year, month, day);
    const time_t localSeconds = CalendarToSeconds(jdn, hour, minute, second);
    const time_t instant = localSeconds - ResolveLocalOffset(localSeconds);
    m_jd = SecondsToJDValue(instant);
    UpdateZone(instant);
}

void wxAstroTime::SetJD(double jd)
{
    m_jd = jd;
    // The instant to the second, as GetUT rounds it.
    UpdateZone(static_cast<time_t>(std::llround((jd - (kUnixEpochJDN - 0.5)) * kSecondsPerDay)));
}

void wxAstroTime::UpdateZone(std::time_t instant)
{
    const ZoneState state = ZoneAt(instant);
    m_summer = state.summer ? 1 : 0;
    m_localOffset = state.offset;
    // The system's own name for the instant ("JST", "BST") when it has one;
    // a bare number ("+09") or none gives way to the usual name of the
    // offset, and a clock off its standard (old dates) keeps the number.
    const ZoneRow* row = FindZoneRow(m_offset);
    if (IsLetterName(state.name))
        m_zoneName = state.name;
    else if (row && state.summer && *row->summer)
        m_zoneName = row->summer;
    else if (row && !state.summer && state.offset == m_offset * 60L)
        m_zoneName = row->standard;
    else
        m_zoneName = state.name;
}

double wxAstroTime::LocalJD() const
{
    return m_jd + m_localOffset / static_cast<double>(kSecondsPerDay);
}

void wxAstroTime::GetUT(int& year, int& month, int& day, int& hour, int& minute, int& second) const
{
    SplitJD(m_jd, year, month, day, hour, minute, second);
}

void wxAstroTime::GetLocal(int& year, int& month, int& day, int& hour, int& minute, int& second) const
{
    SplitJD(LocalJD(), year, month, day, hour, minute, second);
}

CalendarMoment wxAstroTime::UTMoment() const
{
    CalendarMoment m;
    GetUT(m.year, m.month, m.day, m.hour, m.minute, m.second);
    return m;
}

CalendarMoment wxAstroTime::LocalMoment() const
{
    CalendarMoment m;
    GetLocal(m.year, m.month, m.day, m.hour, m.minute, m.second);
    return m;
}

wxString wxAstroTime::Format(int flags) const
{
    if (flags == FORMAT_JD)
        return FormatDecimal(m_jd, 4, 12);
    int year, month, day, hour, minute, second;
    if (flags & FORMAT_LOCAL)
        GetLocal(year, month, day, hour, minute, second);
    else
        GetUT(year, month, day, hour, minute, second);
    wxString text;
    if (flags & FORMAT_DATE)
        text = wxString::Format("%04d.%02d.%02d", year, month, day);
    wxString time;
    if (flags & FORMAT_TIME)
        time = wxString::Format("%02d:%02d:%02d", hour, minute, second);
    else if (flags & FORMAT_HM)
        time = wxString::Format("%02d:%02d", hour, minute);
    if (!text.empty() && !time.empty())
        text += " ";
    return text + time;
}

double wxAstroTime::SiderealTime(double longitude) const
{
    // Sidereal time at the preceding 0h UT, then the UT seconds since.
    const double whole = std::floor(m_jd);
    const double j0 = (m_jd - whole < 0.5) ? whole - 0.5 : whole + 0.5;
    const double s = (m_jd - j0) * kSecondsPerDay;
    const double t = (j0 - kJ2000) / 36525;
    const double gmst0 = 24110.54841 + t * (8640184.812866 + t * (0.093104 - t * 0.0000062));
    const double rate = 1 + (8640184.812866 + t * (0.186208 - t * 0.0000186)) / 3155760000.0;
    double result = std::fmod(gmst0 + rate * s + longitude * 240, kSecondsPerDay);
    if (result < 0)
        result += kSecondsPerDay;
    return result;
}

void wxAstroTime::SiderealTimeHMS(double longitude, int& hours, int& minutes, int& seconds) const
{
    const int total = static_cast<int>(SiderealTime(longitude));
    hours = total / 3600;
    minutes = total / 60 % 60;
    seconds = total % 60;
}

double wxAstroTime::MoonPhase(bool* waxing) const
{
    bool grows = false;
    const double fraction = MoonIlluminated(m_jd, grows);
    if (waxing)
        *waxing = grows;
    return fraction;
}

bool IsSummerTimeChangeNight(double jd)
{
    wxAstroTime moment;
    moment.SetJD(jd);
    int year, month, day, hour, minute, second;
    moment.GetLocal(year, month, day, hour, minute, second);
    // The night runs from local noon to the next local noon.
    long jdn = CalendarToJDN(year, month, day);
    if (hour < 12)
        --jdn;
    auto localNoon = [](long dayNumber) {
        int y, m, d;
        JDNToCalendar(dayNumber, y, m, d);
        return CalendarToJD(y, m, d, 12, 0, 0, true);
    };
    // A night of unchanged clock lasts exactly one day of UT.
    const double length = localNoon(jdn + 1) - localNoon(jdn);
    return std::fabs(length - 1) > 0.5 / kSecondsPerDay;
}

double CalendarToJD(int year, int month, int day, int hour, int minute, int second, bool local)
{
    wxAstroTime moment;
    if (local)
        moment.SetLocal(year, month, day, hour, minute, second);
    else
        moment.SetUT(year, month, day, hour, minute, second);
    return moment.GetJD();
}

bool IsValidDate(int year, int month, int day)
{
    static const int kDaysInMonth[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1600 || year > 2100 || month < 1 || month > 12 || day < 1)
        return false;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int length = kDaysInMonth[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= length;
}
