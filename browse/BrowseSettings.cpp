// Every setting of the observation browser, the filter profiles and the light-curve options.
#include "browse/BrowseSettings.h"

#include "app/VConfig.h"

namespace
{
// The options page's own default filter text: visual estimates and their limits.
const char* const PageFilters = "v<";

// Reads the options for both callers, which differ only in the filter text used when none is
// stored: the key keeps its name and gets another default.
LightCurveOptions ReadOptions(const wxString& defaultFilters)
{
    const VConfig& config = VConfig::Get();
    LightCurveOptions options;
    options.showGrid = config.Read(cfg::LcShowGrid);
    options.filters = config.Read(TextKey{cfg::LcFilters.name, defaultFilters});
    options.calendar = config.Read(cfg::LcCalendarAxis);
    options.utDates = config.Read(cfg::BrowserUtDates);
    return options;
}
}  // namespace

void BrowseSettings::Load()
{
    const VConfig& config = VConfig::Get();
    dateSelect = static_cast<int>(config.Read(cfg::DateSelect));
    specialFilter = ReadSpecialFilter();
    showCharts = config.Read(cfg::UseCharts);
    width = static_cast<int>(config.Read(cfg::BrowserWidth));
    height = static_cast<int>(config.Read(cfg::BrowserHeight));
    sashPosition = static_cast<int>(config.Read(cfg::LcSashPosition));
}

// `showCharts` is left out on purpose of its being read only here, so saving the browser can't
// overwrite what the options page set.
void BrowseSettings::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::DateSelect, static_cast<long>(dateSelect));
    config.Write(cfg::DateSelectSpec, specialFilter);
    config.Write(cfg::BrowserWidth, static_cast<long>(width));
    config.Write(cfg::BrowserHeight, static_cast<long>(height));
    config.Write(cfg::LcSashPosition, static_cast<long>(sashPosition));
}

wxString BrowseSettings::ReadSpecialFilter()
{
    return VConfig::Get().Read(cfg::DateSelectSpec);
}

namespace FilterProfiles
{
// Read, Write and Delete pass a name on as given, so a caller has to convert it first. "a/b" and
// "a_b" both become "a_b" and thus share one profile.
wxString StorableName(const wxString& name)
{
    wxString storable = name;
    storable.Replace("/", "_");
    return storable;
}

wxString Read(const wxString& name)
{
    return VConfig::Get().Read(cfg::Profile(name));
}

void Write(const wxString& name, const wxString& filter)
{
    VConfig::Get().Write(cfg::Profile(name), filter);
}

void Delete(const wxString& name)
{
    VConfig::Get().DeleteEntry(cfg::Profile(name).name);
}

wxArrayString Names()
{
    VConfig& config = VConfig::Get();
    wxArrayString names;
    // The configuration has one current path for all its users, and listing entries means moving
    // it. It is put back before returning, or later relative keys would be looked up among the
    // profiles.
    const wxString path = config.GetPath();
    config.SetPath(wxString("/") + cfg::ProfilesGroup);
    wxString name;
    long cookie = 0;
    // `cookie` holds the place in the listing between calls, so entries must not be added or
    // deleted inside this loop.
    for (bool more = config.GetFirstEntry(name, cookie); more; more = config.GetNextEntry(name, cookie))
        names.Add(name);
    config.SetPath(path);
    return names;
}
}  // namespace FilterProfiles

LightCurveOptions LightCurveOptions::ForBrowser()
{
    return ReadOptions(cfg::LcFilters.def);
}

LightCurveOptions LightCurveOptions::ForOptionsPage()
{
    return ReadOptions(PageFilters);
}

// Once a filter text is stored, the browser and the options page both read that text and their
// different defaults no longer apply.
void LightCurveOptions::Save() const
{
    VConfig& config = VConfig::Get();
    config.Write(cfg::LcShowGrid, showGrid);
    config.Write(cfg::LcFilters, filters);
    config.Write(cfg::LcCalendarAxis, calendar);
    config.Write(cfg::BrowserUtDates, utDates);
}
