// The star catalogue refreshed from the data archive at start-up.
#include "db/ui/StartupStarLists.h"

#include "app/ArtIds.h"
#include "app/FrameServices.h"
#include "app/VConfig.h"
#include "app/ui/ProgressDialogPercentageReporter.h"
#include "db/Database.h"
#include "db/ReleaseUpgrade.h"
#include "db/StarLists.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <cstdio>
#include <memory>

namespace
{
// Opens the progress window with the first message, so that a start with
// current lists shows nothing.
class DeferredProgress : public BasePercentageReporter
{
public:
    explicit DeferredProgress(wxWindow* parent) : m_parent(parent) {}
    ~DeferredProgress() override
    {
        if (m_dialog)
            m_dialog->Destroy();
    }

    void SetMessage(const wxString& message) override
    {
        BasePercentageReporter::SetMessage(message);
        if (!m_dialog)
        {
            m_dialog = new ProgressDialogPercentageReporter(m_parent, _("Variable stars"),
                                                            _("Tessel brings its star catalogue up to date."),
                                                            TESSEL_ART_ICON_UPDATE);
            m_dialog->Show();
        }
        m_dialog->SetMessage(message);
    }

    void SetPercentage(int percentage) override
    {
        BasePercentageReporter::SetPercentage(percentage);
        if (m_dialog)
            m_dialog->SetPercentage(percentage);
    }

private:
    wxWindow* m_parent;
    ProgressDialogPercentageReporter* m_dialog = nullptr;
};

// Sends the log lines to upgrade.log for as long as it lives: appended, or
// in a log started afresh (a release upgrade logs only itself).
class UpgradeLog
{
public:
    explicit UpgradeLog(bool afresh = false)
    {
        const wxString path = VConfig::Get().GetPath(PATH_DATABASE, "upgrade.log");
        m_file = std::fopen(path.fn_str(), afresh ? "w" : "a");
        if (m_file)
            m_previous = wxLog::SetActiveTarget(new wxLogStderr(m_file));
        else
            m_quiet = std::make_unique<wxLogNull>();
    }
    ~UpgradeLog()
    {
        if (!m_file)
            return;
        delete wxLog::SetActiveTarget(m_previous);
        std::fclose(m_file);
    }

private:
    FILE* m_file = nullptr;
    wxLog* m_previous = nullptr;
    std::unique_ptr<wxLogNull> m_quiet;  // no log file: the lines are dropped, never shown
};
}  // namespace

void RefreshStarListsAtStart(wxWindow* parent)
{
    // A database that cannot be opened, or only read, has been reported by
    // the database check.
    try
    {
        GetDatabase();
    }
    catch (const wxSQLite3Exception&)
    {
        return;
    }
    if (IsDatabaseReadOnly())
        return;
    int applied = 0;
    wxString stopped;
    {
        UpgradeLog log;
        wxBusyCursor busy;
        DeferredProgress progress(parent);
        applied = RefreshStarLists(progress, &stopped);
    }
    if (applied == StarListsNotBackedUp)
        wxMessageBox(stopped, _("Variable stars"), wxOK | wxICON_ERROR, parent);
    else if (applied < 0)
        wxMessageBox(StarListsNotStoredMessage(), _("Variable stars"), wxOK | wxICON_ERROR, parent);
}

void UpgradeFromRelease(wxWindow* parent)
{
    const int index = PreviousRelease();
    if (index < 0)
    {
        RecordCurrentRelease();
        return;
    }
    FrameServices* frame = GetFrameServices();
    if (frame)
        frame->SetLiveUpdate(false);
    {
        UpgradeLog log(true);
        wxBusyCursor busy;
        ProgressDialogPercentageReporter progress(
            parent, _("Upgrade"),
            wxString::Format(_("Upgrade Tessel database from version %s."), ReleaseText(index)),
            TESSEL_ART_ICON_UPDATE);
        progress.Show();
        if (!UpgradeReleaseData(index, progress))
            wxLogMessage("The data of release %s could not be upgraded; Tessel tries again at its next start.",
                         ReleaseText(index));
        progress.Hide();
    }
    if (frame)
        frame->SetLiveUpdate(true);
}
