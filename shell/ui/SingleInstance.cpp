// The per-user lock that keeps a second Tessel from starting.
#include "shell/ui/SingleInstance.h"

#include "shell/MainFrameLayout.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace
{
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
    bool created = false;
    {
        // The lock file of a Tessel that crashed is taken over without a word.
        wxLogNull quiet;
        created = checker->Create(LockName(), wxGetHomeDir());
    }
    // Without a lock file (a home folder without write access) Tessel still
    // runs, unguarded, rather than not at all.
    if (!created || !checker->IsAnotherRunning())
        return checker;
    wxMessageBox(_("Tessel application is already running."), MainTitle(wxEmptyString), wxOK | wxICON_INFORMATION);
    return nullptr;
}
