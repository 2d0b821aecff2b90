// Every setting of the observation browser, the filter profiles and the light-curve options.
#pragma once

#include "app/StoredSettings.h"

#include <wx/arrstr.h>
#include <wx/string.h>

// The browser's settings.
struct BrowseSettings : StoredSettings<BrowseSettings>
{
    int dateSelect = 0;      // the interval choice of the last session ("ObsBrowser/DateSelect")
    wxString specialFilter;  // the last "Special..." filter string ("ObsBrowser/DateSelectSpec")
    // Read only: the folder options page sets it.
    bool showCharts = false;  // the lists show the Chart column ("Features/UseCharts")
    // The window as the observer left it (0 x 0: as large as the columns ask).
    int width = 0;
    int height = 0;
    int sashPosition = 0;  // height of the list above the light curve; 0 splits evenly

    void Load();
    // Writes the choice and the special filter string (what Close stores:
    // the string only with the choice "Special...", an empty one otherwise),
    // the window's size and the sash position.
    void Save() const;
    static wxString ReadSpecialFilter();
};

// Named filter profiles, kept as "Profiles/" + name = filter string.
namespace FilterProfiles
{
// A profile name as it can be stored: "/" would make a group, so it becomes "_".
wxString StorableName(const wxString& name);
// The filter string of a profile, empty when there is none.
wxString Read(const wxString& name);
void Write(const wxString& name, const wxString& filter);
void Delete(const wxString& name);
// The names of every stored profile.
wxArrayString Names();
}  // namespace FilterProfiles

// The light curve's options page: grid and the marks shown.
struct LightCurveOptions
{
    bool showGrid = false;
    wxString filters;       // the marks of the bands drawn; empty draws every point
    bool calendar = false;  // the time axis in calendar dates, not JD
    bool utDates = false;   // the browser's date column in UT, not local time

    // The stored options; without a stored filter text the browser shows
    // visual estimates only ("v") and the options page ticks "v<".
    static LightCurveOptions ForBrowser();
    static LightCurveOptions ForOptionsPage();
    void Save() const;
};
