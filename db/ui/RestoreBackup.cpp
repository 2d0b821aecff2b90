// The Restore command: a copy of the database put back.
#include "db/ui/RestoreBackup.h"

#include "app/ArtIds.h"
#include "app/CurrentObserver.h"
#include "app/FrameServices.h"
#include "app/HelpPages.h"
#include "app/WriteFailure.h"
#include "db/Database.h"
#include "db/Backups.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

// Lets the user put back one of the kept copies of the database. RestoreDatabaseFromBackup lists
// the copies, shows them in a RestoreChoice and asks once more before it calls
// RestoreDatabaseBackup; every return before that call ends the command without a restore. The
// rows of the list and the vector of copies share one order, so the selected row is also the index
// of the copy.
RestoreChoice::RestoreChoice(wxWindow* parent, const wxString& title, const wxArrayString& choices)
    : TesselDialog(parent, title)
{
    AddTitle(title, _("Choose the copy of the database to put back (the newest first):"), TESSEL_ART_ICON_SETTINGS);
    SetHelpPage(help_page::Restore);
    m_list = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, choices, wxLB_SINGLE);
    // Room for KeptCopies + 1 rows, each one character height plus 8 DIP of padding; the width of
    // -1 sets no minimum.
    m_list->SetMinSize(
        wxSize(-1, static_cast<int>(DatabaseBackup::KeptCopies + 1) * (m_list->GetCharHeight() + FromDIP(8))));
    // Row 0 has to exist: the caller returns early when there are no copies.
    m_list->SetSelection(0);
    Content()->Add(m_list, 1, wxEXPAND | wxALL, Margin());
    AddButtons();
    FitContent();
    CentreOnParent();
    m_list->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { Finish(wxID_OK); });
}

int RestoreChoice::GetSelection() const
{
    return m_list->GetSelection();
}

void RestoreChoice::SetSelection(int row)
{
    m_list->SetSelection(row);
}

void RestoreDatabaseFromBackup(wxWindow* parent)
{
    const wxString title = _("Restore");
    const std::vector<DatabaseBackup::Copy> copies = ListDatabaseBackups();
    if (copies.empty())
    {
        wxMessageBox(_("There is no copy of the database yet. Tessel copies it before every import, update of the "
                       "star catalogue and upgrade."),
                     title, wxOK | wxICON_INFORMATION, parent);
        return;
    }
    // Must stay in the order of `copies`, because the row chosen here indexes that vector below.
    wxArrayString choices;
    for (const DatabaseBackup::Copy& copy : copies)
        choices.Add(DescribeBackup(copy));
    RestoreChoice choice(parent, title, choices);
    // With no row selected GetSelection gives -1, which the cast to size_t would turn into a huge
    // index.
    if (choice.ShowModal() != wxID_OK || choice.GetSelection() < 0)
        return;
    const DatabaseBackup::Copy& chosen = copies[static_cast<size_t>(choice.GetSelection())];
    if (wxMessageBox(RestoreQuestion(chosen), title, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) != wxYES)
        return;
    wxString problem;
    {
        // The block ends the busy cursor before a message box opens.
        wxBusyCursor busy;
        problem = RestoreDatabaseBackup(chosen.path);
    }
    // An empty text means success; after a failure the frame's observer is not set again.
    if (!problem.empty())
    {
        wxMessageBox(WithWriteFailureCause(problem, GetDatabaseFilePath()), title, wxOK | wxICON_ERROR, parent);
        return;
    }
    // The observer again, so that the window reads the instruments of the copy.
    if (FrameServices* frame = GetFrameServices())
        frame->SetObserver(GetCurrentObserver(), true);
    wxMessageBox(_("The copy of the database is back in place."), title, wxOK | wxICON_INFORMATION, parent);
}
