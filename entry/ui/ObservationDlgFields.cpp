// "Enter Observations": the instrument and band lists, the star's remembered
// fields, and clearing and keeping the fields between observations.
#include "entry/ui/ObservationDlg.h"

#include "app/ConfigKeys.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "catalog/ui/VStarCtrl.h"
#include "catalog/ui/VStarEvent.h"
#include "db/VScopeDb.h"
#include "db/VStarDataDb.h"
#include "db/VStarDb.h"
#include "entry/ImagerText.h"
#include "entry/InstrumentChoices.h"
#include "entry/MagnitudeRules.h"
#include "entry/NewObservationSettings.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// ---------------------------------------------------------------- instruments

wxString ObservationDlg::SelectedInstrument() const
{
    // Empty when nothing is selected; SaveSettings relies on that.
    return m_instrument->GetStringSelection();
}

void ObservationDlg::FillInstruments(const wxString& select)
{
    const wxString code = GetCurrentObserver();
    // Imagers and scopes are remembered apart for each observer, so changing the mode does not
    // lose the other choice.
    const wxString lastUsed =
        VConfig::Get().Read(m_type == OBS_CCD ? cfg::UserLastImager(code) : cfg::UserLastScope(code));
    const InstrumentChoices choices = BuildInstrumentChoices(VScopeDb::Get().List(), m_type, select, lastUsed);
    m_instrument->Set(choices.entries);
    m_instrument->SetSelection(choices.selection);
    // Filling a wxChoice from code sends no selection event, so the dependent fields are brought
    // up to date by hand.
    OnInstrumentChanged();
    // Has to follow OnInstrumentChanged, which sets the flag. A freshly filled list is no choice
    // by the user, so AutoSelectScope may still act.
    m_autoScopeDone = false;
}

void ObservationDlg::OnInstrumentChanged()
{
    // An instrument once chosen is not to be replaced by AutoSelectScope.
    m_autoScopeDone = true;
    if (m_type != OBS_CCD)
    {
        RemoveImagerFromComments();
        return;
    }
    wxString scopeName;
    wxString imagerName;
    SplitInstrumentEntry(SelectedInstrument(), m_type, scopeName, imagerName);
    VScope imager;
    imager.name = imagerName.Trim(false);
    // An entry without an imager, or with one the database does not know, falls back to a blank
    // VScope. The comments are then left alone and the bands are those for a blank imager.
    if (imager.name.empty() || VScopeDb::Get().FindId(imager) == -1)
        imager = VScope();
    else
        UpdateImagerText(imager);
    // Replaces both the band list and its selection, so a caller that wants a certain band must
    // select it afterwards, as FillFromRecord does.
    const BandChoices bands = BandsForImager(imager);
    m_band->Set(bands.bands);
    m_band->SetStringSelection(bands.selection);
}

void ObservationDlg::UpdateImagerText(const VScope& imager)
{
    if (!NewObservationSettings::Loaded().imagerInComment)
    {
        RemoveImagerFromComments();
        return;
    }
    // m_imagerText goes along with the comments, so the text put in for the last imager can be
    // told from what the user typed.
    wxString comments = m_comments->GetValue();
    PutImagerText(comments, m_imagerText, imager.product);
    m_comments->ChangeValue(comments);
}

void ObservationDlg::RemoveImagerFromComments()
{
    // Empty means no imager text was put in, so there is nothing of ours to take out.
    if (m_imagerText.empty())
        return;
    wxString comments = m_comments->GetValue();
    RemoveImagerText(comments, m_imagerText);
    m_comments->ChangeValue(comments);
}

void ObservationDlg::AutoSelectScope()
{
    // Acts at most once until ClearFields or FillInstruments resets the flag, and only for visual
    // observations with the option on.
    if (m_type != OBS_VISUAL || m_autoScopeDone || !NewObservationSettings::Loaded().autoScope)
        return;
    const int tenths = MagnitudeTenths(m_magnitude->GetValue());
    if (tenths != 0)
    {
        // The name must match with its case. A suggestion that is not in the list leaves the
        // selection as it is.
        const int at = m_instrument->FindString(VScopeDb::Get().SuggestScope(tenths), true);
        if (at != wxNOT_FOUND)
            m_instrument->SetSelection(at);
    }
    m_autoScopeDone = true;
}

// ---------------------------------------------------------------- star defaults

void ObservationDlg::LoadStarDefaults(const wxString& name)
{
    // Aliases are accepted too. An unknown star has id -1 and leaves the fields untouched.
    const VStar star = VStarDb::Get().Find(name, FIND_ALIAS);
    if (star.id == -1)
        return;
    // A star with no remembered value empties the field, so that nothing of the star before it is
    // left standing.
    auto load = [&star](wxTextCtrl* field, int type, const wxString& subtype) {
        VStarData data(star.id, type, subtype);
        field->ChangeValue(VStarDataDb::Get().Get(data) == 1 ? data.value : wxString());
    };
    if (m_useCharts)
        load(m_chart, STARDATA_CHART, wxEmptyString);
    if (m_type == OBS_CCD)
    {
        load(m_compStar, STARDATA_CAMERA_COMP, wxEmptyString);
        load(m_checkStar, STARDATA_CAMERA_CHECK, wxEmptyString);
        LoadBandDefaults(star.id);
    }
    else
    {
        load(m_firstComp, STARDATA_VISUAL_COMP, wxEmptyString);
        load(m_secondComp, STARDATA_VISUAL_CHECK, wxEmptyString);
    }
}

void ObservationDlg::LoadBandDefaults(int star)
{
    if (star == -1)
        return;
    // Magnitudes are remembered for each band. With no band selected, those for "V" are looked up.
    const wxString band = m_band->GetSelection() == wxNOT_FOUND ? wxString("V") : m_band->GetStringSelection();
    for (auto [field, type] : {std::pair{m_compMag, STARDATA_COMP_MAG}, std::pair{m_checkMag, STARDATA_CHECK_MAG}})
    {
        VStarData data(star, type, band);
        field->ChangeValue(VStarDataDb::Get().Get(data) == 1 ? data.value : wxString());
    }
}

void ObservationDlg::OnStarData(VStarEvent& event)
{
    // Shown in the labels as well as kept here, because OnSave reads the designations back from
    // the labels.
    m_harvard = event.GetHarvard();
    m_auid = event.GetAuid();
    m_harvardLabel->SetLabel(m_harvard);
    m_auidLabel->SetLabel(m_auid);
}

void ObservationDlg::OnStarName(VStarEvent& event)
{
    // During an edit the fields hold the record's own values, which the star's remembered ones
    // must not overwrite.
    if (event.IsFound() && !event.GetName().empty() && !m_editing)
        LoadStarDefaults(event.GetName());
}

// ---------------------------------------------------------------- states

void ObservationDlg::SetEditing(bool editing)
{
    m_editing = editing;
    m_ok->SetLabel(editing ? _("Modify") : _("Insert"));
    m_close->SetLabel(editing ? _("Cancel") : _("Close"));
    m_observations->EnableCommands(!editing);
    // Clear and a change of observer both run ClearFields, which would end the edit halfway; the
    // mode buttons are barred along with them.
    for (wxWindow* control : std::initializer_list<wxWindow*>{FindWindow(ID_CLEAR), m_observerButton, m_visual, m_ccd})
        control->Enable(!editing);
    m_ok->SetDefault();
}

void ObservationDlg::ClearFields()
{
    m_harvard.clear();
    m_auid.clear();
    m_star->ChangeValue(wxEmptyString);
    m_chart->ChangeValue(wxEmptyString);
    // Only the flag is reset here. The button labels and the disabled controls come back through
    // SetEditing(false), which OnClose and ShowInList call first.
    m_editing = false;
    m_autoScopeDone = false;
    for (wxTextCtrl* field : {m_compStar, m_compMag, m_checkStar, m_checkMag, m_error, m_firstComp, m_secondComp,
                              m_remarks, m_magnitude})
        field->ChangeValue(wxEmptyString);
    // The instrument stays selected between observations, so its imager text stays in the comments
    // too. The date, time and band are not touched either.
    const bool keepImager = NewObservationSettings::Loaded().imagerInComment && !m_imagerText.empty();
    m_comments->ChangeValue(keepImager ? m_imagerText : wxString());
    m_harvardLabel->SetLabel(wxEmptyString);
    m_auidLabel->SetLabel(wxEmptyString);
    FocusFirstField();
}

void ObservationDlg::SaveSettings()
{
    m_observations->SaveColumnWidths(ObservationListPrefix);
    const wxString code = GetCurrentObserver();
    VConfig& config = VConfig::Get();
    // An empty list (a database that could not be read) chose nothing: the
    // instrument remembered before stays.
    if (!SelectedInstrument().empty())
        config.Write(m_type == OBS_CCD ? cfg::UserLastImager(code) : cfg::UserLastScope(code), SelectedInstrument());
    // Anything but OBS_CCD counts as visual, a mode not yet set included. OnObserverChosen reads
    // this value back.
    config.Write(cfg::UserVisualMode(code), m_type != OBS_CCD);
}

wxString ObservationDlg::MessageCaption() const
{
    return m_modifyMode && !m_modifyCaption.empty() ? m_modifyCaption : GetTitle();
}

void ObservationDlg::UpdateCaption()
{
    SetTitle(_("Enter Observations") + " (" + GetCurrentObserver() + ")");
    m_observer->SetLabel(GetCurrentObserver());
}
