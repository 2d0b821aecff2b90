// A small dialog asking for one line of text within length limits.
#include "catalog/ui/wxGeneralEntry.h"

#include "app/ArtIds.h"
#include "app/VConfig.h"
#include "catalog/TextLimits.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

// Asks for one line of text and closes with OK only when the text passes every test. The
// constructor builds the controls, the three-argument ShowModal sets the limits and the initial
// text and then runs the dialog, and OnOk tests the text. GetValue reads the box itself, so it
// also returns text after a cancel, and callers must look at ShowModal's result first.
wxGeneralEntry::wxGeneralEntry(wxWindow* parent, const wxString& title, const wxString& prompt, const wxString& hint)
    : TesselDialog(parent, title)
{
    AddTitle(title, prompt, TESSEL_ART_ICON_QUESTION);

    m_text = new wxTextCtrl(this, ID_TEXT);
    m_text->SetHint(hint);
    // Tooltips follow the program's switch, as SetToolTips does for fixed texts.
    if (VConfig::Get().Read(cfg::UseTooltips))
        m_text->SetToolTip(hint);
    Content()->Add(m_text, 0, wxEXPAND | wxALL, FromDIP(12));
    AddButtons();

    FitContent();
    SetMinSize(wxSize(FromDIP(340), GetSize().y));
    SetSize(GetMinSize());
    CentreOnParent();

    Bind(wxEVT_BUTTON, &wxGeneralEntry::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_CANCEL); }, wxID_CANCEL);
}

int wxGeneralEntry::ShowModal(const wxString& text, int minimum, int maximum)
{
    // The limits are kept in the members as TextLimits reports them, so that OnOk can build the
    // same limits again.
    const TextLimits limits(minimum, maximum);
    m_minimum = limits.Minimum();
    m_maximum = limits.Maximum();
    // A maximum length of 0 tells wxTextCtrl not to limit the typing.
    m_text->SetMaxLength(limits.Active() && limits.Maximum() > 0 ? limits.Maximum() : 0);
    m_text->ChangeValue(text);
    m_text->SelectAll();
    m_text->SetFocus();
    return wxDialog::ShowModal();
}

wxString wxGeneralEntry::GetValue() const
{
    return m_text->GetValue();
}

void wxGeneralEntry::OnOk(wxCommandEvent&)
{
    const wxString text = GetValue();
    const TextLimits limits(m_minimum, m_maximum);
    // The length is tested first, so m_check sees only texts within the limits; without a check
    // function the length alone decides.
    wxString problem = limits.Allows(text) ? wxString() : limits.Problem();
    if (problem.empty() && m_check)
        problem = m_check(text);
    if (!problem.empty())
    {
        wxMessageBox(problem, GetTitle(), wxOK | wxICON_WARNING, this);
        m_text->SetFocus();
        return;
    }
    Finish(wxID_OK);
}

