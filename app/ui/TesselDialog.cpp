// The frame every dialog is built in.
#include "app/ui/TesselDialog.h"

#include "app/ui/VDialogTitlePanel.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>

// Gives derived dialogs one vertical sizer, which they fill from top to bottom in the order of
// their calls. The title strip is therefore added first, and FitContent comes last, when the sizer
// holds everything. The help page must be set before MakeButtons, which asks HasHelp whether to
// add a Help button. That button and F1 both lead to OpenHelp.
TesselDialog::TesselDialog(wxWindow* parent, const wxString& title, long style, wxWindowID id, const wxString& name)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, style, name), m_content(new wxBoxSizer(wxVERTICAL))
{
    SetSizer(m_content);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OpenHelp(); }, wxID_HELP);
    // F1 as in the main window, from whichever control has the focus.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE && HasHelp())
            OpenHelp();
        else
            event.Skip();
    });
}

void TesselDialog::Finish(int code)
{
    // A modeless dialog has no loop to hand the code to, so its owner reads it later with
    // GetReturnCode.
    SetReturnCode(code);
    if (IsModal())
        EndModal(code);
    else
        Hide();
}

VDialogTitlePanel* TesselDialog::AddTitle(const wxString& title, const wxString& description, const wxArtID& artId)
{
    m_titleStrip = new VDialogTitlePanel(this, title, description, artId);
    // Kept for Retitle, which has to build a whole new strip.
    m_titleDescription = description;
    m_titleArt = artId;
    m_content->Add(m_titleStrip, 0, wxEXPAND);
    return m_titleStrip;
}

void TesselDialog::Retitle(const wxString& title)
{
    SetTitle(title);
    if (!m_titleStrip)
        return;
    // The strip lays out its texts once, when it is made.
    auto* strip = new VDialogTitlePanel(this, title, m_titleDescription, m_titleArt);
    // Replace keeps the strip's place at the top and takes the old one out of the sizer before it
    // is destroyed.
    m_content->Replace(m_titleStrip, strip);
    m_titleStrip->Destroy();
    m_titleStrip = strip;
    Layout();
}

void TesselDialog::OpenHelp()
{
    ShowHelp(m_helpPage);
}

wxStdDialogButtonSizer* TesselDialog::MakeButtons(const wxString& helpLabel)
{
    auto* buttons = new wxStdDialogButtonSizer;
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetDefault();
    buttons->AddButton(ok);
    buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
    if (HasHelp())
        buttons->AddButton(MakeHelpButton(helpLabel));
    // Realize puts the buttons in the platform's order, so it follows the last AddButton.
    buttons->Realize();
    return buttons;
}

wxStdDialogButtonSizer* TesselDialog::AddButtons(int border, const wxString& helpLabel)
{
    wxStdDialogButtonSizer* buttons = MakeButtons(helpLabel);
    m_content->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, border < 0 ? Margin() : border);
    return buttons;
}

wxButton* TesselDialog::MakeHelpButton(const wxString& label)
{
    return new wxButton(this, wxID_HELP, label.empty() ? _("&Help") : label);
}

void TesselDialog::FitContent()
{
    m_content->SetSizeHints(this);
}
