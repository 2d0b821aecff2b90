// The "Observer" page of the Observer properties notebook: personal data and the code itself.
#include "catalog/ui/wxObserver.h"

#include "app/CurrentObserver.h"
#include "app/ObserverCode.h"
#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "catalog/ui/MakeObserverCurrent.h"

#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace
{
// Shows and stores the current observer's personal data and lets the code be changed. One table
// row ties a box's control id to its label and to the function giving its settings key for a code;
// the constructor, Load and Save all loop over that table, so a new row gets a box, is loaded and
// is saved. Save writes the data under the code that is still current and only then lets SaveCode
// deal with a changed code.
struct PersonalField
{
    int id;
    const char* label;
    TextKey (*key)(const wxString& code);
};

// In the order the page shows them.
const PersonalField PersonalFields[] = {
    {wxObserver::ID_NAME, wxTRANSLATE("&Name"), cfg::UserName},
    {wxObserver::ID_ADDRESS, wxTRANSLATE("&Address"), cfg::UserAddress},
    {wxObserver::ID_CITY, wxTRANSLATE("&City"), cfg::UserCity},
    {wxObserver::ID_ZIP, wxTRANSLATE("&Zip"), cfg::UserZip},
    {wxObserver::ID_COUNTRY, wxTRANSLATE("C&ountry"), cfg::UserCountry},
    {wxObserver::ID_EMAIL, wxTRANSLATE("&Email"), cfg::UserEmail},
};

wxString Caption()
{
    return _("Observer Properties");
}
}  // namespace

// With codeFixed the code box is created read-only. No flag is kept for this: Save asks the box
// whether it is editable and skips the rename when it is not.
wxObserver::wxObserver(wxWindow* parent, bool codeFixed) : myPropPage(parent, "mn_obsprop1.html")
{
    auto* grid = new wxFlexGridSizer(2, FromDIP(wxSize(10, 6)));
    grid->AddGrowableCol(1);

    grid->Add(new wxStaticText(this, wxID_ANY, _("Code")), 0, wxALIGN_CENTER_VERTICAL);
    auto* code = new wxTextCtrl(this, ID_CODE, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                codeFixed ? wxTE_READONLY : 0);
    code->SetMaxLength(3);
    // A read-only box looks like an editable one on some platforms.
    if (codeFixed)
        code->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    // Three wide letters and the box's frame; the page's other boxes are wide.
    code->SetInitialSize(wxSize(code->GetSizeFromTextSize(code->GetTextExtent("WWW")).x, -1));
    grid->Add(code, 0, wxALIGN_CENTER_VERTICAL);

    // The table holds untranslated labels, which wxTRANSLATE merely marks for the translation
    // catalogue; the lookup happens here, in the language active when the page is built.
    for (const PersonalField& field : PersonalFields)
    {
        grid->Add(new wxStaticText(this, wxID_ANY, wxGetTranslation(field.label)), 0, wxALIGN_CENTER_VERTICAL);
        grid->Add(new wxTextCtrl(this, field.id, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(260, -1))), 0,
                  wxEXPAND | wxALIGN_CENTER_VERTICAL);
    }

    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(grid, 1, wxEXPAND | wxALL, FromDIP(12));
    SetSizerAndFit(top);
}

wxString wxObserver::GetTitle() const
{
    return _("Observer");
}

// The cast is unchecked, so the id must be that of a text box made in the constructor: ID_CODE or
// one from PersonalFields.
wxTextCtrl* wxObserver::Box(int id) const
{
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

void wxObserver::Load()
{
    // Without a valid current code no settings key is built from it, and the personal boxes are
    // emptied.
    const wxString code = GetCurrentObserver();
    Box(ID_CODE)->ChangeValue(code);
    for (const PersonalField& field : PersonalFields)
        Box(field.id)->ChangeValue(IsValidObserverCode(code) ? VConfig::Get().Read(field.key(code)) : wxString());
}

bool wxObserver::Save()
{
    const wxString oldCode = GetCurrentObserver();
    // With no valid observer there is no key to write under, so nothing is stored and the page
    // reports success.
    if (!IsValidObserverCode(oldCode))
        return true;
    // The personal data stay written even when the code is refused.
    for (const PersonalField& field : PersonalFields)
        VConfig::Get().Write(field.key(oldCode), Box(field.id)->GetValue());
    return Box(ID_CODE)->IsEditable() ? SaveCode(oldCode) : true;
}

bool wxObserver::SaveCode(const wxString& oldCode)
{
    wxTextCtrl* code = Box(ID_CODE);
    // The check gets the text as typed, but the steps below use check.code, the form the check
    // hands back, and the box is finally set to it.
    const RenameCheck check = CheckObserverRename(oldCode, code->GetValue(), VConfig::Get().Read(cfg::Users));
    switch (check.verdict)
    {
    case RenameVerdict::Unchanged:
        return true;
    case RenameVerdict::Ask:
        if (wxMessageBox(RenameQuestion(check.code), Caption(), wxYES_NO | wxICON_QUESTION, this) != wxYES)
        {
            // Answering No is not an error: the old code returns to the box and the page reports
            // success, with the personal data already written.
            code->ChangeValue(oldCode);
            return true;
        }
        if (!RenameObserver(oldCode, check.code))
            return Check(true, RenameFailedMessage(oldCode), Caption(), code);
        // Reached only after the rename succeeded; until then the old code stays the current one.
        code->ChangeValue(check.code);
        MakeObserverCurrent(check.code);
        return true;
    // Each verdict other than Unchanged and Ask is a refusal, explained by RenameProblem.
    default:
        return Check(true, RenameProblem(check.verdict), Caption(), code);
    }
}
