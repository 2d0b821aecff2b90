// "Enter Observations": saving an observation, the list of those entered,
// and modifying one again.
#include "entry/ui/ObservationDlg.h"

#include "app/WriteFailure.h"
#include "catalog/ui/VChartDlg.h"
#include "catalog/ui/VStarCtrl.h"
#include "catalog/ui/VStarDlg.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "db/VStarDataDb.h"
#include "entry/InstrumentChoices.h"
#include "entry/MagnitudeRules.h"
#include "entry/RangeCheck.h"
#include "entry/SaveObservation.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Magnitude errors below this are "none".
const double NoError = 1e-7;
}  // namespace

// Copies the fields as typed, without checking them; CheckObservationForm does that in OnSave.
ObservationForm ObservationDlg::ReadForm() const
{
    ObservationForm form;
    form.type = m_type;
    form.timeMode = m_timeFields.GetMode();
    // Comes from the time fields' own state, which is why OnSave commits them before reading the
    // form.
    form.jd = m_timeFields.GetTime().GetJD();
    form.starName = m_star->GetValue();
    form.magnitude = m_magnitude->GetValue();
    form.comments = m_comments->GetValue();
    form.chart = m_chart->GetValue();
    form.instrument = SelectedInstrument();
    // Only the fields of the current mode are read. Those of the other stay empty in the form, so
    // leftovers there cannot reach the record.
    if (m_type == OBS_CCD)
    {
        form.band = m_band->GetStringSelection();
        form.magnitudeError = m_error->GetValue();
        form.comparisonStar = m_compStar->GetValue();
        form.comparisonMagnitude = m_compMag->GetValue();
        form.checkStar = m_checkStar->GetValue();
        form.checkMagnitude = m_checkMag->GetValue();
    }
    else
    {
        form.firstComparison = m_firstComp->GetValue();
        form.secondComparison = m_secondComp->GetValue();
        form.visualFlags = m_remarks->GetValue();
    }
    return form;
}

void ObservationDlg::FocusField(EntryField field)
{
    wxWindow* control = nullptr;
    switch (field)
    {
        case EntryField::Time:
            m_timeFields.FocusDate();
            return;
        case EntryField::StarName:
            control = m_star;
            break;
        case EntryField::Band:
            control = m_band;
            break;
        case EntryField::Magnitude:
            control = m_magnitude;
            break;
        case EntryField::MagnitudeError:
            control = m_error;
            break;
        case EntryField::Instrument:
            control = m_instrument;
            break;
        case EntryField::CompMagnitude:
            control = m_compMag;
            break;
        case EntryField::CheckMagnitude:
            control = m_checkMag;
            break;
        case EntryField::CheckStar:
            control = m_checkStar;
            break;
        case EntryField::None:
            return;
    }
    // Time and None have returned by now. A new EntryField value needs a case above, or control
    // would still be null here.
    control->SetFocus();
}

bool ObservationDlg::Confirm(const wxString& message, const wxString& caption, long style)
{
    // Anything but Yes counts as no, so the style passed in has to contain wxYES_NO.
    return wxMessageBox(message, caption, style, this) == wxYES;
}

void ObservationDlg::OnSave(wxCommandEvent&)
{
    // Takes over a time or JD still being typed. Without it ReadForm could pick up the value from
    // before.
    m_timeFields.Commit();
    ObservationForm form = ReadForm();
    m_harvard = m_harvardLabel->GetLabel();
    m_auid = m_auidLabel->GetLabel();
    wxAstroTime now;
    now.SetNow();
    // The present moment goes in with the form, for the check of the time.
    const FormCheck check = CheckObservationForm(form, now.GetJD());
    if (!check.IsValid())
    {
        wxMessageBox(_("These field contain invalid data:\n\n") + check.errors, MessageCaption(),
                     wxOK | wxICON_EXCLAMATION, this);
        FocusField(check.focus);
        return;
    }
    // Enter pressed in the star field: the designations were never shown.
    if (check.starKnown && m_harvard.empty() && m_auid.empty())
    {
        // Without a Harvard designation the AUID takes its place, so the list has something to
        // show.
        m_harvard = check.harvard.empty() ? check.auid : check.harvard;
        m_auid = check.auid;
    }
    // Asked until the user says yes once; the flag then spares the question on later saves.
    if (!m_dstConfirmed && IsSummerTimeChangeNight(form.jd))
    {
        if (!Confirm(_("Observations time is equal to change date of Daylight Saving Time. Not sure that your "
                       "computer gives correct local time at that moment. Please, check it!\n\nDespite of this, "
                       "do you want to record this observations?"),
                     MessageCaption(), wxYES_NO | wxICON_EXCLAMATION))
            return;
        m_dstConfirmed = true;
    }
    // An unknown star must be settled before the record is built. If the user gives up, nothing
    // has been stored and the focus returns to the name; otherwise the name and designations come
    // from the dialog.
    if (!check.starKnown)
    {
        VStarDlg starDialog(this);
        if (!starDialog.Resolve(form.starName))
        {
            m_star->SetFocus();
            return;
        }
        form.starName = starDialog.GetStarName();
        m_harvard = starDialog.GetHarvard();
        m_auid = starDialog.GetAuid();
    }
    // The result is ignored on purpose of the flow: cancelling the chart dialog leaves the chart
    // empty and the save goes on.
    if (m_useCharts && m_askChart && !m_simplified && form.chart.empty())
        AskChart(form);
    // Built only now, when the star name and the chart in the form are final. Later changes to the
    // form would not reach the record.
    const Observation record = BuildObservation(form);
    // Blanks are taken out for the question only: "12.3 :" becomes "12.3:". The form keeps the
    // text as typed.
    wxString typed = form.magnitude;
    typed.Replace(" ", "");
    const wxString outside =
        RangeQuestion(form.starName, typed, CheckRange(record.magnitude, record.fainter, form.starName));
    // An empty text means there is nothing to ask. Yes is the default button, so Enter accepts the
    // unusual magnitude.
    if (!outside.empty() && !Confirm(outside, MessageCaption(), wxYES_NO | wxYES_DEFAULT | wxICON_QUESTION))
    {
        m_magnitude->SetFocus();
        return;
    }
    // After a failed or declined save the fields and the editing state stay as they are, so the
    // user can correct and try again.
    if (!Store(record))
        return;
    // In modify mode the dialog serves one observation and closes with it. Otherwise the result
    // joins the list and the fields are cleared for the next.
    if (m_modifyMode)
    {
        SaveSettings();
        Finish(wxID_OK);
        return;
    }
    ShowInList(record, form);
}

bool ObservationDlg::AskChart(ObservationForm& form)
{
    VChartDlg dialog(this);
    dialog.SetStarName(form.starName);
    dialog.SetChartId(wxEmptyString);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    // Goes into the form alone; the chart field on the dialog is not changed.
    form.chart = dialog.GetChartId();
    return true;
}

bool ObservationDlg::Store(const Observation& record)
{
    // An id of -1 stands for a new observation; during an edit the id set by BeginModify is
    // passed. The callback lets the user decide when the same observation is already there.
    const SaveOutcome outcome = SaveObservation(record, m_editing ? m_observationId : -1, m_useCharts, [this] {
        return Confirm(_("You have entered same observation yet. Do You like to update that observation with "
                         "the new data?"),
                       _("Duplicated Observation"), wxYES_NO | wxICON_EXCLAMATION);
    });
    // Declining is the user's own choice, so no error is shown.
    if (outcome.result == SaveResult::Declined)
        m_star->SetFocus();
    else if (!outcome.Stored())
    {
        // A busy database may be free again shortly, so only that message advises another try.
        // Other failures have their cause looked up with the database path.
        const wxString message =
            outcome.result == SaveResult::Busy
                ? _("The database is busy: another program (perhaps Tessel started a second time) is writing to it. "
                    "The observation was not stored; the fields keep what you typed, so try again in a moment.")
                : WithWriteFailureCause(_("The observation could not be stored in the database. Nothing was "
                                          "changed; the fields keep what you typed."),
                                        GetDatabaseFilePath());
        wxMessageBox(message, MessageCaption(), wxOK | wxICON_ERROR, this);
    }
    else
        m_observationId = outcome.id;
    // On success m_observationId already holds the stored id, which ShowInList needs next.
    return outcome.Stored();
}

void ObservationDlg::ShowInList(const Observation& record, const ObservationForm& form)
{
    wxAstroTime time;
    time.SetJD(record.jd);
    const wxString when = TimeLabel(time, m_timeFields.GetMode());
    // m_editedRow is the row being modified, or -1 for a new observation. Trim works in place,
    // hence the copy of the magnitude. For a visual observation the band is empty.
    m_observations->ShowRow(m_editedRow, m_observationId, when, m_harvard.empty() ? m_auid : m_harvard,
                            form.starName, wxString(form.magnitude).Trim(false) + " " + form.band, form.instrument);
    // Reset only after ShowRow has used it. SetEditing comes before ClearFields, which would clear
    // the flag but not restore the buttons.
    m_editedRow = -1;
    SetEditing(false);
    ClearFields();
}

void ObservationDlg::BeginModify()
{
    m_editedRow = -1;
    // In modify mode the id is already in m_observationId and there is no list row. Otherwise both
    // come from the selected row.
    int id = m_observationId;
    long row = -1;
    if (!m_modifyMode)
    {
        row = m_observations->SelectedRow();
        if (row == -1)
            return;
        id = m_observations->ObservationAt(row);
    }
    const Observation record = ObservationDb::Get().GetById(id);
    // Checked before any field is touched, so a record that is gone leaves what was typed in
    // place.
    if (record.id == -1)
    {
        wxMessageBox(_("Observation not found."), m_modifyMode && !m_modifyCaption.empty() ? m_modifyCaption
                                                                                        : _("New Observations"),
                     wxOK | wxICON_ERROR, this);
        return;
    }
    m_editedRow = row;
    // Has to precede the change of star: OnStarName loads the remembered defaults unless m_editing
    // is set.
    SetEditing(true);
    m_star->ChangeValue(record.GetStar().name);
    m_timeFields.SetJD(record.jd);
    m_chart->ChangeValue(record.chart);
    // The record's chart becomes the one remembered for the star, which LoadStarDefaults offers
    // for its next observation.
    if (!record.chart.empty())
        VStarDataDb::Get().Remember(record.star, STARDATA_CHART, wxEmptyString, record.chart);
    VStarDlg starDialog(this);
    if (starDialog.Resolve(m_star->GetValue()))
    {
        m_harvard = starDialog.GetHarvard();
        m_auid = starDialog.GetAuid();
    }
    // From here on Store updates this observation instead of adding one.
    m_observationId = id;
    // Any stored type other than OBS_CCD is edited as visual.
    const ObservationType type = record.type == OBS_CCD ? OBS_CCD : OBS_VISUAL;
    // The mode must be right before FillFromRecord, since FillInstruments builds its list for
    // m_type.
    SetMode(type);
    (type == OBS_CCD ? m_ccd : m_visual)->SetValue(true);
    FillFromRecord(record);
}

void ObservationDlg::FillFromRecord(const Observation& record)
{
    if (record.scope != -1)
    {
        // Put together as the list shows it, scope and imager joined by InstrumentSeparator, so
        // that the entry can be found.
        wxString name = record.GetScope().name;
        if (record.type == OBS_CCD && record.imager != -1)
            name += InstrumentSeparator + record.GetImager().name;
        // Comes before the other fields because it refills the bands and may write the imager text
        // into the comments. Without a stored scope the list stays as it is.
        FillInstruments(name);
    }
    if (record.type == OBS_CCD)
    {
        m_compStar->ChangeValue(record.comparison);
        m_compMag->ChangeValue(record.comparisonMagnitude);
        m_checkStar->ChangeValue(record.check);
        m_checkMag->ChangeValue(record.checkMagnitude);
        // An error of 0 is shown as an empty field, one of 0.02 as a number.
        m_error->ChangeValue(record.magnitudeError < NoError ? wxString() : FormatMagnitudeError(record.magnitudeError));
        const int band = m_band->FindString(record.colour, true);
        // A band that is not offered for this imager leaves the selection made by
        // OnInstrumentChanged.
        if (band != wxNOT_FOUND)
            m_band->SetSelection(band);
    }
    else
    {
        m_remarks->ChangeValue(record.visualFlags);
        m_firstComp->ChangeValue(record.comparison);
        m_secondComp->ChangeValue(record.check);
    }
    // OnSave takes the designations from these labels, so they must show what BeginModify found.
    m_harvardLabel->SetLabel(m_harvard);
    m_auidLabel->SetLabel(m_auid);
    // The uncertainty mark is shown too, so that saving unchanged keeps it.
    m_magnitude->ChangeValue(record.FormatMagnitude() + (record.uncertain ? ":" : ""));
    // Replaces whatever FillInstruments left in the comments, so the record's remarks appear as
    // stored.
    m_comments->ChangeValue(record.remarks);
    m_ok->SetDefault();
    Relayout();
    m_star->SetFocus();
}
