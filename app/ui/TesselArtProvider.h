// The art provider that hands out the program's pictures, compiled into the program, under the ids of app/ArtIds.h.
#pragma once

#include <wx/artprov.h>

// Push one on the art provider stack at start-up: wxArtProvider::Push(new TesselArtProvider).
// Then ask wxArtProvider::GetBitmap(TESSEL_ART_..., wxART_OTHER).
class TesselArtProvider : public wxArtProvider
{
public:
    TesselArtProvider();

    // The picture for the id at its own size, or wxNullBitmap when the client is not
    // wxART_OTHER or the id is not one of ours. Public so that callers and tests can ask
    // the provider itself, past the toolkit's cache and the other providers.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
