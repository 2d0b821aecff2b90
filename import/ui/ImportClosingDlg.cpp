// The end of an import.
#include "import/ui/ImportClosingDlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/display.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace
{
// The list is at most this many lines tall, and never more than half the screen.
const int ListLines = 20;
}  // namespace

// Shows the summary, the list when there is one, and the buttons. The save button is there even
// without a list.
ImportClosingDlg::ImportClosingDlg(wxWindow* parent, const wxString& title, const ImportClosing& closing)
    : TesselDialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER), m_closing(closing)
{
    wxBoxSizer* top = Content();
    auto* summary = new wxStaticText(this, ID_SUMMARY, closing.summary);
    // Wrapped before FitContent measures the dialog, or a long summary would set its width.
    summary->Wrap(FromDIP(480));
    top->Add(summary, 0, wxALL, Margin());
    if (!closing.details.empty())
    {
        const int screen = wxDisplay(wxDisplay::GetFromWindow(parent ? parent : this)).GetClientArea().GetHeight();
        // With characters 16 pixels high and a margin of 10, the list wants 20 * 16 + 10 = 330
        // pixels; on a screen area 600 high it gets 300.
        const int height = std::min(ListLines * GetCharHeight() + Margin(), screen / 2);
        auto* details = new wxTextCtrl(this, ID_DETAILS, closing.details, wxDefaultPosition,
                                       wxSize(FromDIP(480), height), wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP);
        // Proportion 1 gives the list the extra height when the dialog is enlarged.
        top->Add(details, 1, wxEXPAND | wxLEFT | wxRIGHT, Margin());
    }
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ID_SAVE, _("&Save list...")), 0, wxRIGHT, Margin());
    buttons->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK);
    ok->SetDefault();
    buttons->Add(ok);
    top->Add(buttons, 0, wxEXPAND | wxALL, Margin());
    FitContent();
    CentreOnParent();
    // Enter closes the dialog at once, as the focus starts on OK.
    ok->SetFocus();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnSave(); }, ID_SAVE);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, wxID_OK);
}

// Cancelling the chooser writes nothing, and the dialog stays open after a save, so the list can
// be saved again elsewhere.
void ImportClosingDlg::OnSave()
{
    wxFileDialog chooser(this, _("Save the import's list"), wxEmptyString, "import.txt",
                         _("Text files (*.txt)|*.txt|Any files (*.*)|*.*"), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (chooser.ShowModal() == wxID_OK)
        SaveTo(chooser.GetPath());
}

// Kept apart from the chooser, so it works with a path from any caller. A failed write is reported
// and leaves the dialog open for another try.
void ImportClosingDlg::SaveTo(const wxString& path)
{
    if (!SaveImportClosing(m_closing, path))
        wxMessageBox(wxString::Format(_("The list could not be written into '%s'."), path), GetTitle(),
                     wxOK | wxICON_EXCLAMATION, this);
}
