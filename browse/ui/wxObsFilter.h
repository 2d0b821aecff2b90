// The "Select Observations" dialog: the date half and the star half of a filter, and its profiles.
#pragma once

#include "app/ui/TesselDialog.h"
#include "browse/FilterRecord.h"

class VStarCtrl;
class wxChoice;
class wxComboBox;
class wxDatePickerCtrl;
class wxListBox;
class wxRadioButton;

class wxObsFilter : public TesselDialog
{
public:
    enum
    {
        ID_SAVE = 101,
        ID_DELETE = 102,
        ID_BY_CATEGORY = 103,
        ID_BETWEEN_DATES = 104,
        ID_BY_GROUP = 105,
        ID_BY_NAME = 106,
        ID_BY_TYPES = 107,
        ID_PROFILES = 108,
        ID_CATEGORY = 109,
        ID_FROM = 110,
        ID_TO = 111,
        ID_STAR = 112,
        ID_GROUP = 113,
        ID_TYPES = 114
    };

    explicit wxObsFilter(wxWindow* parent);

    // Reads a filter string into the record (before showing).
    void Parse(const wxString& filter) { m_record.Parse(filter); }
    // The record as a filter string.
    wxString Encode() const { return m_record.Encode(); }
    // After OK: dates, category and star condition to use.
    const FilterRecord& GetRecord() const { return m_record; }

    bool TransferDataToWindow() override;

private:
    void CreateControls();
    // Shows the record in the controls, radio buttons included.
    void ShowRecord();
    // Reads the record back from the controls.
    void ReadRecord();
    void EnableChoices();
    void FillProfiles();

    void OnOk(wxCommandEvent& event);
    void OnSaveProfile(wxCommandEvent& event);
    void OnDeleteProfile(wxCommandEvent& event);
    void OnProfileChosen(wxCommandEvent& event);

    FilterRecord m_record;
    wxRadioButton* m_byCategory;
    wxRadioButton* m_betweenDates;
    wxRadioButton* m_byName;
    wxRadioButton* m_byGroup;
    wxRadioButton* m_byTypes;
    wxChoice* m_category;
    wxDatePickerCtrl* m_from;
    wxDatePickerCtrl* m_to;
    VStarCtrl* m_star;
    wxChoice* m_group;
    wxListBox* m_types;
    wxComboBox* m_profiles;
};
