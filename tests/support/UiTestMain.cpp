// Entry of the UI tests: a real wx application on the display (Xvfb in CI).
#include "support/TestEnv.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include <cstdio>

namespace
{
class UiTestApp : public wxApp
{
public:
    bool OnInit() override { return true; }
};

// Fails any modal dialog that a test did not expect, instead of hanging.
class UnexpectedDialogGuard : public wxModalDialogHook
{
protected:
    int Enter(wxDialog* dialog) override
    {
        ADD_FAILURE() << "unexpected modal dialog \"" << dialog->GetTitle() << "\"";
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};
}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"))
    {
        std::puts("No display: the UI tests are skipped (run them under xvfb-run).");
        return 0;
    }
    TestEnv outerWorld;
    wxApp::SetInstance(new UiTestApp);
    if (!wxEntryStart(argc, argv) || !wxTheApp->CallOnInit())
        return 1;
    wxTheApp->SetAppName("Tessel");
    // The handlers Tessel registers at start-up.
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    wxImage::AddHandler(new wxPNGHandler);
    wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg) {
        ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion " << cond << " in " << func << ": " << msg;
    });
    UnexpectedDialogGuard guard;
    guard.Register();
    const int result = RUN_ALL_TESTS();
    guard.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return result;
}
