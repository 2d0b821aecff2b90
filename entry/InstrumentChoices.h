// The instrument and band lists of the observation entry, built from the
// observer's instruments.
#pragma once

#include "db/Observation.h"
#include "db/VScope.h"

#include <wx/arrstr.h>

#include <vector>

// Joins a telescope and a camera into one instrument entry of camera work.
inline const wxString InstrumentSeparator = " + ";

struct InstrumentChoices
{
    wxArrayString entries;
    int selection = wxNOT_FOUND;
};

// Visual work offers the naked eye and the telescopes in use; camera work
// every telescope in use with every camera in use ("T1 + C1"), or the bare
// telescopes when there is no camera. `select` names the entry to select (a
// telescope or camera name; an entry is added for a name no longer listed, so
// an old observation can be modified); without it `lastUsed` is selected when
// listed, else the first entry.
InstrumentChoices BuildInstrumentChoices(const std::vector<VScope>& scopes, ObservationType type,
                                         const wxString& select, const wxString& lastUsed);

// An instrument entry cut into the telescope and, for camera work, the camera.
void SplitInstrumentEntry(const wxString& entry, ObservationType type, wxString& scope, wxString& imager);

struct BandChoices
{
    wxArrayString bands;
    wxString selection;  // may be missing from the bands: nothing is selected then
};

// The bands of camera work: the filters of the camera (`imager`, id -1 for
// none), with the unfiltered CCD bands first for a CCD camera; all bands when
// the entry has no camera.
BandChoices BandsForImager(const VScope& imager);
