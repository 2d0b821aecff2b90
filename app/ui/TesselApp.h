// The application object: start-up and shutdown.
#pragma once

#include <wx/app.h>

class TesselApp : public wxApp
{
public:
    bool OnInit() override;
    int OnExit() override;
};

wxDECLARE_APP(TesselApp);
