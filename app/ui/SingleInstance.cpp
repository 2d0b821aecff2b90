// The per-user lock that keeps a second Tessel from starting.
#include "app/ui/SingleInstance.h"

#include "app/MainFrameLayout.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace
{
// Keeps one running program per user through a lock in the home directory. The name is built from
// the application name, so SetAppName has to come before either public function.
wxString LockName()
{
    return "." + wxTheApp->GetAppName() + "-" + wxGetUserId() + ".lock";
}
}  // namespace

wxString SingleInstanceLockPath()
{
    return wxGetHomeDir() + wxFILE_SEP_PATH + LockName();
}

std::unique_ptr<wxSingleInstanceChecker> ClaimSingleInstance()
{
    auto checker = std::make_unique<wxSingleInstanceChecker>();
    // The lock lives as long as the checker, so the caller keeps it.
    if (checker->Create(LockName(), wxGetHomeDir()) && !checker->IsAnotherRunning())
        return checker;
    wxMessageBox(_("Tessel application is already running."), MainTitle(wxEmptyString), wxOK | wxICON_INFORMATION);
    return nullptr;
}
