// What dialogs may ask of the main window without knowing it.
#pragma once

#include <wx/string.h>

class wxWindow;
struct ReportOpening;

// The main window implements this and registers itself while it exists, so
// that dialogs below it call down to this interface instead of including the
// window: includes point from the dialogs to app/, never up to the shell.
class FrameServices
{
public:
    virtual ~FrameServices() = default;

    // Makes `code` the current observer unless it is current already and
    // `force` is false; true when it changed. The window also renames its
    // title and warns about instruments with bad parameters.
    virtual bool SetObserver(const wxString& code, bool force) = 0;
    // Settings that the window shows (tooltips, folders) were saved: apply them.
    virtual void UpdateTexts() = 0;
    // Opens the report dialog over `parent` on the browser's selection (the
    // browser's Report button); null: as the main window opens it.
    virtual void OpenReport(wxWindow* parent, const ReportOpening* opening) = 0;
    // Opens the star list over `parent`, as the main window's command does.
    virtual void OpenStarList(wxWindow* parent) = 0;
    // The language changed: menus, toolbar, status bar and title are
    // relabelled in the new one.
    virtual void ApplyLanguage() = 0;
    // The clock stands still while this is off (during long updates).
    virtual void SetLiveUpdate(bool on) = 0;
};

// The registered main window, or null before it is made and after it is gone.
FrameServices* GetFrameServices();
// Registers `services` (null to unregister).
void SetFrameServices(FrameServices* services);
