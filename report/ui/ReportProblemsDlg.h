// Lists the problems the check found in report files, and asks whether to go on.
#pragma once

#include "app/ui/TesselDialog.h"
#include "report/ReportWriter.h"

#include <utility>
#include <vector>

class wxListCtrl;
class wxTextCtrl;

// Ends with wxID_OK ("Save anyway") or wxID_CANCEL ("Stop").
class ReportProblemsDlg : public TesselDialog
{
public:
    enum
    {
        ID_LIST = 101,
        ID_TEXT = 102
    };

    ReportProblemsDlg(wxWindow* parent, const std::vector<ReportFileProblems>& problems);

    wxListCtrl* GetList() const { return m_list; }
    // The text of the file of the selected problem, its faulty lines marked.
    wxTextCtrl* GetText() const { return m_text; }

private:
    // Shows the text of a file and the line of a problem (0: the file's start).
    void ShowFile(size_t file, int line);

    std::vector<ReportFileProblems> m_problems;
    std::vector<std::pair<size_t, int>> m_rows;  // the file and line of each row
    wxListCtrl* m_list;
    wxTextCtrl* m_text;
    size_t m_shown = static_cast<size_t>(-1);
};

// Shows the dialog; true when the user chose to go on.
bool ApproveReportProblems(wxWindow* parent, const std::vector<ReportFileProblems>& problems);
