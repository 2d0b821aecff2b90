// Every setting of the observation browser, the filter profiles and the light-curve options.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The browser's own keys.
namespace BrowseSettings
{
// The interval choice of the last session ("ObsBrowser/DateSelect").
int ReadDateSelect();
// The last "Special..." filter string ("ObsBrowser/DateSelectSpec").
wxString ReadSpecialFilter();
// What Close stores: the choice, and the special filter string when the
// choice is "Special..." (an empty string otherwise).
void SaveBrowserState(int dateSelect, const wxString& specialFilter);
// Whether the statistics are written in Hungarian (LanguageFile "magyar.mo").
bool HungarianStatistics();
// Whether the lists show the Chart column ("Features/UseCharts").
bool ShowCharts();
}  // namespace BrowseSettings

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
