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

    void Load();
    // Writes the choice and the special filter string (what Close stores:
    // the string only with the choice "Special...", an empty one otherwise).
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
    wxString filters;  // the marks of the bands drawn; empty draws every point

    // The stored options; without a stored filter text the browser shows
    // visual estimates only ("v") and the options page ticks "v<".
    static LightCurveOptions ForBrowser();
    static LightCurveOptions ForOptionsPage();
    void Save() const;
};
