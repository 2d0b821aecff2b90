// "Enter Observations": building the dialog, and its modes.
#include "entry/ui/ObservationDlg.h"

#include "app/ArtIds.h"
#include "app/ConfigKeys.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "catalog/ui/VStarCtrl.h"
#include "catalog/ui/VStarEvent.h"
#include "db/VStarDb.h"
#include "entry/NewObservationSettings.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// wxTRANSLATE only marks a text for the message catalogue and leaves it in English, so the
// translation has to be looked up when the tip is set. New entries go above the {0, nullptr} row
// that closes the table.
const ToolTipEntry ToolTips[] = {
    {wxID_OK, wxTRANSLATE("Record the observation data into the database")},
    {wxID_CLOSE, wxTRANSLATE("Close this dialog box")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box")},
    {ObservationDlg::ID_DELETE, wxTRANSLATE("Delete the selected observation")},
    {ObservationDlg::ID_EDIT, wxTRANSLATE("Modify the selected observation")},
    {ObservationDlg::ID_OPTIONS, wxTRANSLATE("Invoke new observations property sheet")},
    {ObservationDlg::ID_TIME, wxTRANSLATE("Observation time")},
    {ObservationDlg::ID_CLEAR, wxTRANSLATE("Clear observation data")},
    {ObservationDlg::ID_NEW_SCOPE, wxTRANSLATE("Insert new scope into the scope list")},
    {ObservationDlg::ID_REMARKS_BUTTON, wxTRANSLATE("Set observation remark codes")},
    {ObservationDlg::ID_DATE, wxTRANSLATE("Observation date")},
    {ObservationDlg::ID_JD, wxTRANSLATE("Julian Date of the observation (with one decimal places)")},
    {ObservationDlg::ID_LIST, wxTRANSLATE("List of observations made in the selected date interval")},
    {ObservationDlg::ID_BAND, wxTRANSLATE("Color code of the CCD observation.")},
    {ObservationDlg::ID_INSTRUMENT, wxTRANSLATE("The observation was made with this scope")},
    {ObservationDlg::ID_STAR, wxTRANSLATE("Name of the variable star")},
    {ObservationDlg::ID_MAGNITUDE,
     wxTRANSLATE("Magnitude value. Its format could be: 112, 11.2, <112, <11.2, 112:, 11.2:")},
    {ObservationDlg::ID_COMP_STAR, wxTRANSLATE("Name or catalog number of the comparision star.")},
    {ObservationDlg::ID_FIRST_COMP, wxTRANSLATE("Magnitude of the first comparison star.")},
    {ObservationDlg::ID_SECOND_COMP, wxTRANSLATE("Magnitude of the second comparison star.")},
    {ObservationDlg::ID_ZONE, wxTRANSLATE("Time Zone: LT - local time, UT - universal (Greenwich) time")},
    {ObservationDlg::ID_COMMENTS, wxTRANSLATE("Observer's comments for the observation.")},
    {ObservationDlg::ID_CHART, wxTRANSLATE("Enter or change chart identifier used to observer this star.")},
    {ObservationDlg::ID_OBSERVER_BUTTON,
     wxTRANSLATE("Change the observer, if you want to enter another observer's observations.")},
    {ObservationDlg::ID_SIMPLIFIED, wxTRANSLATE("Enable simple input mode.")},
    {ObservationDlg::ID_VISUAL, wxTRANSLATE("Switch to entering visual observations.")},
    {ObservationDlg::ID_CCD, wxTRANSLATE("Switch to entering CCD observations.")},
    {ObservationDlg::ID_ERROR, wxTRANSLATE("Magnitude error. Its format is: 0.02")},
    {ObservationDlg::ID_COMP_MAG, wxTRANSLATE("Magnitude of the comparision star. It must be in the same color as "
                                              "the observed magnitude itself.")},
    {ObservationDlg::ID_CHECK_STAR, wxTRANSLATE("Name or catalog number of the check star.")},
    {ObservationDlg::ID_CHECK_MAG, wxTRANSLATE("Magnitude of the check star. It must be in the same color as the "
                                               "observed magnitude itself.")},
    {0, nullptr},
};

// The left column and the mode switches stand out in bold.
wxFont BoldFont()
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).Bold();
}

wxBitmapButton* MakeGlyphButton(wxWindow* parent, int id, const char* art)
{
    return new wxBitmapButton(parent, id, wxArtProvider::GetBitmap(art, wxART_OTHER));
}
}  // namespace

// The controls must exist before the steps that use them. No observation type is chosen here:
// m_type stays OBS_UNSET until the first showing runs Initialise. The observer button is hidden
// before Relayout so that the fitted size leaves no room for it, and centring comes last because
// it depends on that size.
ObservationDlg::ObservationDlg(wxWindow* parent)
    : TesselDialog(parent, wxEmptyString, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    SetHelpPage("mn_newobs.html");
    CreateControls();
    BindEvents();
    SetToolTips(ToolTips);
    UpdateCaption();
    m_remarks->Disable();
    m_otherObservers = OtherObservers();
    m_observerButton->Show(!m_otherObservers.empty());
    Relayout();
    CentreOnParent();
}

// Only notes the request; Initialise acts on it at the first showing by calling BeginModify, so a
// call after that showing does not load the record.
void ObservationDlg::SetModifyMode(int id, const wxString& caption)
{
    m_modifyMode = true;
    m_observationId = id;
    m_modifyCaption = caption;
}

// ---------------------------------------------------------------- building

void ObservationDlg::CreateControls()
{
    // Controls are made in the order in which they stand, from top to bottom, because the
    // toolkit's Tab order follows creation. Moving one of these calls therefore changes both the
    // layout and the way Tab runs through the dialog.
    AddTitle(_("Enter Observations"), _("You can add new visual or ccd/dslr observations here."), TESSEL_ART_ICON_NEW);
    const int margin = FromDIP(10);
    wxBoxSizer* top = Content();
    top->Add(MakeTypeRow(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, margin);
    top->Add(MakeFields(), 0, wxEXPAND | wxALL, margin);
    top->Add(MakeButtons(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, margin);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, margin);
    m_observations = new ObservationListPanel(this);
    // The only item with a proportion of 1, so extra height goes to the observations list while
    // the rows above keep theirs.
    top->Add(m_observations, 1, wxEXPAND | wxALL, margin);
}

wxSizer* ObservationDlg::MakeTypeRow()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* typeBox = new wxStaticBoxSizer(new wxStaticBox(this, ID_TYPE_BOX, _("Observation Type")), wxHORIZONTAL);
    // The font is set before the buttons are made, so that the toolkit sizes them for it.
    m_visual = new wxRadioButton;
    m_visual->SetFont(BoldFont());
    // wxRB_GROUP starts a new group, and the CCD button, made next without that style, joins it.
    // Checking one of the two therefore unchecks the other.
    m_visual->Create(typeBox->GetStaticBox(), ID_VISUAL, _("&Visual"), wxDefaultPosition, wxDefaultSize,
                     wxRB_GROUP);
    m_ccd = new wxRadioButton;
    m_ccd->SetFont(BoldFont());
    m_ccd->Create(typeBox->GetStaticBox(), ID_CCD, _("&CCD"));
    typeBox->Add(m_visual, 0, wxALL, FromDIP(4));
    typeBox->Add(m_ccd, 0, wxALL, FromDIP(4));
    row->Add(typeBox, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(FromDIP(16));
    auto* observerLabel = new wxStaticText(this, ID_OBSERVER_LABEL, _("O&bserver:"));
    observerLabel->SetFont(BoldFont());
    row->Add(observerLabel, 0, wxALIGN_CENTER_VERTICAL);
    m_observer = new wxStaticText(this, ID_OBSERVER, "XXX");
    row->Add(m_observer, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(6));
    m_observerButton = MakeGlyphButton(this, ID_OBSERVER_BUTTON, TESSEL_ART_GLYPH_USER);
    row->Add(m_observerButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(6));
    row->AddStretchSpacer();
    // Made in two steps for the same reason as the radio buttons: the bold font has to be known
    // before Create measures the text.
    m_simplifiedBox = new wxCheckBox;
    m_simplifiedBox->SetFont(BoldFont());
    m_simplifiedBox->Create(this, ID_SIMPLIFIED, _("&Simplified Mode"));
    row->Add(m_simplifiedBox, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(16));
    return row;
}

// Fills the first of the grid's two columns, so the caller must add exactly one item for the
// second column next, or later rows slip sideways. The label is also made before its field because
// its Alt key moves the focus to the control that follows it.
wxStaticText* ObservationDlg::AddLabel(wxFlexGridSizer* grid, int id, const wxString& text)
{
    auto* label = new wxStaticText(this, id, text);
    label->SetFont(BoldFont());
    grid->Add(label, 0, wxALIGN_CENTER_VERTICAL);
    return label;
}

// The width is in device-independent pixels, and the height of -1 leaves the toolkit's default.
// maxLength limits what the user can type, in characters.
wxTextCtrl* ObservationDlg::MakeText(int id, int maxLength, int width, wxWindow* parent)
{
    auto* text =
        new wxTextCtrl(parent ? parent : this, id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(width, -1)));
    text->SetMaxLength(maxLength);
    return text;
}

wxSizer* ObservationDlg::MakeFields()
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(6), FromDIP(10));
    // Only the field column widens with the dialog; the labels keep their natural width.
    grid->AddGrowableCol(1);
    // The time rows get Relayout as a callback because refitting concerns the whole dialog, not
    // just their part of the grid.
    m_timeFields.AddRows(grid, AddLabel(grid, ID_TIME_LABEL, _("&Date/Time")), [this] { Relayout(); });
    AddStarRows(grid);
    AddDetailRows(grid);
    return grid;
}

void ObservationDlg::AddStarRows(wxFlexGridSizer* grid)
{
    AddLabel(grid, ID_VARIABLE_LABEL, _("Va&riable"));
    auto* starRow = new wxBoxSizer(wxHORIZONTAL);
    m_star = new VStarCtrl(this, ID_STAR, wxDefaultPosition, FromDIP(wxSize(190, -1)));
    starRow->Add(m_star, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    starRow->Add(new wxStaticText(this, wxID_ANY, _("Harv.:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    m_harvardLabel = new wxStaticText(this, ID_HARVARD, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(80, -1)));
    starRow->Add(m_harvardLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    starRow->Add(new wxStaticText(this, wxID_ANY, _("AUID:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    m_auidLabel = new wxStaticText(this, ID_AUID, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(100, -1)));
    starRow->Add(m_auidLabel, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(starRow, 0, wxEXPAND);

    AddLabel(grid, ID_MAGNITUDE_LABEL, _("Ma&g"));
    auto* magnitudeRow = new wxBoxSizer(wxHORIZONTAL);
    m_magnitude = MakeText(ID_MAGNITUDE, 8, 80);
    magnitudeRow->Add(m_magnitude, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    // Band and error belong to camera measurements only, so their parent is this panel and they
    // vanish with it. The magnitude beside them is a child of the dialog and serves both types.
    wxPanel* ccdPart = m_ccdFields.AddPart(this, magnitudeRow);
    m_band = new wxChoice(ccdPart, ID_BAND, wxDefaultPosition, FromDIP(wxSize(70, -1)));
    ccdPart->GetSizer()->Add(m_band, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    m_errorLabel = new wxStaticText(ccdPart, ID_ERROR_LABEL, _("Err"));
    ccdPart->GetSizer()->Add(m_errorLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    m_error = MakeText(ID_ERROR, 6, 70, ccdPart);
    ccdPart->GetSizer()->Add(m_error, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(magnitudeRow, 0, wxEXPAND);

    AddLabel(grid, ID_INSTRUMENT_LABEL, _("&Instrument"));
    auto* instrumentRow = new wxBoxSizer(wxHORIZONTAL);
    m_instrument = new wxChoice(this, ID_INSTRUMENT, wxDefaultPosition, FromDIP(wxSize(260, -1)));
    instrumentRow->Add(m_instrument, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_newScope = MakeGlyphButton(this, ID_NEW_SCOPE, TESSEL_ART_GLYPH_BINO);
    instrumentRow->Add(m_newScope, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(instrumentRow, 0, wxEXPAND);

    // Kept in a member, unlike the labels above, because Initialise enables or disables it
    // together with the chart field.
    m_chartLabel = AddLabel(grid, ID_CHART_LABEL, _("Char&t"));
    m_chart = MakeText(ID_CHART, 12, 120);
    grid->Add(m_chart, 0);
}

void ObservationDlg::AddDetailRows(wxFlexGridSizer* grid)
{
    // This label and the remarks label are kept because ShowModeControls changes their text with
    // the observation type.
    m_compLabel = AddLabel(grid, ID_COMP_LABEL, _("Com&p."));
    auto* compRow = new wxBoxSizer(wxHORIZONTAL);
    // One grid row holds a part for each type, side by side. A hidden panel takes no space in a
    // sizer, so the part that is shown always starts at the same place.
    wxPanel* visualPart = m_visualFields.AddPart(this, compRow);
    m_firstComp = MakeText(ID_FIRST_COMP, 6, 70, visualPart);
    visualPart->GetSizer()->Add(m_firstComp, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_secondComp = MakeText(ID_SECOND_COMP, 6, 70, visualPart);
    visualPart->GetSizer()->Add(m_secondComp, 0, wxALIGN_CENTER_VERTICAL);
    AddStarAndMagnitude(m_ccdFields.AddPart(this, compRow), ID_COMP_STAR, ID_COMP_MAG_LABEL, ID_COMP_MAG, m_compStar,
                        m_compMagLabel, m_compMag);
    grid->Add(compRow, 0, wxEXPAND);

    m_remarksLabel = AddLabel(grid, ID_REMARKS_LABEL, _("Re&marks"));
    auto* remarksRow = new wxBoxSizer(wxHORIZONTAL);
    // The variable now points to a second panel. The first one stays registered with
    // m_visualFields, which shows and hides both.
    visualPart = m_visualFields.AddPart(this, remarksRow);
    // Read-only, and disabled by the constructor as well, so codes cannot be typed here; the
    // button next to it is the way to set them.
    m_remarks = new wxTextCtrl(visualPart, ID_REMARKS, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(146, -1)),
                               wxTE_READONLY);
    visualPart->GetSizer()->Add(m_remarks, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(6));
    m_remarksButton = MakeGlyphButton(visualPart, ID_REMARKS_BUTTON, TESSEL_ART_GLYPH_REMARKS);
    visualPart->GetSizer()->Add(m_remarksButton, 0, wxALIGN_CENTER_VERTICAL);
    AddStarAndMagnitude(m_ccdFields.AddPart(this, remarksRow), ID_CHECK_STAR, ID_CHECK_MAG_LABEL, ID_CHECK_MAG,
                        m_checkStar, m_checkMagLabel, m_checkMag);
    grid->Add(remarksRow, 0, wxEXPAND);

    AddLabel(grid, ID_COMMENTS_LABEL, _("Comme&nts"));
    m_comments = MakeText(ID_COMMENTS, 31, 300);
    grid->Add(m_comments, 0, wxEXPAND);
}

// Shared by the comparison star and the check star. The controls are handed back through the
// reference parameters, which fill the dialog's members, and `part` must already have a sizer, as
// a panel from AddPart does.
void ObservationDlg::AddStarAndMagnitude(wxWindow* part, int starId, int labelId, int magnitudeId, wxTextCtrl*& star,
                                         wxStaticText*& label, wxTextCtrl*& magnitude)
{
    star = MakeText(starId, 24, 190, part);
    part->GetSizer()->Add(star, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(12));
    label = new wxStaticText(part, labelId, _("Mg"));
    part->GetSizer()->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    magnitude = MakeText(magnitudeId, 8, 80, part);
    part->GetSizer()->Add(magnitude, 0, wxALIGN_CENTER_VERTICAL);
}

wxSizer* ObservationDlg::MakeButtons()
{
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_ok = new wxButton(this, wxID_OK, _("Insert"));
    // The default button is what Enter triggers in a dialog, so inserting is the action reached
    // without the mouse.
    m_ok->SetDefault();
    row->Add(m_ok, 0, wxRIGHT, FromDIP(6));
    row->Add(new wxButton(this, ID_CLEAR, _("Cle&ar")), 0, wxRIGHT, FromDIP(6));
    m_close = new wxButton(this, wxID_CLOSE, _("Close"));
    row->Add(m_close, 0, wxRIGHT, FromDIP(6));
    // Takes up the free width, which pushes Options and Help to the right edge.
    row->AddStretchSpacer();
    row->Add(new wxButton(this, ID_OPTIONS, _("&Options")), 0, wxRIGHT, FromDIP(6));
    row->Add(MakeHelpButton(), 0);
    return row;
}

// Command events travel up from a control through its parents, so binding by id on the dialog also
// catches the buttons on the mode panels and in the static box. A control that moves to another
// panel needs no change here as long as it keeps its id.
void ObservationDlg::BindEvents()
{
    // A handler bound at run time is tried before wxDialog's own handling of wxID_OK, so OnSave
    // gets the press first and validation can keep the dialog open.
    Bind(wxEVT_BUTTON, &ObservationDlg::OnSave, this, wxID_OK);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnClose, this, wxID_CLOSE);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnClear, this, ID_CLEAR);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnDelete, this, ID_DELETE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { BeginModify(); }, ID_EDIT);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnOptions, this, ID_OPTIONS);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnNewScope, this, ID_NEW_SCOPE);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnRemarks, this, ID_REMARKS_BUTTON);
    Bind(wxEVT_BUTTON, &ObservationDlg::OnObserverButton, this, ID_OBSERVER_BUTTON);
    // Both ends of the range belong to it, so one handler serves the 101 ids from 600 to 700.
    Bind(wxEVT_MENU, &ObservationDlg::OnObserverChosen, this, ID_FIRST_OBSERVER, ID_LAST_OBSERVER);
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnInstrumentChanged(); }, ID_INSTRUMENT);
    // The defaults depend on star and band together, so the star is looked up anew from the text
    // in its field whenever the band changes.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { LoadBandDefaults(VStarDb::Get().Find(m_star->GetValue(), FIND_ALIAS).id); },
         ID_BAND);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        // The mode comes first, since the simplified state is a restriction laid over the visual
        // fields.
        SetMode(OBS_VISUAL);
        if (m_simplified)
            ApplySimplified(true);
    }, ID_VISUAL);
    Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        // The simplified mode is a visual one: camera work needs every field.
        if (m_simplified)
            ApplySimplified(false);
        // The fields are enabled again before the switch. m_simplified keeps its value, so going
        // back to visual restores the simplified state without the user ticking the box again.
        SetMode(OBS_CCD);
    }, ID_CCD);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_simplified = m_simplifiedBox->GetValue();
        // Saved at once, not on closing, so the choice holds for the next dialog however this one
        // ends.
        NewObservationSettings::SaveFastInput(m_simplified);
        if (m_type == OBS_VISUAL)
            ApplySimplified(m_simplified);
    }, ID_SIMPLIFIED);
    Bind(wxEVT_VSTAR_DATA, &ObservationDlg::OnStarData, this, ID_STAR);
    Bind(wxEVT_VSTAR_NAME, &ObservationDlg::OnStarName, this, ID_STAR);
    // The dialog sees a key here before the focused control does, which is what lets it treat Tab
    // and Enter its own way inside a field.
    Bind(wxEVT_CHAR_HOOK, &ObservationDlg::OnCharHook, this);
    // The window's own close box closes like the Close button.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        // Leaving modify mode this way counts as no edit: GetObservationId then returns -1.
        // Outside modify mode the id of the last stored observation is kept for the caller.
        if (m_modifyMode)
            m_observationId = -1;
        SaveSettings();
        Finish(wxID_CANCEL);
    });
}

// ---------------------------------------------------------------- modes

bool ObservationDlg::TransferDataToWindow()
{
    // wxDialog calls this whenever it initialises itself for showing, so the flag keeps a later
    // showing from resetting what the user has set. It is raised before Initialise, so a nested
    // call would return at once.
    if (!m_initialised)
    {
        m_initialised = true;
        Initialise();
    }
    return true;
}

// The order matters: the settings go into their members before SetMode, because the focus it sets
// depends on m_simplified, and ApplySimplified needs m_useCharts. Time, focus and the preset star
// come after the mode, since SetMode clears fields and moves the focus itself.
void ObservationDlg::Initialise()
{
    m_dstConfirmed = false;
    // The last type used is remembered separately for each observer, and SetMode writes it back.
    const bool visual = VConfig::Get().Read(cfg::UserVisualMode(GetCurrentObserver()));
    (visual ? m_visual : m_ccd)->SetValue(true);
    m_observations->RestoreColumnWidths(ObservationListPrefix);
    SetEditing(false);
    const NewObservationSettings settings = NewObservationSettings::Loaded();
    m_timeFields.SetAutoDateAdvance(settings.autoDateAdvance);
    m_simplified = settings.fastInput;
    m_simplifiedBox->SetValue(m_simplified);
    m_useCharts = settings.useCharts;
    m_askChart = settings.askChart;
    m_chartLabel->Enable(m_useCharts);
    m_chart->Enable(m_useCharts);
    // Setting a radio button from code sends no event, so the mode has to be set explicitly.
    // m_type is still OBS_UNSET here, so SetMode does not take its early return.
    SetMode(visual ? OBS_VISUAL : OBS_CCD);
    if (visual && m_simplified)
        ApplySimplified(true);
    m_timeFields.Start();
    m_autoScopeDone = false;
    // Without a valid id there is no record to load, and the dialog starts at the date. This
    // replaces the focus that SetMode gave to the time or the star.
    if (m_modifyMode && m_observationId != -1)
        BeginModify();
    else
        m_timeFields.FocusDate();
    if (!m_modifyMode && !m_presetStar.empty())
    {
        // ChangeValue, by the toolkit's convention, sends no change event, so the star's defaults
        // are loaded by the next call instead of by a handler.
        m_star->ChangeValue(m_presetStar);
        LoadStarDefaults(m_presetStar);
    }
}

// Choosing the current type again returns early and leaves everything typed in place. On a real
// switch, m_type is set first because the steps after it read it; the panels and labels change
// before Relayout measures them, and the focus is set last, once the right fields are visible.
void ObservationDlg::SetMode(ObservationType type)
{
    if (type == m_type)
        return;
    m_type = type;
    VConfig::Get().Write(cfg::UserVisualMode(GetCurrentObserver()), type != OBS_CCD);
    ShowModeControls();
    if (type == OBS_VISUAL)
    {
        // The fields of the type being entered are emptied, not those of the type being left. Text
        // typed for an error, for example, stays in its hidden field until the user returns to CCD
        // and is cleared then. Fields common to both types, such as magnitude and comments, are
        // not cleared here.
        for (wxTextCtrl* field : {m_firstComp, m_secondComp, m_remarks})
            field->Clear();
    }
    else
    {
        for (wxTextCtrl* field : {m_error, m_compStar, m_compMag, m_checkStar, m_checkMag})
            field->Clear();
    }
    FillInstruments(wxEmptyString);
    // Follows the clearing above, which would otherwise wipe whatever defaults had just been
    // filled in for the star.
    LoadStarDefaults(m_star->GetValue());
    // The box keeps its tick while it is disabled for CCD, matching m_simplified.
    m_simplifiedBox->Enable(type == OBS_VISUAL);
    Relayout();
    FocusFirstField();
}

// Exactly one of the two sets is shown. In the English texts Alt+P leads to the comparison row in
// both modes, while the row below answers to Alt+K for CCD and Alt+M for visual.
void ObservationDlg::ShowModeControls()
{
    const bool ccd = m_type == OBS_CCD;
    m_ccdFields.Show(ccd);
    m_visualFields.Show(!ccd);
    m_compLabel->SetLabel(ccd ? _("Com&p star") : _("Com&p."));
    m_remarksLabel->SetLabel(ccd ? _("Chec&k star") : _("Re&marks"));
}

// Only enables and disables; values already in the fields stay. Star, magnitude, date and time are
// not in the list, so they remain open in simplified mode. m_remarks is left out because the
// constructor keeps it disabled.
void ObservationDlg::ApplySimplified(bool simplified)
{
    // The element type is spelled out because the pointers are of different classes, from which
    // the compiler cannot deduce a list type.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_band, m_instrument, m_newScope, m_firstComp,
                                                              m_secondComp, m_remarksButton, m_comments})
        control->Enable(!simplified);
    // Two conditions apply to the chart: with charts turned off in the settings, leaving
    // simplified mode does not enable the field.
    m_chart->Enable(!simplified && m_useCharts);
}

// Simplified entry goes from star to star, so it starts at the name; otherwise the time comes
// first.
void ObservationDlg::FocusFirstField()
{
    if (m_simplified)
        m_star->SetFocus();
    else
        m_timeFields.FocusTime();
}

// SetSizeHints fits the dialog to its contents and makes that its smallest size. Call this after
// anything that shows, hides or relabels controls, or the window keeps the limits of the earlier
// contents.
void ObservationDlg::Relayout()
{
    // Fitted first: laid out at a smaller size the toolkit complains of squeezed buttons.
    GetSizer()->SetSizeHints(this);
    Layout();
}
