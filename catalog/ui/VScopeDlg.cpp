// The telescope/imager dialog.
#include "catalog/ui/VScopeDlg.h"

#include "app/ArtIds.h"
#include "app/ui/ConfigUi.h"
#include "app/ui/VDialogTitlePanel.h"
#include "catalog/Products.h"
#include "catalog/ScopeParameters.h"
#include "catalog/ui/ProductList.h"
#include "db/VScopeDb.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// The filter boxes in the order of their ids, from ID_FILTER_FIRST on.
const char BoxLetters[] = "rgbUBVRIJHKz";

// The rows of the "Filters" group: a caption and the letters of its boxes.
struct FilterRow
{
    // Only marked for translation here; MakeFilters looks up the translated text when it builds
    // the row.
    const char* caption;
    // Each letter must also occur in BoxLetters, because its position there gives the box its id.
    // In turn, each letter of BoxLetters needs a box in some row, since TickedFilters uses the
    // boxes without a null check.
    const char* letters;
};
// The rows hold 3 + 5 + 3 + 1 = 12 letters, one box for each of the 12 letters of BoxLetters.
const FilterRow FilterRows[] = {
    {wxTRANSLATE("RGB"), "rgb"},
    {wxTRANSLATE("UBVRI"), "UBVRI"},
    {wxTRANSLATE("IR"), "JHK"},
    {wxTRANSLATE("Other"), "z"},
};

const ToolTipEntry ToolTips[] = {
    {VScopeDlg::ID_NAME, wxTRANSLATE("The name under which you choose this instrument for an observation")},
    {VScopeDlg::ID_PRODUCT_LIST, wxTRANSLATE("Choose the product from the product list")},
    {VScopeDlg::ID_FIRST, wxTRANSLATE("Aperture in millimetres (magnification for binoculars)")},
    {VScopeDlg::ID_SECOND, wxTRANSLATE("Focal length in millimetres (aperture for binoculars)")},
    {0, nullptr},
};

wxString DialogTitle(bool imager, bool modify)
{
    if (imager)
        return modify ? _("Modify Imager") : _("New Imager");
    return modify ? _("Modify Telescope") : _("New Telescope");
}
}  // namespace

// Builds the controls for both kinds of instrument at once and then shows the set that fits the
// type. Load fills the controls and calls UpdateForType, which does the switching. The record is
// held by reference, so it must outlive the dialog; it is read in Load and written only in OnOk.
VScopeDlg::VScopeDlg(wxWindow* parent, VScope& scope, bool modify)
    : TesselDialog(parent, DialogTitle(false, modify)), m_scope(scope), m_modify(modify)
{
    // Both strips are made; the kind of device shows one of them.
    m_scopeTitle = AddTitle(DialogTitle(false, modify), _("You can set the parameters of a new telescope."),
                            TESSEL_ART_ICON_SCOPE);
    m_imagerTitle = AddTitle(DialogTitle(true, modify), _("You can set the parameters of a new imager device."),
                             TESSEL_ART_ICON_DSLR);
    SetHelpPage("mn_newscope.html");
    wxBoxSizer* top = Content();
    top->Add(MakeFields(), 0, wxEXPAND | wxALL, Margin());
    top->Add(MakeParameters(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, Margin());
    top->Add(MakeFilters(), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, Margin());
    AddButtons(Margin(), _("Help"));

    // As wide as the wider of the two kinds, so that switching between a
    // telescope and an imager does not make the dialog jump in width.
    top->SetMinSize(wxSize(top->CalcMin().x, -1));
    // The imager parts are hidden only after the width was measured, since a sizer leaves hidden
    // items out of CalcMin. The result matches the initial false of m_imagerMode, against which
    // UpdateForType detects a change.
    top->Hide(m_imagerTitle);
    top->Hide(m_filters);

    SetToolTips(ToolTips);
    Load();
    CentreOnParent();

    m_type->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateForType(); });
    Bind(wxEVT_BUTTON, &VScopeDlg::OnProductList, this, ID_PRODUCT_LIST);
    Bind(wxEVT_BUTTON, &VScopeDlg::OnOk, this, wxID_OK);
}

wxSizer* VScopeDlg::MakeFields()
{
    auto* grid = new wxFlexGridSizer(2, Margin(), Margin());
    grid->AddGrowableCol(1);

    grid->Add(new wxStaticText(this, wxID_ANY, _("&Name")), 0, wxALIGN_CENTER_VERTICAL);
    m_name = new wxTextCtrl(this, ID_NAME, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(240, -1)));
    grid->Add(m_name, 1, wxEXPAND);

    grid->Add(new wxStaticText(this, wxID_ANY, _("&Type")), 0, wxALIGN_CENTER_VERTICAL);
    m_type = new wxChoice(this, ID_TYPE, wxDefaultPosition, FromDIP(wxSize(160, -1)));
    const wxArrayString names = VScopeDb::TypeNames();
    // A position in the choice is an index into ScopeDialogTypes(), not a type code.
    // GetSelectedType and Load convert between the two, so the entries must be appended in exactly
    // this order.
    for (int type : ScopeDialogTypes())
        m_type->Append(names[type]);
    grid->Add(m_type, 0);

    grid->Add(new wxStaticText(this, wxID_ANY, _("&Product")), 0, wxALIGN_CENTER_VERTICAL);
    auto* product = new wxBoxSizer(wxHORIZONTAL);
    m_product = new wxTextCtrl(this, ID_PRODUCT);
    product->Add(m_product, 1, wxALIGN_CENTER_VERTICAL);
    auto* list = new wxBitmapButton(this, ID_PRODUCT_LIST,
                                    wxArtProvider::GetBitmap(TESSEL_ART_GLYPH_FOLDER, wxART_OTHER));
    product->Add(list, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(4));
    grid->Add(product, 1, wxEXPAND);
    return grid;
}

wxSizer* VScopeDlg::MakeParameters()
{
    auto* group = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Parameters"));
    wxStaticBox* box = group->GetStaticBox();
    // Wide enough for either caption, so that the boxes stay in place.
    m_parameterLabel = new wxStaticText(box, ID_PARAMETER_LABEL, _("Diam. / &Focal Len (mm)"));
    // Measures one caption, sets the other and keeps the larger width: captions of 150 and 165
    // pixels give a minimum of 165. UpdateForType later sets the caption that fits the type.
    const wxSize other = m_parameterLabel->GetBestSize();
    m_parameterLabel->SetLabel(_("&Magn. x Diameter (mm)"));
    m_parameterLabel->SetMinSize(wxSize(std::max(other.x, m_parameterLabel->GetBestSize().x), -1));
    const int gap = FromDIP(4);
    group->Add(m_parameterLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    m_first = new wxTextCtrl(box, ID_FIRST, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(70, -1)));
    group->Add(m_first, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    m_separator = new wxStaticText(box, ID_SEPARATOR, "/", wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    group->Add(m_separator, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    m_second = new wxTextCtrl(box, ID_SECOND, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(70, -1)));
    group->Add(m_second, 0, wxALIGN_CENTER_VERTICAL | wxALL, gap);
    // Kept so that UpdateForType can show or hide the whole group through the sizer.
    m_parameters = group;
    return group;
}

wxSizer* VScopeDlg::MakeFilters()
{
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, _("Filters"));
    wxStaticBox* box = group->GetStaticBox();
    auto* grid = new wxFlexGridSizer(2, FromDIP(4), FromDIP(12));
    for (const FilterRow& row : FilterRows)
    {
        grid->Add(new wxStaticText(box, wxID_ANY, wxGetTranslation(row.caption)), 0, wxALIGN_CENTER_VERTICAL);
        auto* boxes = new wxBoxSizer(wxHORIZONTAL);
        for (const char* letter = row.letters; *letter; ++letter)
        {
            // The position is case-sensitive: "b" is at 2 and gets id 107, "B" is at 4 and gets
            // 109. The last letter, "z" at 11, gets 116, just below ID_PARAMETER_LABEL, so a
            // longer BoxLetters would need the later ids moved.
            const int id = ID_FILTER_FIRST + static_cast<int>(wxString(BoxLetters).Find(*letter));
            boxes->Add(new wxCheckBox(box, id, wxString(*letter)), 0, wxRIGHT, Margin());
        }
        grid->Add(boxes, 0, wxALIGN_CENTER_VERTICAL);
    }
    group->Add(grid, 0, wxALL, FromDIP(4));
    m_filters = group;
    return group;
}

// Gives null for a letter that has no box. FindWindow also searches nested children, which matters
// because the boxes belong to the static box and not directly to the dialog.
wxCheckBox* VScopeDlg::GetFilterBox(wxUniChar letter) const
{
    const int at = wxString(BoxLetters).Find(letter);
    return at == wxNOT_FOUND ? nullptr : dynamic_cast<wxCheckBox*>(FindWindow(ID_FILTER_FIRST + at));
}

int VScopeDlg::GetSelectedType() const
{
    const int selected = m_type->GetSelection();
    // Without a selection the index would be -1, so this case must be caught before
    // ScopeDialogTypes() is indexed.
    return selected == wxNOT_FOUND ? SCOPE_UNKNOWN : ScopeDialogTypes()[selected];
}

wxString VScopeDlg::TickedFilters() const
{
    wxString ticked;
    // Walks BoxLetters and not the order of clicking, so ticking V and then B still yields "BV".
    for (wxUniChar letter : wxString(BoxLetters))
    {
        if (GetFilterBox(letter)->GetValue())
            ticked += letter;
    }
    return ticked;
}

// Adds ticks and clears none; letters without a box are skipped.
void VScopeDlg::TickFilters(const wxString& letters)
{
    for (wxUniChar letter : letters)
    {
        if (wxCheckBox* box = GetFilterBox(letter))
            box->SetValue(true);
    }
}

void VScopeDlg::Load()
{
    // A new instrument starts with the first type and empty fields, and the caller's record is not
    // read for it.
    m_type->SetSelection(0);
    if (m_modify)
    {
        const ScopeInput input = ScopeInputOf(m_scope);
        m_name->ChangeValue(input.name);
        m_product->ChangeValue(input.product);
        TickFilters(input.filters);
        m_first->ChangeValue(input.first);
        m_second->ChangeValue(input.second);
        m_type->SetSelection(ScopeDialogTypeIndex(input.type));
    }
    m_name->SetFocus();
    // Setting a choice's selection from code sends no event, so the display has to be matched to
    // the type here.
    UpdateForType();
}

// Reads both groups, including the hidden one. Values typed for a telescope thus survive a switch
// to an imager and back.
ScopeInput VScopeDlg::ReadInput() const
{
    ScopeInput input;
    input.type = GetSelectedType();
    input.name = m_name->GetValue();
    input.product = m_product->GetValue();
    input.first = m_first->GetValue();
    input.second = m_second->GetValue();
    input.filters = TickedFilters();
    return input;
}

void VScopeDlg::UpdateForType()
{
    const int type = GetSelectedType();
    const bool imager = VScopeDb::IsImager(type);
    // Runs only when the kind changes. Going from CCD to DSLR skips this block, but the filter
    // boxes below are still adjusted; going from a telescope to CCD runs both.
    if (imager != m_imagerMode)
    {
        m_imagerMode = imager;
        SetTitle(DialogTitle(imager, m_modify));
        wxSizer* top = GetSizer();
        top->Show(m_imagerTitle, imager);
        top->Show(m_scopeTitle, !imager);
        top->Show(m_filters, imager);
        top->Show(m_parameters, !imager);
        // GTK keeps the Tab chain it built while a group was hidden, without
        // the group's boxes; moving a group in the tab order rebuilds it.
        m_filters->GetStaticBox()->MoveAfterInTabOrder(m_parameters->GetStaticBox());
    }

    if (imager)
    {
        for (wxUniChar letter : wxString(BoxLetters))
        {
            // Only the boxes of CCD-only filters are switched; the others keep their enabled
            // state.
            if (IsCcdOnlyFilter(letter))
                GetFilterBox(letter)->Enable(type == SCOPE_CCD);
        }
        // The letters returned are added to the present ticks, as TickFilters never clears a box.
        if (type == SCOPE_DSLR)
            TickFilters(DslrTicks(TickedFilters()));
    }
    else
    {
        const bool binoculars = type == SCOPE_BINOCULARS;
        m_parameterLabel->SetLabel(binoculars ? _("&Magn. x Diameter (mm)") : _("Diam. / &Focal Len (mm)"));
        m_separator->SetLabel(ParameterSeparator(type));
    }
    // Showing or hiding a group changes the height needed, so the window is laid out and fitted
    // again. The minimum width set in the constructor keeps it from getting narrower.
    Layout();
    Fit();
}

void VScopeDlg::OnOk(wxCommandEvent&)
{
    const ScopeInput input = ReadInput();
    const ScopeInputCheck check = CheckScopeInput(input);
    if (check != ScopeInputCheck::Ok)
    {
        wxString message;
        // Separates missing input from malformed input. The wording for missing input depends on
        // the kind, because an imager has no parameter values to ask for.
        if (IsIncomplete(check))
            message = m_imagerMode ? _("Imager type and name must be specified.")
                                   : _("Telescope type, name and parameters must be specified.");
        else
            message = _("Telescope parameters has bad format.\nParameters must be given by format of <diameter>/<focal "
                        "length> (or <magnification>x<diameter> for binoculars). For more informations press the Help "
                        "button.");
        wxMessageBox(message, GetTitle(), wxOK | wxICON_EXCLAMATION, this);
        // The second value is the fallback for results not named below: BadFirst moves the focus
        // to the first value, NoName to the name.
        wxTextCtrl* faulty = m_second;
        if (check == ScopeInputCheck::NoName)
            faulty = m_name;
        else if (check == ScopeInputCheck::NoFirst || check == ScopeInputCheck::BadFirst)
            faulty = m_first;
        faulty->SetFocus();
        faulty->SelectAll();
        return;
    }
    // Reached only when the check passed, so refused input leaves the caller's record unchanged.
    StoreScopeInput(input, m_scope);
    Finish(wxID_OK);
}

void VScopeDlg::OnProductList(wxCommandEvent&)
{
    // The same type serves the list and the reading of the chosen line, so that the line is
    // interpreted for the type it was listed under.
    const int type = GetSelectedType();
    ProductList list(this, type);
    if (list.ShowModal() != wxID_OK)
        return;
    const ProductChoice choice = ChooseProduct(list.GetChosenLine(), type);
    m_product->ChangeValue(choice.product);
    // A product without values replaces only the product text; parameters already typed stay. The
    // instrument's name is not touched in either case.
    if (choice.hasValues)
    {
        m_first->ChangeValue(choice.first);
        m_second->ChangeValue(choice.second);
    }
}
