// "Select Language": switches the running program to another translation catalogue.
#include "settings/ui/VLanguageDlg.h"

#include "app/ArtIds.h"
#include "app/Catalogues.h"
#include "app/FrameServices.h"
#include "app/VConfig.h"
#include "app/ui/ConfigUi.h"
#include "settings/LanguageChoice.h"

#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

// Offers the catalogues found as display names and switches to the chosen one without a restart.
// The constructor fills the list in the order of m_catalogues, so an index into one is valid in
// the other; sorting the list box would break that. The OK button and a double click share OnOk.
VLanguageDlg::VLanguageDlg(wxWindow* parent)
    : TesselDialog(parent, _("Select Language"))
{
    AddTitle(_("Select Language"), _("Select your language."), TESSEL_ART_ICON_LANGUAGE);

    VConfig::Get().ListCatalogues(m_catalogues);
    wxArrayString names;
    for (const wxString& catalogue : m_catalogues)
        names.Add(CatalogueDisplayName(catalogue));
    m_list = new wxListBox(this, ID_LANGUAGES, wxDefaultPosition, FromDIP(wxSize(-1, 120)), names, wxLB_SINGLE);
    Content()->Add(m_list, 1, wxEXPAND | wxALL, Margin());
    AddButtons();
    FitContent();
    Centre(wxBOTH);

    // An empty list has no row to select.
    if (!names.empty())
        m_list->SetSelection(CatalogueIndexOf(m_catalogues, VConfig::Get().Read(cfg::LanguageFile)));
    m_list->SetFocus();

    Bind(wxEVT_BUTTON, &VLanguageDlg::OnOk, this, wxID_OK);
    m_list->Bind(wxEVT_LISTBOX_DCLICK, &VLanguageDlg::OnOk, this);
}

void VLanguageDlg::OnOk(wxCommandEvent&)
{
    const int selected = m_list->GetSelection();
    if (selected == wxNOT_FOUND)
        return;
    // The file name is worked out from the text shown, so CatalogueFileName has to undo
    // CatalogueDisplayName.
    const wxString languageFile = CatalogueFileName(m_list->GetString(selected));
    // The catalogue is loaded before ApplyLanguage, or the main window would be relabelled in the
    // old language.
    UseCatalogues(languageFile);
    VConfig::Get().Write(cfg::LanguageFile, languageFile);
    if (FrameServices* frame = GetFrameServices())
        frame->ApplyLanguage();
    ShowHelp("None");
    Finish(wxID_OK);
}
