// The "Variable Star Data" dialog.
#include "catalog/ui/VStarDlg.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "catalog/StarChecks.h"
#include "catalog/StarEdits.h"
#include "db/GcvsTypes.h"
#include "db/VStarDb.h"
#include "entry/NormalizeStarName.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Edits one star's designations in a form and, through Resolve, finds a star by name or has an
// unknown one entered. Values travel from the members to the controls in TransferDataToWindow,
// which wxWidgets runs as the dialog is shown. OnOk brings them back: the two ticks at once, the
// designations after the checks have passed. Resolve uses the same members for its own ShowModal
// and then fills them from the stored star, so the getters serve both uses.
const ToolTipEntry ToolTips[] = {
    {wxID_OK, wxTRANSLATE("Insert this variable into variable star database")},
    {wxID_CANCEL, wxTRANSLATE("Cancel modifications and close this dialog box")},
    {wxID_HELP, wxTRANSLATE("Invoke help for this dialog box")},
    {VStarDlg::ID_TYPE, wxTRANSLATE("Type of variability (as notified in the GCVS)")},
    {VStarDlg::ID_HARVARD,
     wxTRANSLATE("Harvard number. Accept these formats for Harvard: 1234+56, 1234+56A, 1234-56, 1234-56A")},
    {VStarDlg::ID_AUID, wxTRANSLATE("AAVSO Unique ID (AUID). Accept this format for AUID: 123-ABC-456")},
    {VStarDlg::ID_NAME, wxTRANSLATE("Variable star name")},
    {VStarDlg::ID_ECLIPSING, wxTRANSLATE("The star's observations go to the eclipsing report, not to the AAVSO and "
                                         "VSNET reports")},
    {VStarDlg::ID_PROGRAMME, wxTRANSLATE("Mark the star as one of your programme stars (Observations, Tonight)")},
    {0, nullptr},
};

const int HarvardLength = 9;
// As long as a complete AUID: "123-ABC-456" has 11 characters.
const int AuidLength = 11;

wxString Caption()
{
    return _("Variable Star Data");
}

// Adds a label and its field as one row of the two-column grid. The label is created just before
// the field because its mnemonic moves the focus to the next control. A negative width lets the
// field fill the growable column, as the name does with -1; the 110 of the Harvard field is kept.
wxTextCtrl* AddField(wxWindow* parent, wxFlexGridSizer* grid, const wxString& label, int id, int maxLength,
                     int width)
{
    grid->Add(new wxStaticText(parent, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* text = new wxTextCtrl(parent, id, wxEmptyString, wxDefaultPosition, parent->FromDIP(wxSize(width, -1)));
    text->SetMaxLength(maxLength);
    grid->Add(text, 0, width < 0 ? wxEXPAND : 0);
    return text;
}
}  // namespace

VStarDlg::VStarDlg(wxWindow* parent) : TesselDialog(parent, Caption())
{
    AddTitle(Caption(), _("Enter the name, Harvard,\nAUID and type of variable."), TESSEL_ART_ICON_STAR);
    SetHelpPage("mn_newharvard.html");

    auto* grid = new wxFlexGridSizer(2, Margin(), Margin());
    grid->AddGrowableCol(1);
    m_nameText = AddField(this, grid, _("&Name"), ID_NAME, static_cast<int>(StarNameMaxLength), -1);
    m_harvardText = AddField(this, grid, _("&Harvard"), ID_HARVARD, HarvardLength, 110);
    m_auidText = AddField(this, grid, _("&AUID"), ID_AUID, AuidLength, 110);
    grid->Add(new wxStaticText(this, wxID_ANY, _("&Type")), 0, wxALIGN_CENTER_VERTICAL);
    // Without the read-only style the box also takes types that are not in its list; OnOk asks
    // about those.
    m_typeCombo = new wxComboBox(this, ID_TYPE, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(110, -1)), 0, nullptr,
                                 wxCB_DROPDOWN);
    for (const GcvsType& type : GcvsTypes)
        m_typeCombo->Append(type.code);
    grid->Add(m_typeCombo, 0);
    // Fills the label column, so that the tick box lands under the fields.
    grid->AddSpacer(0);
    m_eclipsingBox = new wxCheckBox(this, ID_ECLIPSING, _("&Eclipsing programme"));
    grid->Add(m_eclipsingBox, 0);
    grid->AddSpacer(0);
    m_programmeBox = new wxCheckBox(this, ID_PROGRAMME, _("On my &programme"));
    grid->Add(m_programmeBox, 0);
    Content()->Add(grid, 0, wxEXPAND | wxALL, FromDIP(12));
    AddButtons();
    // Wide enough that a long name shows whole.
    m_nameText->SetMinSize(FromDIP(wxSize(260, -1)));
    FitContent();
    SetToolTips(ToolTips);
    CentreOnParent();

    // OnOk does not skip the event, so OK closes the dialog just where Finish is called; after a
    // refusal it stays open.
    Bind(wxEVT_BUTTON, &VStarDlg::OnOk, this, wxID_OK);
}

bool VStarDlg::TransferDataToWindow()
{
    m_typeCombo->SetValue(m_type);
    m_nameText->ChangeValue(m_starName);
    m_harvardText->ChangeValue(m_harvard);
    m_auidText->ChangeValue(m_auid);
    m_eclipsingBox->SetValue(m_eclipsing);
    m_programmeBox->SetValue(m_programme);
    // The two tick boxes are left out on purpose of this loop: they stay open on a read-only star.
    for (wxWindow* field : {static_cast<wxWindow*>(m_nameText), static_cast<wxWindow*>(m_harvardText),
                            static_cast<wxWindow*>(m_auidText), static_cast<wxWindow*>(m_typeCombo)})
        field->Enable(!m_readOnly);
    // Cancel stays even on a star whose data cannot be changed: the
    // programme tick can, and without Cancel Escape would press OK.
    if (m_readOnly)
        FindWindow(wxID_OK)->SetFocus();
    else
        m_nameText->SetFocus();
    return true;
}

void VStarDlg::Refuse(const wxString& message, const wxString& caption, wxWindow* field)
{
    wxMessageBox(message, caption, wxOK | wxICON_EXCLAMATION, this);
    field->SetFocus();
    // Selected text is replaced by the next typing. A field that is not a plain text control just
    // gets the focus.
    if (auto* text = dynamic_cast<wxTextCtrl*>(field))
        text->SelectAll();
}

void VStarDlg::OnOk(wxCommandEvent&)
{
    // Taken before the read-only branch, because the ticks can change in that view too.
    m_eclipsing = m_eclipsingBox->GetValue();
    m_programme = m_programmeBox->GetValue();
    if (m_readOnly)
    {
        Finish(wxID_OK);
        return;
    }
    // The typed values wait in this local, so a refusal leaves the designations in the members as
    // they were.
    StarFields fields{m_nameText->GetValue(), m_harvardText->GetValue(), m_auidText->GetValue(),
                      m_typeCombo->GetValue()};
    switch (CheckStarFields(fields))
    {
    case StarCheck::BadName:
        Refuse(_("Bad variable star name."), _("Automatic Validation"), m_nameText);
        return;
    case StarCheck::BadHarvard:
        Refuse(_("Bad Harvard-number format. The acceptable formats are: 1234+56, 1234-56, 1234+56A, 1234-56A"),
               GetTitle(), m_harvardText);
        return;
    case StarCheck::BadAuid:
        Refuse(_("Bad AUID format. The acceptable format is: 123-ABC-456"), GetTitle(), m_auidText);
        return;
    case StarCheck::NonGcvsType:
        // An unlisted type is a question rather than an error: Yes goes on to store it as typed,
        // No returns to the type field.
        if (wxMessageBox(_("The type is not-compliant for GCVS. Do You want to save the type in this form?"),
                         GetTitle(), wxYES_NO | wxICON_EXCLAMATION, this) != wxYES)
        {
            m_typeCombo->SetFocus();
            return;
        }
        break;
    case StarCheck::Ok:
        break;
    }
    m_starName = fields.name;
    m_harvard = fields.harvard;
    m_auid = fields.auid;
    m_type = fields.type;
    m_source = starsource::User;
    Finish(wxID_OK);
}

// Runs in three stages: look the tidied name up, have an unknown star entered and stored, then
// copy the stored star into the members. The last stage is reached with an existing star alone.
bool VStarDlg::Resolve(const wxString& name, bool lookupOnly)
{
    const wxString tidy = TidyStarName(name);
    if (tidy.empty())
        return false;
    VStar star = VStarDb::Get().Find(tidy, FIND_ALIAS);
    if (!star.Exists() && lookupOnly)
    {
        // Clears what an earlier call or setter left, so that the getters do not pair this name
        // with another star's data.
        m_starName = tidy;
        m_harvard.clear();
        m_auid.clear();
        m_type.clear();
        m_source.clear();
        return false;
    }
    if (!star.Exists())
    {
        if (!IsStorableStarName(tidy))
        {
            // The parent window owns this message because the dialog itself is not on screen at
            // this point; the same holds for the question below.
            wxMessageBox(_("Bad variable star name."), _("Automatic Validation"), wxOK | wxICON_EXCLAMATION,
                         GetParent());
            return false;
        }
        m_starName = tidy;
        // Cancel does not end the work here. `entered` is passed on to UnknownStarFields, and the
        // star can still be stored if it has a designation or the user agrees to go without.
        const bool entered = ShowModal() == wxID_OK;
        const StarFields fields = UnknownStarFields({m_starName, m_harvard, m_auid, m_type}, entered);
        if (!HasDesignation(fields) &&
            wxMessageBox(_("Both Harvard number and AUID are empty.\n\nDo You want to save this star without them?"),
                         GetTitle(), wxYES_NO | wxICON_QUESTION, GetParent()) != wxYES)
            return false;
        star = AddUserStar(fields).star;
        if (!star.Exists())
            return false;
        // The tick counts after OK alone. OnOk copies it before checking the fields, so ticking,
        // pressing OK with a bad AUID and then cancelling leaves m_eclipsing true, and `entered`
        // keeps it from being used. The local source is set to match the store without reading the
        // star again.
        if (entered && m_eclipsing && SetEclipsingProgramme(star.id, true))
            star.source = starsource::Eclipsing;
    }
    m_starName = star.name;
    // For a star with no Harvard number but AUID 000-BCD-123, both getters return 000-BCD-123, so
    // a caller cannot take GetHarvard for a Harvard number unchecked.
    m_harvard = star.harvard.empty() ? star.auid : star.harvard;
    m_auid = star.auid;
    m_type = star.type;
    m_source = star.source;
    return true;
}

