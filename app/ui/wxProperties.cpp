// The settings notebook dialog.
#include "app/ui/wxProperties.h"

#include "app/ArtIds.h"
#include "app/ui/myPropPage.h"

#include <wx/notebook.h>
#include <wx/sizer.h>

// Takes a set of settings pages from loading to OK or Cancel. Pages need the notebook as their
// parent, so they are made after this constructor and handed to AddPages. From then on an index
// into m_pages is also a tab index, which OnOk and OpenHelp rely on.
wxProperties::wxProperties(const wxString& title, wxWindow* parent)
    : TesselDialog(parent, title, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    AddTitle(title, _("You can modify settings here."), TESSEL_ART_ICON_SETTINGS);
    m_notebook = new wxNotebook(this, wxID_ANY);
    Content()->Add(m_notebook, 1, wxEXPAND | wxALL, Margin());
    AddButtons();

    Bind(wxEVT_BUTTON, &wxProperties::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &wxProperties::OnCancel, this, wxID_CANCEL);
}

void wxProperties::AddPages(const std::vector<myPropPage*>& pages, int first)
{
    // This replaces the list while the notebook keeps its tabs, so a second call would break the
    // match between the two.
    m_pages = pages;
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        m_pages[i]->Load();
        m_notebook->AddPage(m_pages[i], m_pages[i]->GetTitle(), static_cast<int>(i) == first);
    }
    FitContent();
    CentreOnParent();
}

void wxProperties::OnOk(wxCommandEvent&)
{
    // Pages before a failing one keep what they stored.
    for (size_t i = 0; i < m_pages.size(); ++i)
    {
        if (!m_pages[i]->Save())
        {
            // Bring the refusing page to the front; later pages are not saved.
            m_notebook->SetSelection(i);
            return;
        }
    }
    Finish(wxID_OK);
}

void wxProperties::OnCancel(wxCommandEvent&)
{
    for (myPropPage* page : m_pages)
        page->OnCancel();
    Finish(wxID_CANCEL);
}

bool wxProperties::HasHelp() const
{
    return true;
}

void wxProperties::OpenHelp()
{
    const int selected = m_notebook->GetSelection();
    if (selected != wxNOT_FOUND)
        m_pages[selected]->ShowHelp();
}
