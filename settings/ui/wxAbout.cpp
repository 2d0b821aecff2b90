// The About box: the logo on its side, title, version, notice and two contact links.
#include "settings/ui/wxAbout.h"

#include "app/HelpPages.h"
#include "app/ArtIds.h"
#include "settings/AboutText.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace
{
// Builds the About box in one pass: the turned logo on the left, and on the right a group box with
// the texts, the contact links and the Close button. All the work is in the constructor;
// afterwards only two handlers act, one ending the dialog and one turning a clicked link into a
// mail. The link's address is its contact text, and it reaches OnLink through the event.
const int ID_DIALOG = 100;
const int LogoHeight = 64;

// The entry with id 0 ends the table.
const ToolTipEntry ToolTips[] = {
    {wxID_CLOSE, wxTRANSLATE("Close this dialog.")},
    {0, nullptr},
};

// The wide logo scaled to 64 pixels high and turned a quarter to the left,
// so that it stands as a strip 64 pixels wide; empty without a logo.
wxBitmap StandingLogo()
{
    const wxBitmap logo = wxArtProvider::GetBitmap(TESSEL_ART_LOGO, wxART_OTHER);
    // The height is the divisor in the scaling below, so a bitmap without one is turned away here.
    if (!logo.IsOk() || logo.GetHeight() <= 0)
        return wxBitmap();
    wxImage image = logo.ConvertToImage();
    // Multiplying before dividing keeps the integer result exact to a pixel: a logo of 300 x 128
    // becomes 300 * 64 / 128 = 150 wide and 64 high, and stands 64 x 150 after the turn.
    image.Rescale(image.GetWidth() * LogoHeight / image.GetHeight(), LogoHeight, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image.Rotate90(false));
}
}  // namespace

wxAbout::wxAbout(wxWindow* parent)
    : TesselDialog(parent, _("About Tessel"), wxDEFAULT_DIALOG_STYLE, ID_DIALOG)
{
    // Set before any control is created, since children take over the font of their parent at
    // creation.
    SetFont(wxFont(wxFontInfo(11).Family(wxFONTFAMILY_SWISS).FaceName("Tahoma")));
    const int gap = FromDIP(4);
    SetHelpPage(help_page::About);  // F1: the About box has no Help button

    // No title strip: the logo stands beside the texts.
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxStaticBitmap(this, wxID_ANY, StandingLogo(), wxDefaultPosition, wxDefaultSize, 0, "staticBitmap"),
             0, wxLEFT | wxTOP | wxBOTTOM, Margin());

    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                     wxDefaultSize, 0, "groupBox"),
                                     wxVERTICAL);
    // The texts, links and button are children of the static box itself, not of the dialog, as
    // wxWidgets recommends for the contents of a wxStaticBoxSizer.
    wxWindow* boxWindow = box->GetStaticBox();
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* title = new wxStaticText(boxWindow, wxID_ANY, _("Tessel - Variable Star Observations"), wxDefaultPosition,
                                   wxDefaultSize, 0, "staticText");
    wxFont titleFont = title->GetFont().Bold();
    // Relative to the inherited font: 11 points give a title of 15.
    titleFont.SetPointSize(titleFont.GetPointSize() + 4);
    title->SetFont(titleFont);
    column->Add(title, 0, wxEXPAND | wxTOP, Margin());
    column->Add(new wxStaticText(boxWindow, wxID_ANY, AboutVersionLine(), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText"),
                0, wxEXPAND | wxTOP, gap);
    column->Add(new wxStaticText(boxWindow, wxID_ANY, AboutNotice(), wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText"),
                0, wxEXPAND | wxTOP, Margin());

    const wxArrayString contacts = AboutContacts();
    const int linkIds[] = {ID_CONTACT_FIRST, ID_CONTACT_SECOND};
    // Bounded by the ids as well as by the contacts: a third contact would have no id and is left
    // out, and an empty list gives no links.
    for (size_t i = 0; i < contacts.size() && i < 2; ++i)
    {
        auto* link = new wxHyperlinkCtrl(boxWindow, linkIds[i], contacts[i], contacts[i], wxDefaultPosition,
                                         wxDefaultSize, wxHL_DEFAULT_STYLE, "hyperlink");
        // The first link stands a full margin below the notice, the second close under the first.
        column->Add(link, 0, wxEXPAND | (i == 0 ? wxTOP : wxTOP | wxBOTTOM), i == 0 ? Margin() : gap);
    }

    auto* close = new wxButton(boxWindow, wxID_CLOSE, _("Close"), wxDefaultPosition, wxDefaultSize, 0,
                               wxDefaultValidator, "button");
    column->Add(close, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP | wxBOTTOM, FromDIP(16));

    box->Add(column, 1, wxEXPAND | wxALL, gap);
    row->Add(box, 1, wxEXPAND | wxALL, Margin());

    Content()->Add(row, 1, wxEXPAND);
    FitContent();
    close->SetDefault();
    SetToolTips(ToolTips);
    Centre(wxBOTH);

    // Hyperlink events travel up to the parent windows, so one binding on the dialog serves both
    // links.
    Bind(wxEVT_HYPERLINK, &wxAbout::OnLink, this);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Finish(wxID_OK); }, wxID_CLOSE);
    // Escape acts as a click on Close and so ends the dialog through the handler above, with
    // wxID_OK.
    SetEscapeId(wxID_CLOSE);
}

void wxAbout::OnLink(wxHyperlinkEvent& event)
{
    // Not skipped: the toolkit would open the address in the web browser.
    const MailResult sent = SendMail(AboutMail(event.GetURL()));
    // Success needs no message; a fault is shown over the dialog, which stays open for another
    // try.
    if (!sent.Sent())
        wxMessageBox(MailFaultText(sent), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
}
