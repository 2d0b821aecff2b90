// The base of every settings page shown in a wxProperties notebook.
#pragma once

#include "app/ConfigKeys.h"
#include "app/ui/TesselDialog.h"

#include <wx/panel.h>

class myPropPage : public wxPanel
{
public:
    // `parent` is the notebook of the wxProperties that will show the page.
    explicit myPropPage(wxWindow* parent, const wxString& helpPage = "index.html");

    // Fill the controls from the configuration.
    virtual void Load() {}
    // Store the controls; false keeps the notebook open on this page.
    virtual bool Save() { return true; }
    // The notebook was cancelled.
    virtual void OnCancel() {}
    // Opens this page's help page.
    virtual void ShowHelp();
    // The caption of the page's tab.
    virtual wxString GetTitle() const { return wxEmptyString; }
    // Another page of the same notebook changed the on-off setting `key` on
    // screen, before anything is saved; a page whose controls depend on it
    // follows at once. Pages know each other only through this.
    virtual void FollowSetting(const FlagKey& /*key*/, bool /*on*/) {}

    const wxString& GetHelpPage() const { return m_helpPage; }

protected:
    // The dialogs' margin, on this page's screen.
    int Margin() const { return FromDIP(TesselDialog::MarginDip); }

    // For Save: when `failed` holds, warns with the message, puts the focus on
    // the control and returns false; otherwise returns true.
    bool Check(bool failed, const wxString& message, const wxString& caption, wxWindow* control);
    // Calls FollowSetting of every other page of the notebook.
    void TellOtherPages(const FlagKey& key, bool on);

private:
    wxString m_helpPage;
};
