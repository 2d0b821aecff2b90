// Time handling of the observation entry.
#include "entry/EntryTime.h"

#include "entry/NewObservationSettings.h"

#include <cmath>

// Gives the observation entry its time mode, time labels, local midnight and automatic change of
// date. Only DateAdvance keeps state: each TimeEntered is compared with the previous one and then
// takes its place.
int ReadTimeMode()
{
    return NewObservationSettings::Loaded().timeSet;
}

wxString TimeLabel(const wxAstroTime& time, int form)
{
    switch (form)
    {
        case LABEL_LOCAL:
            return time.Format(wxAstroTime::FORMAT_LOCAL | wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_HM) +
                   " " + time.GetZoneName();
        case LABEL_JD:
            return time.Format(wxAstroTime::FORMAT_JD);
        case LABEL_UT:
            return time.Format(wxAstroTime::FORMAT_DATE | wxAstroTime::FORMAT_HM) + " UT";
        default:
            return wxEmptyString;
    }
}

double MidnightOffset()
{
    const wxDateTime today = wxDateTime::Today();
    const double jd = CalendarToJD(today.GetYear(), today.GetMonth() + 1, today.GetDay(), 0, 0, 0, true);
    const double fraction = jd - std::floor(jd);
    // One hour east, midnight is 23:00 UT with the fraction 0.4583: floor(4.583 + 0.5) / 10 gives
    // 0.5.
    return std::floor(10 * fraction + 0.5) / 10;
}

bool DateAdvance::TimeEntered(double jd, const wxDateTime& date, int hour, wxDateTime& nextDate)
{
    bool advanced = false;
    // The same moment entered twice must not move the date twice.
    if (jd != m_previousJd)
    {
        // The previous hour must be 17 or later and this one 7 or earlier.
        if (m_watching && m_previousHour > 16 && hour < 8 && m_previousDate.IsValid())
        {
            nextDate = m_previousDate + wxDateSpan::Day();
            advanced = true;
        }
        m_watching = true;
    }
    m_previousJd = jd;
    m_previousDate = advanced ? nextDate : date;
    m_previousHour = hour;
    return advanced;
}
