// Start-up and shutdown of Tessel.
#include "app/ui/TesselApp.h"

#include "db/Database.h"

#include <wx/frame.h>

// Names the application and shows one frame at start-up, then closes the database when the program
// ends.
bool TesselApp::OnInit()
{
    SetAppName("Tessel");
    auto* frame = new wxFrame(nullptr, wxID_ANY, _("Tessel - Variable Star Observations"), wxDefaultPosition,
                              wxSize(560, 360));
    frame->Show();
    return true;
}

int TesselApp::OnExit()
{
    CloseDatabase();
    return 0;
}
