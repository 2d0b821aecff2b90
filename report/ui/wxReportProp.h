// The "Report" settings page: JD decimals, mail form, headers and per-destination observer codes.
#pragma once

#include "app/ui/myPropPage.h"
#include "report/ReportSettings.h"

class wxCheckBox;
class wxChoice;
class wxTextCtrl;

class wxReportProp : public myPropPage
{
public:
    enum
    {
        ID_PAGE = 187,
        ID_AUTO_JD = 101,
        ID_JD_DECIMALS = 102,
        ID_ATTACHMENT = 103,
        ID_REPORT_HEADER = 104,
        ID_DECIMALS_LABEL = 105,
        ID_INITIALS_BY_MAIL = 106,
        ID_DESTINATION = 107,
        ID_CODE = 108
    };

    explicit wxReportProp(wxWindow* parent);

    void Load() override;
    bool Save() override;
    wxString GetTitle() const override;

private:
    void UpdateEnabling();
    void OnAutoJd(wxCommandEvent& event);
    void OnInitialsByMail(wxCommandEvent& event);
    void OnDestination(wxCommandEvent& event);
    void OnCode(wxCommandEvent& event);

    wxCheckBox* m_autoJd;
    wxChoice* m_decimals;
    wxCheckBox* m_attachment;
    wxCheckBox* m_reportHeader;
    wxCheckBox* m_initialsByMail;
    wxChoice* m_destination;
    wxTextCtrl* m_code;
    ReportInitials m_initials;
    bool m_loading = false;
};
