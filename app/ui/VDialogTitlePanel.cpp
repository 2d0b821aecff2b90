// The white title strip at the top of most dialogs.
#include "app/ui/VDialogTitlePanel.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

// Lays out a picture on the left and, beside it, a bold title above its description, all on white.
// Everything is made in the constructor and no control is kept in a member, so other texts need a
// new panel.
VDialogTitlePanel::VDialogTitlePanel(wxWindow* parent, const wxString& title, const wxString& description,
                                     const wxArtID& artId)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_SIMPLE | wxTAB_TRAVERSAL, "panel")
{
    SetBackgroundColour(*wxWHITE);

    auto* icon = new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(artId, wxART_OTHER), wxDefaultPosition,
                                    wxDefaultSize, 0, "staticBitmap");
    icon->SetBackgroundColour(*wxWHITE);

    auto* titleText = new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    titleText->SetBackgroundColour(*wxWHITE);
    // The default family leaves the toolkit a substitute where the named face is not installed.
    titleText->SetFont(wxFont(10, wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false, "Verdana"));

    auto* descriptionText =
        new wxStaticText(this, wxID_ANY, description, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    descriptionText->SetBackgroundColour(*wxWHITE);

    auto* texts = new wxBoxSizer(wxVERTICAL);
    const int gap = FromDIP(8);
    // Only the title has a gap above it, so the two texts stand 8 apart and not 16.
    texts->Add(titleText, 0, wxEXPAND | wxTOP | wxBOTTOM, gap);
    texts->Add(descriptionText, 0, wxEXPAND | wxBOTTOM, gap);

    auto* strip = new wxBoxSizer(wxHORIZONTAL);
    strip->Add(icon, 0, wxALL, FromDIP(16));
    // Proportion 0 leaves the texts at their own width, while wxEXPAND gives them the strip's full
    // height.
    strip->Add(texts, 0, wxEXPAND | wxRIGHT, gap);
    // At least 64 pixels high with the border, taller for a description of several lines.
    strip->SetMinSize(FromDIP(wxSize(-1, 62)));
    SetSizer(strip);
}
