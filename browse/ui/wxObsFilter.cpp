// The "Select Observations" dialog.
#include "browse/ui/wxObsFilter.h"

#include "app/ArtIds.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "browse/BrowseSettings.h"
#include "db/GcvsTypes.h"
#include "catalog/ui/VStarCtrl.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/datectrl.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace
{
// Lets the observer edit a FilterRecord through two independent choices, one of dates and one of
// stars, and keep records as named profiles. Parse fills the record before the dialog shows;
// TransferDataToWindow then fills the lists and ShowRecord copies the record into the controls.
// ReadRecord goes the other way, on OK and when a profile is saved. Choosing a profile parses its
// stored string into the same record and shows it again. The radio buttons decide which controls
// are enabled and which fields ReadRecord writes.
const ToolTipEntry ToolTips[] = {
    {wxObsFilter::ID_BY_CATEGORY, wxTRANSLATE("Select observations by predefined date categories")},
    {wxObsFilter::ID_BETWEEN_DATES, wxTRANSLATE("Select observations between dates")},
    {wxObsFilter::ID_BY_NAME, wxTRANSLATE("Select observations of one variable star")},
    {wxObsFilter::ID_BY_GROUP, wxTRANSLATE("Select observations by predefined groups of variable types")},
    {wxObsFilter::ID_BY_TYPES, wxTRANSLATE("Select observations of types of variables stars")},
    {wxObsFilter::ID_CATEGORY, wxTRANSLATE("Predefined date interval categories")},
    {wxObsFilter::ID_FROM, wxTRANSLATE("Beginning of date interval of observations")},
    {wxObsFilter::ID_TO, wxTRANSLATE("End of date interval of the observations")},
    {wxObsFilter::ID_GROUP, wxTRANSLATE("Predefined variable type groups")},
    {wxObsFilter::ID_TYPES, wxTRANSLATE("Type of variability. You can select one or more items")},
    {wxObsFilter::ID_PROFILES, wxTRANSLATE("Previously saved observation filter profiles")},
    {wxObsFilter::ID_SAVE, wxTRANSLATE("Save observation filter profile")},
    {wxObsFilter::ID_DELETE, wxTRANSLATE("Delete observation filter profile")},
    {wxID_OK, wxTRANSLATE("Accept observation filter settings")},
    {0, nullptr},
};

// The added 0.00005 day is 4.32 seconds. A stored date that rounding has put just before local
// midnight would otherwise fall on the previous day when GetDateOnly cuts off the time.
wxDateTime DateOfJd(double jd)
{
    return wxDateTime(jd + 0.00005).GetDateOnly();
}
}  // namespace

wxObsFilter::wxObsFilter(wxWindow* parent) : TesselDialog(parent, _("Select Observations"))
{
    SetHelpPage("mn_filter.html");
    // The controls come before the tooltips, which are assigned by the identifiers of existing
    // windows.
    CreateControls();
    SetToolTips(ToolTips);
    // Bound without an identifier: the events of all five radio buttons travel up to the dialog,
    // and one handler serves both groups.
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { EnableChoices(); });
    Bind(wxEVT_BUTTON, &wxObsFilter::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wxObsFilter::OnSaveProfile, this, ID_SAVE);
    Bind(wxEVT_BUTTON, &wxObsFilter::OnDeleteProfile, this, ID_DELETE);
    // Only a choice from the drop-down loads a profile; typing a name does not, so a new name can
    // be entered without changing the settings.
    Bind(wxEVT_COMBOBOX, &wxObsFilter::OnProfileChosen, this, ID_PROFILES);
}

void wxObsFilter::CreateControls()
{
    const int gap = FromDIP(6);
    const int margin = FromDIP(12);

    auto* dates = new wxStaticBoxSizer(wxVERTICAL, this, _("Date Interval"));
    wxWindow* dateBox = dates->GetStaticBox();
    // wxRB_GROUP starts a group that runs to the next button with that style, m_byName. The date
    // choice and the star choice are therefore independent, and a radio button added between them
    // joins the group before it.
    m_byCategory = new wxRadioButton(dateBox, ID_BY_CATEGORY, _("By &category"), wxDefaultPosition, wxDefaultSize,
                                     wxRB_GROUP);
    m_category = new wxChoice(dateBox, ID_CATEGORY);
    m_betweenDates = new wxRadioButton(dateBox, ID_BETWEEN_DATES, _("Between &dates"));
    // Without a valid initial date the picker starts at today, which stays there until ShowRecord
    // meets a record with a date interval.
    m_from = new wxDatePickerCtrl(dateBox, ID_FROM, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                  wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    m_to = new wxDatePickerCtrl(dateBox, ID_TO, wxDefaultDateTime, wxDefaultPosition, wxDefaultSize,
                                wxDP_DROPDOWN | wxDP_SHOWCENTURY);
    auto* dateGrid = new wxFlexGridSizer(2, gap, gap);
    dateGrid->AddGrowableCol(1);
    dateGrid->Add(m_byCategory, 0, wxALIGN_CENTER_VERTICAL);
    dateGrid->Add(m_category, 0, wxEXPAND);
    dateGrid->Add(m_betweenDates, 0, wxALIGN_CENTER_VERTICAL);
    auto* pickers = new wxBoxSizer(wxHORIZONTAL);
    pickers->Add(m_from, 1, wxRIGHT, gap);
    pickers->Add(m_to, 1);
    dateGrid->Add(pickers, 0, wxEXPAND);
    dates->Add(dateGrid, 0, wxEXPAND | wxALL, gap);

    auto* stars = new wxStaticBoxSizer(wxVERTICAL, this, _("Variable type"));
    wxWindow* starBox = stars->GetStaticBox();
    m_byName = new wxRadioButton(starBox, ID_BY_NAME, _("By variable &name"), wxDefaultPosition, wxDefaultSize,
                                 wxRB_GROUP);
    m_star = new VStarCtrl(starBox, ID_STAR);
    m_byGroup = new wxRadioButton(starBox, ID_BY_GROUP, _("By &group of types"));
    m_group = new wxChoice(starBox, ID_GROUP);
    m_byTypes = new wxRadioButton(starBox, ID_BY_TYPES, _("By &type"));
    // The list sorts itself, so a position in it is not an index into GcvsTypes; types are matched
    // by their text instead.
    m_types = new wxListBox(starBox, ID_TYPES, wxDefaultPosition, FromDIP(wxSize(-1, 110)), 0, nullptr,
                            wxLB_SORT | wxLB_MULTIPLE | wxLB_ALWAYS_SB);
    // A plain click adds a type to the choice or takes it out (the toolkit's
    // own multiple list wants Ctrl for that).
    m_types->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        const int item = m_types->HitTest(event.GetPosition());
        // A click below the last item is left to the toolkit.
        if (item == wxNOT_FOUND)
        {
            event.Skip();
            return;
        }
        // A click on an item is not skipped, since the native handling would change the selection
        // a second time. The focus that a native click would bring must therefore be set here.
        m_types->SetFocus();
        if (m_types->IsSelected(item))
            m_types->Deselect(item);
        else
            m_types->SetSelection(item);
        // Selecting from code sends no event, so one is sent by hand to tell listeners of the
        // change.
        wxCommandEvent changed(wxEVT_LISTBOX, ID_TYPES);
        changed.SetEventObject(m_types);
        changed.SetInt(item);
        m_types->ProcessWindowEvent(changed);
    });
    auto* starGrid = new wxFlexGridSizer(2, gap, gap);
    starGrid->AddGrowableCol(1);
    starGrid->Add(m_byName, 0, wxALIGN_CENTER_VERTICAL);
    starGrid->Add(m_star, 0, wxEXPAND);
    starGrid->Add(m_byGroup, 0, wxALIGN_CENTER_VERTICAL);
    starGrid->Add(m_group, 0, wxEXPAND);
    starGrid->Add(m_byTypes, 0, wxALIGN_TOP);
    starGrid->Add(m_types, 0, wxEXPAND);
    stars->Add(starGrid, 0, wxEXPAND | wxALL, gap);

    auto* profile = new wxStaticBoxSizer(wxHORIZONTAL, this, _("&Profile"));
    wxWindow* profileBox = profile->GetStaticBox();
    // Not read-only: the observer types the name of a new profile here.
    m_profiles = new wxComboBox(profileBox, ID_PROFILES, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                nullptr, wxCB_DROPDOWN | wxCB_SORT);
    profile->Add(m_profiles, 1, wxALL | wxALIGN_CENTER_VERTICAL, gap);
    profile->Add(new wxButton(profileBox, ID_SAVE, _("&Save")), 0, wxTOP | wxBOTTOM | wxRIGHT, gap);
    profile->Add(new wxButton(profileBox, ID_DELETE, _("D&elete")), 0, wxTOP | wxBOTTOM | wxRIGHT, gap);

    AddTitle(_("Select Observations"), _("Specify conditions to filter the list of observations."),
             TESSEL_ART_ICON_FILTER);
    for (wxSizer* box : {static_cast<wxSizer*>(dates), static_cast<wxSizer*>(stars), static_cast<wxSizer*>(profile)})
        Content()->Add(box, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    Content()->Add(MakeButtons(), 0, wxEXPAND | wxALL, margin);
    FitContent();
}

// The lists are filled before ShowRecord, which can select only items that are already there. The
// type codes are appended without clearing the list, so this is meant to run once for a dialog.
bool wxObsFilter::TransferDataToWindow()
{
    FillItems(this, ID_CATEGORY, wxGetTranslation(DateCategoryLabels));
    for (const GcvsType& type : GcvsTypes)
        m_types->Append(type.code);
    FillItems(this, ID_GROUP, wxGetTranslation(TypeGroupLabels));
    FillProfiles();
    ShowRecord();
    // With the focus on OK, the Enter key accepts the shown filter at once.
    FindWindow(wxID_OK)->SetFocus();
    return true;
}

void wxObsFilter::FillProfiles()
{
    // Emptied first, so that a second call does not list the names twice.
    m_profiles->Clear();
    for (const wxString& name : FilterProfiles::Names())
        m_profiles->Append(name);
}

void wxObsFilter::ShowRecord()
{
    m_record.SetShowingDefaults();
    m_category->SetSelection(m_record.dateCategory);
    m_group->SetSelection(m_record.typeGroup);
    m_types->DeselectAll();
    // The condition is read as a list of type codes in this mode alone; in the other modes no type
    // is selected.
    if (m_record.starMode == FILTER_BY_TYPES)
    {
        // "EA;EB;" selects the items EA and EB. The empty piece a closing semicolon can leave is
        // passed over, and so is a code the list does not have. The '\0' switches off wxSplit's
        // escape character, so a backslash is an ordinary character.
        for (const wxString& code : wxSplit(m_record.starCondition, ';', '\0'))
        {
            const int found = code.empty() ? wxNOT_FOUND : m_types->FindString(code, true);
            if (found != wxNOT_FOUND)
                m_types->SetSelection(found);
        }
    }
    // In category mode the record's dates are not shown, and the pickers keep what they hold.
    if (m_record.dateMode == FILTER_BETWEEN_DATES)
    {
        m_from->SetValue(DateOfJd(m_record.fromJd));
        m_to->SetValue(DateOfJd(m_record.toJd));
    }
    m_star->ChangeValue(m_record.starName);
    // A date mode other than FILTER_BETWEEN_DATES counts as a category, so one of the two date
    // buttons is always on.
    m_byCategory->SetValue(m_record.dateMode != FILTER_BETWEEN_DATES);
    m_betweenDates->SetValue(m_record.dateMode == FILTER_BETWEEN_DATES);
    m_byName->SetValue(m_record.starMode == FILTER_BY_NAME);
    m_byGroup->SetValue(m_record.starMode == FILTER_BY_GROUP);
    m_byTypes->SetValue(m_record.starMode == FILTER_BY_TYPES);
    // Setting a radio button from code sends no event, so the handler bound in the constructor
    // does not run and the controls are enabled here.
    EnableChoices();
}

// A disabled control keeps its value, so switching back to a button brings back what was entered
// beside it.
void wxObsFilter::EnableChoices()
{
    m_category->Enable(m_byCategory->GetValue());
    m_from->Enable(m_betweenDates->GetValue());
    m_to->Enable(m_betweenDates->GetValue());
    m_star->Enable(m_byName->GetValue());
    m_group->Enable(m_byGroup->GetValue());
    m_types->Enable(m_byTypes->GetValue());
}

// Only the fields of the chosen modes are written. The others keep their earlier values: with a
// date interval chosen, dateCategory stays as it was.
void wxObsFilter::ReadRecord()
{
    if (m_betweenDates->GetValue())
    {
        m_record.dateMode = FILTER_BETWEEN_DATES;
        // The picked day is stored as a Julian date, which DateOfJd turns back into a day when the
        // record is shown.
        m_record.fromJd = m_from->GetValue().GetJulianDayNumber();
        m_record.toJd = m_to->GetValue().GetJulianDayNumber();
    }
    else
    {
        m_record.dateMode = FILTER_BY_CATEGORY;
        m_record.dateCategory = m_category->GetSelection();
    }
    if (m_byName->GetValue())
    {
        m_record.starMode = FILTER_BY_NAME;
        m_record.starName = m_star->GetValue();
    }
    else if (m_byGroup->GetValue())
    {
        m_record.starMode = FILTER_BY_GROUP;
        m_record.typeGroup = m_group->GetSelection();
    }
    else
    {
        m_record.starMode = FILTER_BY_TYPES;
        wxArrayInt selected;
        m_types->GetSelections(selected);
        // Cleared because the record can still hold an earlier condition. With EA and EB selected
        // the loop leaves "EA;EB;", the form ShowRecord splits.
        m_record.starCondition.clear();
        for (const int index : selected)
            m_record.starCondition << m_types->GetString(index) << ";";
    }
    // Comes last: the mode and its field must be in the record before the condition is built from
    // it.
    m_record.starCondition = m_record.BuildStarCondition();
}

// The controls are read before the dialog ends, because the caller takes the result from the
// record. Saving or choosing a profile changes that record too, so it is the observer's answer
// only after OK.
void wxObsFilter::OnOk(wxCommandEvent&)
{
    ReadRecord();
    Finish(wxID_OK);
}

void wxObsFilter::OnSaveProfile(wxCommandEvent&)
{
    wxString name = m_profiles->GetValue();
    if (name.empty())
        return;
    // The search minds upper and lower case. A name already listed is used as it is and its
    // profile overwritten; a new one first passes through StorableName, so that the list shows the
    // name the profile is written under.
    if (m_profiles->FindString(name, true) == wxNOT_FOUND)
    {
        name = FilterProfiles::StorableName(name);
        m_profiles->Append(name);
    }
    m_profiles->SetStringSelection(name);
    // The profile gets what the controls show now, not the record as it was last parsed.
    ReadRecord();
    FilterProfiles::Write(name, m_record.Encode());
}

void wxObsFilter::OnDeleteProfile(wxCommandEvent&)
{
    const wxString name = m_profiles->GetValue();
    if (name.empty())
        return;
    // Only a listed name is deleted; any other typed name is just cleared from the box.
    const int found = m_profiles->FindString(name, true);
    if (found != wxNOT_FOUND)
    {
        m_profiles->Delete(static_cast<unsigned>(found));
        FilterProfiles::Delete(name);
    }
    // Both the selection and the typed text are cleared. The filter controls are left alone, so
    // the deleted profile's settings can still be accepted or saved under another name.
    m_profiles->SetSelection(wxNOT_FOUND);
    m_profiles->ChangeValue(wxEmptyString);
}

void wxObsFilter::OnProfileChosen(wxCommandEvent&)
{
    const wxString filter = FilterProfiles::Read(m_profiles->GetStringSelection());
    // Nothing is stored under this name: the record and the controls stay as they are.
    if (filter.empty())
        return;
    m_record.Parse(filter);
    // Settings not saved before are replaced by those of the profile.
    ShowRecord();
    m_profiles->SetFocus();
}
