// The settings notebook dialog.
#include "app/ui/wxProperties.h"

#include "app/ArtIds.h"
#include "app/ui/DialogButtons.h"
#include "app/ui/VDialogTitlePanel.h"
#include "app/ui/myPropPage.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

wxProperties::wxProperties(const wxString& title, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    top->Add(new VDialogTitlePanel(this, title, _("You can modify settings here."), TESSEL_ART_ICON_SETTINGS), 0,
             wxEXPAND);

    m_notebook = new wxNotebook(this, wxID_ANY);
    top->Add(m_notebook, 1, wxEXPAND | wxALL, 8);

    auto* buttons = CreateOkCancelHelpButtons(this);
    top->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);

    SetSizer(top);

    Bind(wxEVT_BUTTON, &wxProperties::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wxProperties::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &wxProperties::OnHelp, this, wxID_HELP);
}

void wxProperties::AddPages(const std::vector<myPropPage*>& pages, int first)
{
    m_pages = pages;
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        m_pages[i]->Load();
        m_notebook->AddPage(m_pages[i], m_pages[i]->GetTitle(), static_cast<int>(i) == first);
    }
    GetSizer()->SetSizeHints(this);
    CentreOnParent();
}

void wxProperties::OnOk(wxCommandEvent&)
{
    // Pages before a failing one keep what they stored.
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        if (!m_pages[i]->Save())
        {
            m_notebook->SetSelection(i);
            return;
        }
    }
    FinishDialog(this, wxID_OK);
}

void wxProperties::OnCancel(wxCommandEvent&)
{
    for (myPropPage* page : m_pages)
        page->OnCancel();
    FinishDialog(this, wxID_CANCEL);
}

void wxProperties::OnHelp(wxCommandEvent&)
{
    const int selected = m_notebook->GetSelection();
    if (selected != wxNOT_FOUND)
        m_pages[selected]->ShowHelp();
}
