// The application object: start-up and shutdown.
#pragma once

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/snglinst.h>  // after wx/app.h, which sets wxUSE_SNGLINST_CHECKER

#include <memory>

class FileForwardServer;

class TesselApp : public wxApp
{
public:
    TesselApp();
    ~TesselApp() override;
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
    // Brings the main window to the front and opens the files in the Import
    // dialog; files that come during start-up wait for its end.
    void OpenFiles(const wxArrayString& files);
    // Releases what start-up took; also run before OnInit gives up.
    void Cleanup();

    std::unique_ptr<wxLocale> m_locale;
    std::unique_ptr<wxSingleInstanceChecker> m_checker;
    std::unique_ptr<FileForwardServer> m_forwarded;
    bool m_started = false;
    wxArrayString m_waiting;
};

wxDECLARE_APP(TesselApp);
