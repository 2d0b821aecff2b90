// Lists the problems the check found in report files, and asks whether to go on.
#include "report/ui/ReportProblemsDlg.h"

#include "app/HelpPages.h"
#include "app/ArtIds.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>

ReportProblemsDlg::ReportProblemsDlg(wxWindow* parent, const std::vector<ReportFileProblems>& problems)
    : TesselDialog(parent, _("Report Check"), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(_("Report Check"),
             _("These lines break the rules of the report format, and the organisation\nmay "
               "reject them. Save the report anyway, or stop and correct the observations?"),
             TESSEL_ART_ICON_REPORT);

    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxSize(FromDIP(640), FromDIP(220)),
                            wxLC_REPORT | wxLC_SINGLE_SEL | wxLC_HRULES | wxLC_VRULES);
    m_list->InsertColumn(0, _("File"), wxLIST_FORMAT_LEFT, FromDIP(200));
    m_list->InsertColumn(1, _("Line"), wxLIST_FORMAT_RIGHT, FromDIP(50));
    m_list->InsertColumn(2, _("Problem"), wxLIST_FORMAT_LEFT, FromDIP(370));
    long row = 0;
    for (const ReportFileProblems& file : problems)
    {
        const wxString name = wxFileName(file.path).GetFullName();
        for (const ReportProblem& problem : file.problems)
        {
            m_list->InsertItem(row, name);
            m_list->SetItem(row, 1, problem.line > 0 ? wxString::Format("%d", problem.line) : wxString("-"));
            m_list->SetItem(row, 2, problem.text);
            if (row % 2)
                m_list->SetItemBackgroundColour(row, wxColour(235, 237, 254));
            ++row;
        }
    }
    Content()->Add(m_list, 1, wxEXPAND | wxALL, FromDIP(10));

    auto* buttons = new wxStdDialogButtonSizer;
    auto* goOn = new wxButton(this, wxID_OK, _("&Save anyway"));
    auto* stop = new wxButton(this, wxID_CANCEL, _("S&top"));
    stop->SetDefault();
    buttons->AddButton(goOn);
    buttons->AddButton(stop);
    SetHelpPage(help_page::ReportCheck);
    buttons->AddButton(MakeHelpButton());
    buttons->Realize();
    Content()->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, FromDIP(10));
    FitContent();
    stop->SetFocus();
}

bool ApproveReportProblems(wxWindow* parent, const std::vector<ReportFileProblems>& problems)
{
    ReportProblemsDlg dialog(parent, problems);
    return dialog.ShowModal() == wxID_OK;
}
