// The "Report" settings page.
#include "report/ui/wxReportProp.h"

#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/ui/ConfigUi.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
const ToolTipEntry ToolTips[] = {
    {wxReportProp::ID_AUTO_JD,
     wxTRANSLATE("Calculate the decimals of JD automatically, depends of the type of the variable. For visual "
                 "observations only.")},
    {wxReportProp::ID_JD_DECIMALS,
     wxTRANSLATE("Set number of decimals in JD, when no automatical calculation of JD decimals is set. For visual "
                 "observations only.")},
    {wxReportProp::ID_ATTACHMENT,
     wxTRANSLATE("Send observations as mail attachment if checked, or as mail body if unchecked.")},
    {wxReportProp::ID_REPORT_HEADER,
     wxTRANSLATE("Writes observer info (name, address, instruments, etc.) into report.")},
    {wxReportProp::ID_INITIALS_BY_MAIL,
     wxTRANSLATE("This enables to use different observer codes to all email recipients.")},
    {wxReportProp::ID_DESTINATION,
     wxTRANSLATE("The list of email recipients. Select one to change your observer code.")},
    {wxReportProp::ID_CODE, wxTRANSLATE("Your observer code for the selected email recipient.")},
    {0, nullptr},
};
}  // namespace

wxReportProp::wxReportProp(wxWindow* parent) : myPropPage(parent, "mn_reportprop.html")
{
    SetId(ID_PAGE);
    const int gap = FromDIP(6);
    const int inner = Margin();
    const int margin = FromDIP(12);

    auto* jd = new wxStaticBoxSizer(wxVERTICAL, this, _("Julian Date"));
    wxWindow* jdBox = jd->GetStaticBox();
    m_autoJd = new wxCheckBox(jdBox, ID_AUTO_JD, _("&Automatic JD handling"));
    auto* decimalsLabel = new wxStaticText(jdBox, ID_DECIMALS_LABEL, _("Number of &JD decimals always"));
    m_decimals = new wxChoice(jdBox, ID_JD_DECIMALS);
    FillItems(jdBox, ID_JD_DECIMALS, "1|2|3|4|");
    auto* decimalsRow = new wxBoxSizer(wxHORIZONTAL);
    decimalsRow->Add(decimalsLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    decimalsRow->Add(m_decimals, 0, wxALIGN_CENTER_VERTICAL);
    jd->Add(m_autoJd, 0, wxLEFT | wxRIGHT | wxTOP, inner);
    jd->Add(decimalsRow, 0, wxALL, inner);

    auto* mail = new wxStaticBoxSizer(wxVERTICAL, this, _("Report"));
    wxWindow* mailBox = mail->GetStaticBox();
    m_attachment = new wxCheckBox(mailBox, ID_ATTACHMENT, _("&Send as mail attachment"));
    m_reportHeader = new wxCheckBox(mailBox, ID_REPORT_HEADER, _("&Observer info in the report file"));
    mail->Add(m_attachment, 0, wxLEFT | wxRIGHT | wxTOP, inner);
    mail->Add(m_reportHeader, 0, wxALL, inner);

    auto* codes = new wxStaticBoxSizer(wxVERTICAL, this, _("Observer code"));
    wxWindow* codesBox = codes->GetStaticBox();
    m_initialsByMail = new wxCheckBox(codesBox, ID_INITIALS_BY_MAIL, _("&Initials by destination"));
    m_destination = new wxChoice(codesBox, ID_DESTINATION);
    FillItems(codesBox, ID_DESTINATION, "KAPA/DUREN|AAVSO|VSNET-OBS|VSNET-ADM|");
    m_code = new wxTextCtrl(codesBox, ID_CODE, wxEmptyString, wxDefaultPosition, wxSize(FromDIP(60), -1));
    m_code->SetMaxLength(3);
    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    codeRow->Add(m_destination, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, gap);
    codeRow->Add(m_code, 0, wxALIGN_CENTER_VERTICAL);
    codes->Add(m_initialsByMail, 0, wxLEFT | wxRIGHT | wxTOP, inner);
    codes->Add(codeRow, 0, wxEXPAND | wxALL, inner);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(jd, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(mail, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(codes, 0, wxEXPAND | wxALL, margin);
    SetSizerAndFit(top);
    SetToolTips(this, ToolTips);

    m_autoJd->Bind(wxEVT_CHECKBOX, &wxReportProp::OnAutoJd, this);
    m_initialsByMail->Bind(wxEVT_CHECKBOX, &wxReportProp::OnInitialsByMail, this);
    m_destination->Bind(wxEVT_CHOICE, &wxReportProp::OnDestination, this);
    m_code->Bind(wxEVT_TEXT, &wxReportProp::OnCode, this);
}

wxString wxReportProp::GetTitle() const
{
    return _("Report");
}

void wxReportProp::Load()
{
    m_loading = true;
    ReportSettings settings;
    settings.Load();
    m_autoJd->SetValue(settings.autoJd);
    m_decimals->SetSelection(settings.jdDecimals - 1);
    m_attachment->SetValue(settings.attachment);
    m_reportHeader->SetValue(settings.reportHeader);
    m_initialsByMail->SetValue(settings.initialsByMail);
    m_initials.Load(GetCurrentObserver());
    m_destination->SetSelection(0);
    m_code->ChangeValue(settings.initialsByMail ? m_initials.codes[DESTINATION_KAPA] : m_initials.own);
    UpdateEnabling();
    m_loading = false;
}

bool wxReportProp::Save()
{
    ReportSettings settings;
    settings.autoJd = m_autoJd->GetValue();
    const int decimals = m_decimals->GetSelection();
    settings.jdDecimals = decimals == wxNOT_FOUND ? 2 : decimals + 1;
    settings.attachment = m_attachment->GetValue();
    settings.reportHeader = m_reportHeader->GetValue();
    settings.initialsByMail = m_initialsByMail->GetValue();
    if (settings.initialsByMail)
    {
        for (wxString& code : m_initials.codes)
            code = NormalizeObserverCode(code);
        const int invalid = m_initials.FirstInvalid();
        if (invalid != DESTINATION_NONE)
        {
            m_destination->SetSelection(invalid);
            m_code->ChangeValue(m_initials.codes[invalid]);
            return Check(true,
                         wxString::Format(_("The observer code for %s must be three letters or digits."),
                                          m_destination->GetString(invalid)),
                         _("Program Options"), m_code);
        }
    }
    settings.Save();
    if (settings.initialsByMail)
        m_initials.Save(GetCurrentObserver());
    return true;
}

void wxReportProp::UpdateEnabling()
{
    const bool fixed = !m_autoJd->GetValue();
    FindWindow(ID_DECIMALS_LABEL)->Enable(fixed);
    m_decimals->Enable(fixed);
    const bool byDestination = m_initialsByMail->GetValue();
    m_destination->Enable(byDestination);
    m_code->Enable(byDestination);
}

void wxReportProp::OnAutoJd(wxCommandEvent&)
{
    UpdateEnabling();
}

void wxReportProp::OnInitialsByMail(wxCommandEvent&)
{
    UpdateEnabling();
}

void wxReportProp::OnDestination(wxCommandEvent&)
{
    const int selection = m_destination->GetSelection();
    if (selection != wxNOT_FOUND)
        m_code->ChangeValue(m_initials.codes[selection]);
}

void wxReportProp::OnCode(wxCommandEvent&)
{
    const int selection = m_destination->GetSelection();
    if (!m_loading && selection != wxNOT_FOUND && m_destination->IsEnabled())
        m_initials.codes[selection] = m_code->GetValue();
}
