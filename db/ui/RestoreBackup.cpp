// The Restore command: a copy of the database put back.
#include "db/ui/RestoreBackup.h"

#include "app/CurrentObserver.h"
#include "app/FrameServices.h"
#include "app/WriteFailure.h"
#include "db/Database.h"
#include "db/Backups.h"

#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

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
    wxArrayString choices;
    for (const DatabaseBackup::Copy& copy : copies)
        choices.Add(DescribeBackup(copy));
    wxSingleChoiceDialog choice(parent, _("Choose the copy of the database to put back (the newest first):"), title,
                                choices);
    // Every kept copy in sight, with its reason and size.
    for (wxWindow* child : choice.GetChildren())
        if (wxListBox* list = wxDynamicCast(child, wxListBox))
        {
            list->SetMinSize(
                wxSize(-1, static_cast<int>(DatabaseBackup::KeptCopies + 1) * (list->GetCharHeight() + 8)));
            choice.GetSizer()->Fit(&choice);
        }
    if (choice.ShowModal() != wxID_OK)
        return;
    const DatabaseBackup::Copy& chosen = copies[static_cast<size_t>(choice.GetSelection())];
    if (wxMessageBox(RestoreQuestion(chosen), title, wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent) != wxYES)
        return;
    wxString problem;
    {
        wxBusyCursor busy;
        problem = RestoreDatabaseBackup(chosen.path);
    }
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
