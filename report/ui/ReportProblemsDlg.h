// Lists the problems the check found in report files, and asks whether to go on.
#pragma once

#include "app/ui/TesselDialog.h"
#include "report/ReportWriter.h"

#include <vector>

class wxListCtrl;

// Ends with wxID_OK ("Save anyway") or wxID_CANCEL ("Stop").
class ReportProblemsDlg : public TesselDialog
{
public:
    enum
    {
        ID_LIST = 101
    };

    ReportProblemsDlg(wxWindow* parent, const std::vector<ReportFileProblems>& problems);

    wxListCtrl* GetList() const { return m_list; }

private:
    wxListCtrl* m_list;
};

// Shows the dialog; true when the user chose to go on.
bool ApproveReportProblems(wxWindow* parent, const std::vector<ReportFileProblems>& problems);
