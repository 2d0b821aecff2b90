// The text of the status-bar clock: local time, JD, sidereal time, Moon phase.
#include "shell/StatusClock.h"

#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "astro/StationCoordinates.h"
#include "astro/wxAstroTime.h"

#include <wx/translation.h>

#include <cmath>

// Composes the clock line piece by piece: date, time and JD first, then the sidereal time if the
// longitude can be parsed, then the Moon. The overload without arguments supplies the present
// moment and the current observer's stored longitude.
wxString StatusClockText(const wxAstroTime& moment, const wxString& longitudeText)
{
    int year, month, day, hour, minute, second;
    moment.GetLocal(year, month, day, hour, minute, second);
    wxString text = wxString::Format("%4d.%02d.%02d %02d:%02d:%02d | JD %12.4f", year, month, day, hour, minute,
                                     second, moment.GetJD());

    double longitude = 0;
    // Local sidereal time depends on the station, so without a usable longitude only this part is
    // dropped.
    if (ParseLongitude(longitudeText, longitude))
    {
        int h, m, s;
        moment.SiderealTimeHMS(longitude, h, m, s);
        text << wxString::Format(" | %s: %02d:%02d:%02d", _("Sideral Time"), h, m, s);
    }

    bool waxing = false;
    const double fraction = moment.MoonPhase(&waxing);
    const wxString letters = _("WD");
    const wxString letter = waxing ? letters.Left(1) : letters.Mid(1);
    // A fraction of 0.07 becomes " 7%", padded so that the line keeps its width below 10%.
    text << wxString::Format(" | %s: %2.0f%% %s", _("Moonphase"), fraction * 100, letter);
    return text;
}

wxString StatusClockText()
{
    const wxString& observer = GetCurrentObserver();
    const wxString longitude = observer.empty() ? wxString() : VConfig::Get().Read(cfg::UserLongitude(observer));
    return StatusClockText(wxAstroTime(), longitude);
}
