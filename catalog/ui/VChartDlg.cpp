// The "Chart Properties" dialog.
#include "catalog/ui/VChartDlg.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "catalog/ChartChecks.h"
#include "catalog/ui/VStarCtrl.h"
#include "catalog/ui/VStarDlg.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Collects a star name and a chart identifier and keeps them in members that the caller reads
// after OK. TransferDataToWindow copies the members into the controls and notes whether the star
// was supplied, which locks its field. OnOk checks the input, has VStarDlg resolve the star only
// if it was typed, and writes the members once both steps have succeeded.
const ToolTipEntry ToolTips[] = {
    {VChartDlg::ID_STAR, wxTRANSLATE("Name of the variable star the chart is for")},
    {VChartDlg::ID_CHART, wxTRANSLATE("Identifier of the chart: AAVSO Chart ID, chart date YYMMDD or any text")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box")},
    {0, nullptr},
};

wxString Caption()
{
    return _("Chart Properties");
}

wxString Description()
{
    return _("You are specifying the properties of a chart.");
}
}  // namespace

VChartDlg::VChartDlg(wxWindow* parent) : TesselDialog(parent, Caption())
{
    AddTitle(Caption(), Description(), TESSEL_ART_ICON_CHARTS);
    SetHelpPage("mn_chart.html");

    auto* grid = new wxFlexGridSizer(2, Margin(), Margin());
    grid->AddGrowableCol(1);
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Star name")), 0, wxALIGN_CENTER_VERTICAL);
    m_starCtrl = new VStarCtrl(this, ID_STAR);
    grid->Add(m_starCtrl, 0, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Chart ID")), 0, wxALIGN_CENTER_VERTICAL);
    m_chartText = new wxTextCtrl(this, ID_CHART);
    grid->Add(m_chartText, 0, wxEXPAND);

    auto* body = new wxBoxSizer(wxVERTICAL);
    body->Add(grid, 0, wxEXPAND);
    body->Add(new wxStaticText(this, wxID_ANY,
                               _("For AAVSO charts, enter AAVSO Chart ID.\nFor non-AAVSO charts, user any ID You choose.")),
              0, wxTOP, FromDIP(12));
    Content()->Add(body, 0, wxEXPAND | wxALL, FromDIP(12));
    AddButtons();
    // Wide enough that a long star name shows whole.
    m_starCtrl->SetMinSize(FromDIP(wxSize(220, -1)));
    FitContent();
    SetToolTips(ToolTips);
    CentreOnParent();

    Bind(wxEVT_BUTTON, &VChartDlg::OnOk, this, wxID_OK);
}

// wxWidgets calls this while the dialog is being initialised for showing, so the setters must run
// before ShowModal. With star "SS Cyg" and no identifier, the star field is filled and disabled,
// the title stays as it was and the focus goes to the identifier.
bool VChartDlg::TransferDataToWindow()
{
    m_starGiven = !m_starName.empty();
    m_starCtrl->ChangeValue(m_starName);
    m_starCtrl->Enable(!m_starGiven);
    m_chartText->ChangeValue(m_chartId);
    ShowTitle(m_chartId.empty() ? Caption() : _("Modify Chart"));
    if (!m_chartId.empty())
        FindWindow(wxID_CANCEL)->SetFocus();
    else if (m_starGiven)
        m_chartText->SetFocus();
    else
        m_starCtrl->SetFocus();
    return true;
}

void VChartDlg::ShowTitle(const wxString& title)
{
    // The constructor already set Caption(), so a new chart normally needs no retitling.
    if (GetTitle() != title)
        Retitle(title);
}

void VChartDlg::Refuse(const wxString& message, wxWindow* field)
{
    wxMessageBox(message, Caption(), wxOK | wxICON_EXCLAMATION, this);
    field->SetFocus();
    // Selecting the text lets the next keystroke replace the faulty value; a field that is not a
    // wxTextCtrl only gets the focus.
    if (auto* text = dynamic_cast<wxTextCtrl*>(field))
        text->SelectAll();
}

void VChartDlg::OnOk(wxCommandEvent&)
{
    // The steps below read these fields and not the controls, so the values as the check leaves
    // them are the ones kept.
    ChartFields fields{m_starCtrl->GetValue(), m_chartText->GetValue(), !m_starGiven};
    switch (CheckChartFields(fields))
    {
    case ChartCheck::NoStar:
        Refuse(_("You have to enter star name."), m_starCtrl);
        return;
    case ChartCheck::NoChartId:
        Refuse(_("You have to enter chart identifier."), m_chartText);
        return;
    case ChartCheck::BadChartDate:
        Refuse(_("Bad chart date. Its format must be YYMMDD: year, month and day."), m_chartText);
        return;
    case ChartCheck::Ok:
        break;
    }
    // The identifier is checked first, so that a star is only added to the
    // catalogue for a chart that will be stored.
    if (!m_starGiven)
    {
        VStarDlg star(this);
        // On false the dialog stays open, with neither the star name nor the identifier changed.
        if (!star.Resolve(fields.starName))
        {
            m_starCtrl->SetFocus();
            return;
        }
        m_starName = star.GetStarName();
    }
    m_chartId = fields.chartId;
    Finish(wxID_OK);
}

