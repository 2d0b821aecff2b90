// The base of every settings page.
#include "app/ui/myPropPage.h"

#include "app/ui/ConfigUi.h"

#include <wx/msgdlg.h>

// Gives settings pages what they share: a help page, a warning that makes Save fail, and a way to
// reach the sibling pages through their common parent, the notebook.
myPropPage::myPropPage(wxWindow* parent, const wxString& helpPage)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, parent->FromDIP(wxSize(240, 200)), wxTAB_TRAVERSAL, "proppage"),
      m_helpPage(helpPage)
{
}

void myPropPage::ShowHelp()
{
    ::ShowHelp(m_helpPage);
}

bool myPropPage::Check(bool failed, const wxString& message, const wxString& caption, wxWindow* control)
{
    if (!failed)
        return true;
    wxMessageBox(message, caption, wxOK | wxICON_WARNING, this);
    if (control)
        control->SetFocus();
    return false;
}

void myPropPage::TellOtherPages(const FlagKey& key, bool on)
{
    for (wxWindow* child : GetParent()->GetChildren())
    {
        // The parent's children are plain windows, so the cast picks out the pages, and the sender
        // is skipped.
        auto* page = dynamic_cast<myPropPage*>(child);
        if (page && page != this)
            page->FollowSetting(key, on);
    }
}
