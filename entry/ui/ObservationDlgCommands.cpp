// "Enter Observations": its buttons, the observer menu and the keyboard.
#include "entry/ui/ObservationDlg.h"

#include "app/ConfigKeys.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/Mnemonics.h"
#include "catalog/Observers.h"
#include "catalog/ui/MakeObserverCurrent.h"
#include "catalog/ui/VScopeDlg.h"
#include "catalog/ui/VStarCtrl.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "entry/NewObservationSettings.h"
#include "entry/ui/NewObservationOptions.h"
#include "entry/ui/VisualFlagsDlg.h"

#include <wx/bmpbuttn.h>
#include <wx/listctrl.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// The observer codes of Users other than the current one, sorted.
wxArrayString ObservationDlg::OtherObservers()
{
    // Read anew on each call. OnObserverChosen finds an observer by its place in m_otherObservers,
    // so the menu and the handler must work from the same sorted list.
    wxArrayString codes;
    for (const wxString& code : ReadObservers())
    {
        if (code != GetCurrentObserver())
            codes.Add(code);
    }
    codes.Sort();
    return codes;
}

// ---------------------------------------------------------------- buttons

void ObservationDlg::OnClose(wxCommandEvent&)
{
    // While a listed observation is being edited this button reads "Cancel": it drops the edit and
    // the dialog stays open.
    if (m_editing && !m_modifyMode)
    {
        // Forget the row, or the next ShowInList would be given the row of the abandoned edit.
        m_editedRow = -1;
        SetEditing(false);
        ClearFields();
        return;
    }
    if (m_modifyMode)
        m_observationId = -1;
    SaveSettings();
    Finish(wxID_CANCEL);
}

void ObservationDlg::OnClear(wxCommandEvent&)
{
    ClearFields();
}

void ObservationDlg::OnDelete(wxCommandEvent&)
{
    const long row = m_observations->SelectedRow();
    if (row == -1)
        return;
    const wxString caption = m_modifyMode && !m_modifyCaption.empty() ? m_modifyCaption : _("New Observations");
    if (wxMessageBox(_("Do you really want to delete this observation?"), caption, wxYES_NO | wxICON_QUESTION,
                     this) != wxYES)
        return;
    Observation record;
    // Only the id is filled in. The row leaves the list after the database has deleted the record,
    // so a failure leaves both as they were.
    record.id = m_observations->ObservationAt(row);
    if (ObservationDb::Get().Delete(record) < 0)
    {
        wxMessageBox(_("The observation could not be deleted from the database."), caption, wxOK | wxICON_ERROR,
                     this);
        return;
    }
    m_observations->DeleteRow(row);
}

void ObservationDlg::OnOptions(wxCommandEvent&)
{
    if (!ShowNewObservationOptions(this))
        return;
    // The options dialog reports only OK or not, so the settings are loaded again and handed to
    // the open dialog.
    const NewObservationSettings settings = NewObservationSettings::Loaded();
    m_timeFields.SetAutoDateAdvance(settings.autoDateAdvance);
    m_askChart = settings.askChart;
    // Runs the imager through UpdateImagerText again, which puts its text into the comments or
    // takes it out according to the new setting. The band list is filled anew as well.
    if (m_type == OBS_CCD)
        OnInstrumentChanged();
    m_timeFields.ApplyMode();
}

void ObservationDlg::OnNewScope(wxCommandEvent&)
{
    VScope scope;
    VScopeDlg dialog(this, scope, false);
    if (dialog.ShowModal() != wxID_OK)
    {
        m_instrument->SetFocus();
        return;
    }
    // Set after the dialog closes, so the new instrument belongs to the current observer whatever
    // the dialog left in these fields.
    scope.observer = GetCurrentObserver();
    scope.status = SCOPE_IN_USE;
    if (VScopeDb::Get().Insert(scope) < 0)
    {
        wxMessageBox(_("The instrument could not be stored in the database."), MessageCaption(),
                     wxOK | wxICON_ERROR, this);
        return;
    }
    FillInstruments(scope.name);
}

void ObservationDlg::OnRemarks(wxCommandEvent&)
{
    VisualFlagsDlg dialog(this);
    dialog.SetCodes(m_remarks->GetValue());
    if (dialog.ShowModal() == wxID_OK)
        m_remarks->ChangeValue(dialog.GetCodes());
}

void ObservationDlg::OnObserverButton(wxCommandEvent&)
{
    wxMenu menu;
    // The id carries the index into m_otherObservers. Observers past ID_LAST_OBSERVER get no
    // entry, which keeps the ids inside the range reserved for them.
    for (size_t i = 0; i < m_otherObservers.size() && ID_FIRST_OBSERVER + i <= ID_LAST_OBSERVER; ++i)
        menu.Append(ID_FIRST_OBSERVER + static_cast<int>(i), m_otherObservers[i]);
    const wxRect button = m_observerButton->GetRect();
    // PopupMenu returns only when the menu has closed, so the menu may live on the stack.
    PopupMenu(&menu, button.GetTopRight());
}

void ObservationDlg::OnObserverChosen(wxCommandEvent& event)
{
    // An id below the first one would wrap to a huge unsigned index, so the single test below
    // covers both ends.
    const size_t index = static_cast<size_t>(event.GetId() - ID_FIRST_OBSERVER);
    if (index >= m_otherObservers.size())
        return;
    const wxString code = m_otherObservers[index];
    // Must come before the switch: SaveSettings files the instrument and mode under whoever is
    // current at that moment.
    SaveSettings();
    MakeObserverCurrent(code);
    // The switch may not have taken place; the fields and the list then stay with the old
    // observer.
    if (GetCurrentObserver() != code)
        return;
    ClearFields();
    m_observations->DeleteAllRows();
    m_otherObservers = OtherObservers();
    UpdateCaption();
    const bool visual = VConfig::Get().Read(cfg::UserVisualMode(code));
    // The instruments are the new observer's even when the mode stays.
    m_type = OBS_UNSET;
    // wxRadioButton::SetValue sends no event, so the mode is set here and the button only made to
    // match.
    SetMode(visual ? OBS_VISUAL : OBS_CCD);
    (visual ? m_visual : m_ccd)->SetValue(true);
}

// ---------------------------------------------------------------- keys

static bool IsWithin(const wxWindow* focus, const wxWindow* control)
{
    // Climbs from the focused window through its parents, since a composite control gives the
    // focus to a child of its own. No focus at all yields false.
    for (const wxWindow* window = focus; window; window = window->GetParent())
    {
        if (window == control)
            return true;
    }
    return false;
}

// Shift-Tab from the instrument or the band reaches the magnitude, or the
// error of a measurement, by the order the fields are made in.
bool ObservationDlg::HandleTab(bool backward)
{
    wxWindow* focus = FindFocus();
    if (m_timeFields.HandleTab(focus, backward, m_star))
        return true;
    // Leaving the magnitude in either direction is the moment to suggest a scope. False is still
    // returned, so the Tab goes on to move the focus.
    if (IsWithin(focus, m_magnitude))
        AutoSelectScope();
    return false;
}

bool ObservationDlg::HandleEnter()
{
    // Buttons, the list and the JD field (which takes its value) keep their own Enter.
    wxWindow* focus = FindFocus();
    if (!focus || dynamic_cast<const wxButton*>(focus) || IsWithin(focus, m_observations->GetList()) || m_timeFields.KeepsEnter(focus))
        return false;
    // Enter elsewhere acts as a click on the OK button, so it takes the same path through the
    // handlers as the mouse.
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(m_ok);
    m_ok->ProcessWindowEvent(click);
    return true;
}

void ObservationDlg::OnCharHook(wxKeyEvent& event)
{
    // The hook sees a key before the focused control does. Returning without Skip swallows the
    // key; breaking out passes it on.
    switch (event.GetKeyCode())
    {
        case WXK_ESCAPE:
            // A stray Escape at the eyepiece must not throw the night's typing away.
            return;
        case WXK_TAB:
            if (HandleTab(event.ShiftDown()))
                return;
            break;
        case WXK_RETURN:
        case WXK_NUMPAD_ENTER:
            if (HandleEnter())
                return;
            break;
        default:
            // Ctrl with Alt is left out because Windows reports AltGr that way, and AltGr is
            // needed to type some characters.
            if (event.AltDown() && !event.ControlDown() && wxIsalnum(event.GetKeyCode()) &&
                ActivateMnemonic(this, event.GetKeyCode()))
                return;
            break;
    }
    event.Skip();
}
