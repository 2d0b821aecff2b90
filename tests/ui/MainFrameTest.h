// A test with the program's main window and its pictures.
#pragma once

#include "app/MainFrameLayout.h"
#include "app/ui/TesselArtProvider.h"
#include "app/ui/TesselFrame.h"
#include "support/TestEnv.h"

#include <wx/app.h>

class MainFrameTest : public TesselTest
{
protected:
    void SetUp() override
    {
        wxArtProvider::Push(m_provider);
        m_frame = new TesselFrame(MainTitle(wxEmptyString), wxDefaultPosition, wxSize(560, 360));
        m_frame->Show();
        wxYield();
    }

    void TearDown() override
    {
        // A test may have closed the window already.
        if (!wxTheApp->IsScheduledForDestruction(m_frame))
            m_frame->Destroy();
        wxYield();
        wxArtProvider::Delete(m_provider);
    }

    TesselArtProvider* m_provider = new TesselArtProvider;
    TesselFrame* m_frame = nullptr;
};
