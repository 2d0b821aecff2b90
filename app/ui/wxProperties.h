// The settings notebook: a title strip, the pages as tabs, OK, Cancel and Help.
#pragma once

#include "app/ui/TesselDialog.h"

#include <vector>

class myPropPage;
class wxNotebook;

class wxProperties : public TesselDialog
{
public:
    // Pages are made with GetNotebook() as their parent, then given to AddPages:
    //   wxProperties dialog(_("Program properties"), frame);
    //   dialog.AddPages({new wxDirectories(dialog.GetNotebook()), ...});
    //   dialog.ShowModal();
    wxProperties(const wxString& title, wxWindow* parent);

    // Loads the pages, shows them as tabs and brings page `first` to the front.
    void AddPages(const std::vector<myPropPage*>& pages, int first = 0);

    wxNotebook* GetNotebook() const { return m_notebook; }
    const std::vector<myPropPage*>& GetPages() const { return m_pages; }

protected:
    // The help of the page in front.
    bool HasHelp() const override;
    void OpenHelp() override;

private:
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    wxNotebook* m_notebook;
    std::vector<myPropPage*> m_pages;
};
