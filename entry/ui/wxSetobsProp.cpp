// The "New Observation" settings page.
#include "entry/ui/wxSetobsProp.h"

#include "app/ConfigKeys.h"
#include "app/ui/ConfigUi.h"
#include "entry/NewObservationSettings.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace
{
// Edits the settings that steer the entry of new observations. The constructor builds the
// controls, Load fills them from a NewObservationSettings object, and Save collects them into a
// new one and stores it. The three time modes are one radio group that maps to the single timeSet
// value. Whether the chart question can be ticked depends on a setting this page does not edit, so
// Load sets that state at first and FollowSetting updates it later.
const ToolTipEntry ToolTips[] = {
    {wxSetobsProp::ID_AUTO_DATE,
     wxTRANSLATE("Turn on/off automatic date advance. If the time goes through midnight when you enter "
                 "observations, date will advance to the next day automatically.")},
    {wxSetobsProp::ID_AUTO_SCOPE,
     wxTRANSLATE("Automatic scope selection. After you enter magnitude and press TAB key, the scope selected "
                 "automatically.")},
    {wxSetobsProp::ID_ASK_CHART, wxTRANSLATE("If it is checked, chart will be asked, when the chart list is empty.")},
    {wxSetobsProp::ID_TIME_LOCAL,
     wxTRANSLATE("The observation time will be entered in Local Time in hours/minutes/seconds format.")},
    {wxSetobsProp::ID_TIME_UT,
     wxTRANSLATE("The observation time will be entered in Universal Time (UT)in hours/minutes/seconds format.")},
    {wxSetobsProp::ID_TIME_JD, wxTRANSLATE("The observation time will be entered in JD, tenth of days")},
    {0, nullptr},
};
}  // namespace

wxSetobsProp::wxSetobsProp(wxWindow* parent) : myPropPage(parent, "mn_newobsprop.html")
{
    SetId(ID_PAGE);
    const int gap = FromDIP(6);
    const int inner = Margin();
    const int margin = FromDIP(12);

    // Created in the order of the tab key, top to bottom.
    m_autoDate = new wxCheckBox(this, ID_AUTO_DATE, _("Automatic &date increment"));
    m_autoScope = new wxCheckBox(this, ID_AUTO_SCOPE, _("Automatic &scope selection"));
    m_askChart = new wxCheckBox(this, ID_ASK_CHART, _("&Ask for charts"));

    auto* setDate = new wxStaticBoxSizer(new wxStaticBox(this, ID_SET_DATE_BOX, _("Set date")), wxVERTICAL);
    wxStaticBox* setDateBox = setDate->GetStaticBox();
    // wxRB_GROUP starts the group, and the two radio buttons made next join it. A radio button
    // created between them would become part of the choice.
    m_timeLocal = new wxRadioButton(setDateBox, ID_TIME_LOCAL, _("Hours/minutes (&Local Time)"), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
    m_timeUt = new wxRadioButton(setDateBox, ID_TIME_UT, _("Hours/minutes (&UT)"));
    m_timeJd = new wxRadioButton(setDateBox, ID_TIME_JD, _("In &JD, tenths of the day"));
    for (wxRadioButton* button : {m_timeLocal, m_timeUt, m_timeJd})
        setDate->Add(button, 0, wxLEFT | wxRIGHT | wxTOP, inner);
    // The buttons have no border below, so this spacer closes the box under the last one.
    setDate->AddSpacer(inner);

    auto* ccd = new wxStaticBoxSizer(wxVERTICAL, this, _("CCD Observations"));
    m_imagerInComment =
        new wxCheckBox(ccd->GetStaticBox(), ID_IMAGER_IN_COMMENT, _("Write imager name into comment field."));
    ccd->Add(m_imagerInComment, 0, wxALL, inner);

    auto* checks = new wxBoxSizer(wxVERTICAL);
    checks->Add(m_autoDate);
    checks->Add(m_autoScope, 0, wxTOP, gap);
    checks->Add(m_askChart, 0, wxTOP, gap);

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(checks, 0, wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(setDate, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(ccd, 0, wxEXPAND | wxALL, margin);
    SetSizerAndFit(top);
    // Comes last, when the controls the table names by id exist.
    SetToolTips(this, ToolTips);
}

wxString wxSetobsProp::GetTitle() const
{
    return _("New Observation");
}

// Reads the stored settings afresh each time, so edits not yet saved are replaced.
void wxSetobsProp::Load()
{
    NewObservationSettings settings;
    settings.Load();
    m_autoDate->SetValue(settings.autoDateAdvance);
    m_autoScope->SetValue(settings.autoScope);
    m_askChart->SetValue(settings.askChart);
    m_imagerInComment->SetValue(settings.imagerInComment);
    switch (settings.timeSet)
    {
    case NewObservationSettings::TIME_LOCAL:
        m_timeLocal->SetValue(true);
        break;
    case NewObservationSettings::TIME_UT:
        m_timeUt->SetValue(true);
        break;
    // Takes JD and any value that is neither local nor UT, so one button is selected in every
    // case. Saving then writes TIME_JD for such a value.
    default:
        m_timeJd->SetValue(true);
        break;
    }
    // Only enables or greys the box; the value set above stays in it.
    EnableAskChart(settings.useCharts);
}

bool wxSetobsProp::Save()
{
    NewObservationSettings settings;
    settings.autoDateAdvance = m_autoDate->GetValue();
    settings.autoScope = m_autoScope->GetValue();
    settings.askChart = m_askChart->GetValue();
    settings.imagerInComment = m_imagerInComment->GetValue();
    // Tests local, then UT, and falls back to JD, the same default as in Load.
    settings.timeSet = m_timeLocal->GetValue() ? NewObservationSettings::TIME_LOCAL
                       : m_timeUt->GetValue()  ? NewObservationSettings::TIME_UT
                                               : NewObservationSettings::TIME_JD;
    settings.Save();
    // Check boxes and radio buttons cannot hold an invalid entry, so there is nothing to refuse.
    return true;
}

void wxSetobsProp::EnableAskChart(bool useCharts)
{
    m_askChart->Enable(useCharts);
}

// Called with the key of a changed flag; keys other than UseCharts are ignored. The new state
// comes from the argument and not from the stored settings, so the box can follow before anything
// is saved.
void wxSetobsProp::FollowSetting(const FlagKey& key, bool on)
{
    if (key.name == cfg::UseCharts.name)
        EnableAskChart(on);
}
