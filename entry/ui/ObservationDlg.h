// "Enter Observations": typing one visual estimate or camera measurement
// after another, and modifying a stored observation.
#pragma once

#include "app/ui/TesselDialog.h"
#include "entry/ObservationForm.h"
#include "entry/ui/ModeFields.h"
#include "entry/ui/ObservationListPanel.h"
#include "entry/ui/TimeFields.h"

class VScope;
class VStarCtrl;
class VStarEvent;
class wxBitmapButton;
class wxBoxSizer;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxFlexGridSizer;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

// Every press of the default button ("Insert") checks and stores one
// observation and lists it under "Observations", from where it can be
// modified or deleted again; the fields are cleared for the next one while
// date, time, instrument and type stay. In modify mode the dialog edits one
// stored observation and ends with wxID_OK once it is saved.
class ObservationDlg : public TesselDialog
{
public:
    // Control ids (the toolkit's OK 5100, Close 5001 and Help 5009 besides).
    enum
    {
        ID_NEW_SCOPE = 101,
        ID_REMARKS_BUTTON = 102,
        ID_CLEAR = 103,
        ID_DELETE = ObservationListPanel::ID_DELETE,
        ID_EDIT = ObservationListPanel::ID_EDIT,
        ID_OPTIONS = 106,
        ID_INSTRUMENT = 107,
        ID_TIME = TimeFields::ID_TIME,
        ID_DATE = TimeFields::ID_DATE,
        ID_SPIN = TimeFields::ID_SPIN,
        ID_STAR = 111,
        ID_JD = TimeFields::ID_JD,
        ID_LIST = ObservationListPanel::ID_LIST,
        ID_BAND = 114,
        ID_MAGNITUDE = 115,
        ID_COMP_STAR = 116,
        ID_ZONE = TimeFields::ID_ZONE,
        ID_COMMENTS = 118,
        ID_CHART = 119,
        ID_TIME_LABEL = TimeFields::ID_TIME_LABEL,
        ID_JD_LABEL = TimeFields::ID_JD_LABEL,
        ID_VARIABLE_LABEL = 123,
        ID_HARVARD = 124,
        ID_MAGNITUDE_LABEL = 125,
        ID_INSTRUMENT_LABEL = 126,
        ID_COMP_LABEL = 127,
        ID_REMARKS_LABEL = 128,
        ID_CHART_LABEL = 129,
        ID_REMARKS = 130,
        ID_COMMENTS_LABEL = 131,
        ID_OBSERVATIONS = ObservationListPanel::ID_OBSERVATIONS,
        ID_TYPE_BOX = 134,
        ID_VISUAL = 135,
        ID_CCD = 136,
        ID_OBSERVER_LABEL = 137,
        ID_OBSERVER = 138,
        ID_OBSERVER_BUTTON = 139,
        ID_SIMPLIFIED = 140,
        ID_ERROR_LABEL = 141,
        ID_ERROR = 142,
        ID_FIRST_COMP = 143,
        ID_SECOND_COMP = 144,
        ID_COMP_MAG_LABEL = 145,
        ID_COMP_MAG = 146,
        ID_CHECK_STAR = 147,
        ID_CHECK_MAG_LABEL = 148,
        ID_CHECK_MAG = 149,
        ID_AUID = 150,
        ID_FIRST_OBSERVER = 600,  // menu items of the observer button
        ID_LAST_OBSERVER = 700
    };

    explicit ObservationDlg(wxWindow* parent);

    // Before showing: edit the stored observation `id`; `caption` titles the
    // messages ("Modify observation").
    void SetModifyMode(int id, const wxString& caption);
    // Before showing: the star field starts with this star and its defaults.
    void SetStarName(const wxString& name) { m_presetStar = name; }
    // After closing: the observation stored or edited last, -1 for none.
    int GetObservationId() const { return m_observationId; }

    // The first showing sets the dialog up (mode, instruments, time).
    bool TransferDataToWindow() override;

private:
    // The column widths of the observations list are kept under this name.
    static constexpr const char* ObservationListPrefix = "ObsNew";

    // The observer codes of Users other than the current one, sorted.
    static wxArrayString OtherObservers();

    // Building (ObservationDlg.cpp).
    void CreateControls();
    wxSizer* MakeTypeRow();
    wxSizer* MakeFields();
    void AddStarRows(wxFlexGridSizer* grid);
    void AddDetailRows(wxFlexGridSizer* grid);
    wxSizer* MakeButtons();
    void BindEvents();
    wxStaticText* AddLabel(wxFlexGridSizer* grid, int id, const wxString& text);
    // A text field on the dialog, or on `parent` when one is given.
    wxTextCtrl* MakeText(int id, int maxLength, int width, wxWindow* parent = nullptr);
    // A star name, "Mg" and its magnitude on a CCD part of a row.
    void AddStarAndMagnitude(wxWindow* part, int starId, int labelId, int magnitudeId, wxTextCtrl*& star,
                             wxStaticText*& label, wxTextCtrl*& magnitude);

    // Modes (ObservationDlg.cpp) and fields (ObservationDlgFields.cpp).
    void Initialise();
    void SetMode(ObservationType type);
    void ShowModeControls();
    void ApplySimplified(bool simplified);
    void FillInstruments(const wxString& select);
    void OnInstrumentChanged();
    void UpdateImagerText(const VScope& imager);
    void RemoveImagerFromComments();
    void LoadStarDefaults(const wxString& name);
    void LoadBandDefaults(int star);
    void AutoSelectScope();
    void ClearFields();
    void FocusFirstField();
    void SaveSettings();
    void SetEditing(bool editing);
    wxString SelectedInstrument() const;
    wxString MessageCaption() const;
    void UpdateCaption();
    void Relayout();

    // Saving and the list (ObservationDlgSave.cpp).
    void OnSave(wxCommandEvent& event);
    ObservationForm ReadForm() const;
    void FocusField(EntryField field);
    bool Confirm(const wxString& message, const wxString& caption, long style);
    bool AskChart(ObservationForm& form);
    // Stores the record; false, with the reason shown, when it was not.
    bool Store(const Observation& record);
    void ShowInList(const Observation& record, const ObservationForm& form);
    void BeginModify();
    void FillFromRecord(const Observation& record);

    // Buttons and keys (ObservationDlgCommands.cpp).
    void OnClose(wxCommandEvent& event);
    void OnClear(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnOptions(wxCommandEvent& event);
    void OnNewScope(wxCommandEvent& event);
    void OnRemarks(wxCommandEvent& event);
    void OnObserverButton(wxCommandEvent& event);
    void OnObserverChosen(wxCommandEvent& event);
    void OnStarData(VStarEvent& event);
    void OnStarName(VStarEvent& event);
    void OnCharHook(wxKeyEvent& event);
    bool HandleTab(bool backward);
    // Enter in a field inserts the observation, wherever the field is.
    bool HandleEnter();

    int m_observationId = -1;
    long m_editedRow = -1;
    bool m_modifyMode = false;
    wxString m_presetStar;
    wxString m_modifyCaption;
    wxArrayString m_otherObservers;
    bool m_dstConfirmed = false;
    bool m_simplified = false;
    bool m_useCharts = false;
    bool m_askChart = false;
    wxString m_harvard;
    wxString m_auid;
    ObservationType m_type = OBS_UNSET;
    bool m_autoScopeDone = false;
    bool m_editing = false;
    wxString m_imagerText;
    bool m_initialised = false;

    wxRadioButton* m_visual;
    wxRadioButton* m_ccd;
    wxStaticText* m_observer;
    wxBitmapButton* m_observerButton;
    wxCheckBox* m_simplifiedBox;
    TimeFields m_timeFields;
    VStarCtrl* m_star;
    wxStaticText* m_harvardLabel;
    wxStaticText* m_auidLabel;
    wxTextCtrl* m_magnitude;
    wxChoice* m_band;
    wxStaticText* m_errorLabel;
    wxTextCtrl* m_error;
    wxChoice* m_instrument;
    wxBitmapButton* m_newScope;
    wxStaticText* m_chartLabel;
    wxTextCtrl* m_chart;
    wxStaticText* m_compLabel;
    wxTextCtrl* m_firstComp;
    wxTextCtrl* m_secondComp;
    wxTextCtrl* m_compStar;
    wxStaticText* m_compMagLabel;
    wxTextCtrl* m_compMag;
    wxStaticText* m_remarksLabel;
    wxTextCtrl* m_remarks;
    wxBitmapButton* m_remarksButton;
    wxTextCtrl* m_checkStar;
    wxStaticText* m_checkMagLabel;
    wxTextCtrl* m_checkMag;
    wxTextCtrl* m_comments;
    wxButton* m_ok;
    wxButton* m_close;
    ObservationListPanel* m_observations;
    // The fields that only one observation type has.
    ModeFields m_visualFields;
    ModeFields m_ccdFields;
};
