// Julian Date, civil time in the computer's time zone, sidereal time and the Moon's phase.
#pragma once

#include <wx/string.h>

#include <ctime>

// A calendar date and time of day, to the second.
struct CalendarMoment
{
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// A moment, held as a Julian Date in UT. Local civil time follows the
// computer's time zone as the C library knows it (the TZ variable is read
// again whenever an object is made): its own offsets and summer-time dates,
// or none, so observations typed in local time land on the right UT.
// A new object holds the present moment.
class wxAstroTime
{
public:
    // Parts of the text made by Format(); 0 alone gives the Julian Date.
    enum
    {
        FORMAT_JD = 0,     // "2456293.5000"
        FORMAT_DATE = 1,   // "2013.01.01"
        FORMAT_TIME = 2,   // "18:00:00"
        FORMAT_HM = 4,     // "18:00" (only without FORMAT_TIME)
        FORMAT_LOCAL = 8   // local civil time instead of UT
    };

    wxAstroTime();
    virtual ~wxAstroTime() = default;

    // The present moment (whole seconds).
    void SetNow();
    // A calendar moment in UT.
    void SetUT(int year, int month, int day, int hour, int minute, int second);
    // A calendar moment in local civil time. A time the clock skips when
    // summer time starts is taken in the time before the change; a time the
    // clock shows twice when it ends is taken as its first showing.
    void SetLocal(int year, int month, int day, int hour, int minute, int second);
    void SetJD(double jd);

    double GetJD() const { return m_jd; }
    // The calendar moment, rounded to the nearest second.
    void GetUT(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    void GetLocal(int& year, int& month, int& day, int& hour, int& minute, int& second) const;
    CalendarMoment UTMoment() const;
    CalendarMoment LocalMoment() const;

    wxString Format(int flags) const;

    // Local mean sidereal time in seconds (0 to 86400) at a longitude in
    // degrees, east positive.
    double SiderealTime(double longitude) const;
    void SiderealTimeHMS(double longitude, int& hours, int& minutes, int& seconds) const;

    // The illuminated fraction of the Moon (0 to 1); *waxing, when given,
    // tells whether the Moon is waxing.
    double MoonPhase(bool* waxing) const;

    // The zone's standard-time offset in minutes east of UTC.
    int GetOffset() const { return m_offset; }
    // The zone's abbreviation for the moment held ("CET", "CEST", ...).
    wxString GetZoneName() const { return m_zoneName; }
    // Whether summer time is in force at the moment held.
    bool IsSummerTime() const { return m_summer != 0; }

private:
    // Judges the zone at the moment held (as seconds since 1970 UT):
    // summer flag, offset, name.
    void UpdateZone(std::time_t instant);
    // The moment held, shifted into local civil time.
    double LocalJD() const;

    wxString m_zoneName;
    double m_jd = 0;
    int m_summer = 0;
    int m_offset = 0;
    // Seconds east of UTC in force at the moment held (summer time included).
    long m_localOffset = 0;
};

// True when the observing night (local noon to the next local noon) that
// holds this moment contains a change of the clock.
bool IsSummerTimeChangeNight(double jd);

// The Julian Date (UT) of a calendar moment, taken as local time when `local`.
double CalendarToJD(int year, int month, int day, int hour, int minute, int second, bool local);

// Years 1600 to 2100 of the Gregorian calendar.
bool IsValidDate(int year, int month, int day);
