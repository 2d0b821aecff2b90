// The progress dialog: title strip, message, gauge and an optional Cancel button.
#include "app/ui/ProgressDialog.h"

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
enum
{
    ID_DIALOG = 100,
    ID_MESSAGE = 101,
    ID_GAUGE = 103
};

// Wide enough for the messages of the list updates and the import.
const int MessageWidth = 400;
}  // namespace

ProgressDialog::ProgressDialog(wxWindow* parent, const wxString& title, const wxString& description,
                               const wxString& artId, const wxString& cancelLabel, long flags)
    : TesselDialog(parent, title, wxDEFAULT_DIALOG_STYLE, ID_DIALOG, "dialog")
{
    AddTitle(title, description, artId);
    wxBoxSizer* sizer = Content();

    // A fixed width keeps the window from jumping as messages come and go.
    m_message = new wxStaticText(this, ID_MESSAGE, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(MessageWidth, -1)),
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END, "staticText");
    sizer->Add(m_message, 0, wxEXPAND | wxALL, Margin());

    m_gauge = new wxGauge(this, ID_GAUGE, 100, wxDefaultPosition, wxDefaultSize, wxGA_HORIZONTAL | wxGA_SMOOTH,
                          wxDefaultValidator, "gauge");
    sizer->Add(m_gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, Margin());

    if (!(flags & NoCancel))
    {
        auto* cancel = new wxButton(this, wxID_CANCEL, cancelLabel.empty() ? _("Cancel") : cancelLabel,
                                    wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator, "button");
        sizer->Add(cancel, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, Margin());
        cancel->SetDefault();
        // The code stays readable also when the dialog was only shown, so that
        // the work running meanwhile can see that it was cancelled.
        cancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(CancelCode); });
    }

    FitContent();
    Centre(wxBOTH);

    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent&) {
        TransferDataToWindow();
        UpdateWindowUI(wxUPDATE_UI_RECURSE);
        Refresh();
    });
}

void ProgressDialog::SetMessage(const wxString& text)
{
    m_message->SetLabel(text);
    m_message->Refresh();
}

void ProgressDialog::Pulse()
{
    m_gauge->Pulse();
}

void ProgressDialog::SetProgress(int percentage)
{
    m_gauge->SetValue(percentage);
    m_gauge->Refresh();
}
