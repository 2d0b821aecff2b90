// The end of an import: the totals, then what became of each file in a list that scrolls.
#pragma once

#include "app/ui/TesselDialog.h"
#include "import/ImportReport.h"

// As tall as the screen allows whatever the number of files; the list can be
// saved to a file.
class ImportClosingDlg : public TesselDialog
{
public:
    enum
    {
        ID_SUMMARY = 5301,
        ID_DETAILS = 5302,
        ID_SAVE = 5303
    };

    ImportClosingDlg(wxWindow* parent, const wxString& title, const ImportClosing& closing);

    // Writes the message into the file; says so when it cannot.
    void SaveTo(const wxString& path);

private:
    void OnSave();

    ImportClosing m_closing;
};
