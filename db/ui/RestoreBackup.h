// The Restore command: a copy of the database put back.
#pragma once

#include "app/ui/TesselDialog.h"

class wxListBox;

// The choice of the copy: the kept copies, the newest first, each with its
// date, reason and size; all of them in sight.
class RestoreChoice : public TesselDialog
{
public:
    RestoreChoice(wxWindow* parent, const wxString& title, const wxArrayString& choices);

    int GetSelection() const;
    void SetSelection(int row);

private:
    wxListBox* m_list;
};

// Lists the copies of tessel.db with their dates and, after a question, puts
// the chosen one back (the current database copied first); the main window
// then takes up the database again.
void RestoreDatabaseFromBackup(wxWindow* parent);
