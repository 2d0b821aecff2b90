// The application object: start-up and shutdown.
#pragma once

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/snglinst.h>  // after wx/app.h, which sets wxUSE_SNGLINST_CHECKER

#include <memory>

class TesselApp : public wxApp
{
public:
    // Before the toolkit opens the display.
    bool Initialize(int& argc, wxChar** argv) override;
    // From nothing to the main window with a current observer; false ends
    // the program at once.
    bool OnInit() override;
    int OnExit() override;

private:
    // The start-up work of the other parts of the program, in its fixed
    // order; false when the program is to end.
    bool RunStartupOperations();
    // Releases what start-up took; also run before OnInit gives up.
    void Cleanup();

    std::unique_ptr<wxLocale> m_locale;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
};

wxDECLARE_APP(TesselApp);
