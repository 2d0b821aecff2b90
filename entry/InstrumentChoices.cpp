// The instrument and band lists of the observation entry.
#include "entry/InstrumentChoices.h"

#include "db/VScopeDb.h"

namespace
{
// Builds the instrument and band lists from the observer's instruments. BuildInstrumentChoices
// lets AddCameraEntries or AddVisualEntries fill the entries and mark an exact match, and falls
// back to other selections only when there was none. SplitInstrumentEntry takes a camera entry
// apart again, so both sides depend on the same InstrumentSeparator. BandsForImager turns a camera
// into its bands.
bool IsActiveTelescope(const VScope& scope)
{
    return scope.status == SCOPE_IN_USE && VScopeDb::IsTelescope(scope.type);
}

void AddCameraEntries(const std::vector<VScope>& scopes, const wxString& select, InstrumentChoices& choices)
{
    // Points into `scopes`, which must not change while these pointers are in use.
    std::vector<const VScope*> imagers;
    for (const VScope& scope : scopes)
    {
        if (scope.status == SCOPE_IN_USE && VScopeDb::IsImager(scope.type))
            imagers.push_back(&scope);
    }
    for (const VScope& telescope : scopes)
    {
        // Binoculars carry no camera.
        if (!IsActiveTelescope(telescope) || telescope.type == SCOPE_BINOCULARS)
            continue;
        if (imagers.empty())
        {
            choices.entries.Add(telescope.name);
            if (!select.empty() && select == telescope.name)
                choices.selection = static_cast<int>(choices.entries.size()) - 1;
            continue;
        }
        for (const VScope* imager : imagers)
        {
            choices.entries.Add(telescope.name + InstrumentSeparator + imager->name);
            // A later match replaces an earlier one: selecting T1 with cameras C1 and C2 ends on
            // "T1 + C2".
            if (!select.empty() && (select == telescope.name || select == imager->name))
                choices.selection = static_cast<int>(choices.entries.size()) - 1;
        }
    }
}

void AddVisualEntries(const std::vector<VScope>& scopes, const wxString& select, InstrumentChoices& choices)
{
    for (const VScope& scope : scopes)
    {
        // An entry of type SCOPE_UNKNOWN is offered whatever its status; others must be telescopes
        // in use.
        if (scope.type != SCOPE_UNKNOWN && !IsActiveTelescope(scope))
            continue;
        choices.entries.Add(scope.name);
        if (!select.empty() && select == scope.name)
            choices.selection = static_cast<int>(choices.entries.size()) - 1;
    }
}
}  // namespace

InstrumentChoices BuildInstrumentChoices(const std::vector<VScope>& scopes, ObservationType type,
                                         const wxString& select, const wxString& lastUsed)
{
    InstrumentChoices choices;
    if (type == OBS_CCD)
        AddCameraEntries(scopes, select, choices);
    else
        AddVisualEntries(scopes, select, choices);
    if (choices.selection != wxNOT_FOUND)
        return choices;
    if (!select.empty())
    {
        // Ignores case, unlike the comparisons above, and also finds a whole joined entry such as
        // "T1 + C1", which they miss because they look at single names.
        choices.selection = choices.entries.Index(select, false);
        if (choices.selection == wxNOT_FOUND)
            choices.selection = static_cast<int>(choices.entries.Add(select));
        return choices;
    }
    // An empty list keeps wxNOT_FOUND, since there is no first entry to fall back on.
    choices.selection = choices.entries.Index(lastUsed.empty() ? wxString("n/e") : lastUsed);
    if (choices.selection == wxNOT_FOUND && !choices.entries.empty())
        choices.selection = 0;
    return choices;
}

void SplitInstrumentEntry(const wxString& entry, ObservationType type, wxString& scope, wxString& imager)
{
    // Holds for visual work and for a telescope without a camera. "T1 + C1" has its separator at
    // 2, so the camera starts at 2 + 3.
    scope = entry;
    imager.clear();
    const size_t at = entry.find(InstrumentSeparator);
    if (type == OBS_CCD && at != wxString::npos)
    {
        scope = entry.Left(at);
        imager = entry.Mid(at + InstrumentSeparator.length());
    }
}

BandChoices BandsForImager(const VScope& imager)
{
    BandChoices choices;
    if (imager.id == -1)
    {
        choices.bands = wxSplit("U|B|V|R|I|r|g|b|CR|CV|J|H|K|Z", '|');
        choices.selection = "V";
        return choices;
    }
    const bool ccd = imager.type == SCOPE_CCD;
    if (ccd)
        choices.bands = wxSplit("CR|CV", '|');
    const wxString& filters = imager.parameter;
    if (filters.empty())
    {
        if (!ccd)
            choices.bands = wxSplit("r|g|b", '|');
        choices.selection = "CR";
        return choices;
    }
    // Each character of the parameter is one band, added after CR and CV for a CCD camera.
    for (const wxUniChar filter : filters)
        choices.bands.Add(wxString(filter));
    const wxString preferred = ccd ? "V" : "g";
    // A CCD camera with the filters "BR" has no V, so B is selected. `filters` is not empty here,
    // so its first character exists.
    choices.selection = filters.Contains(preferred) ? preferred : wxString(filters[0]);
    return choices;
}
