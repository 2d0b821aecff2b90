// The frame every dialog of the program is built in: the title strip, one
// content sizer, the button row with the help page, tooltips and the one way
// a dialog ends.
#pragma once

#include "app/ui/ConfigUi.h"

#include <wx/artprov.h>
#include <wx/dialog.h>

class VDialogTitlePanel;
class wxBoxSizer;
class wxButton;
class wxStdDialogButtonSizer;

class TesselDialog : public wxDialog
{
public:
    // The border around the parts of the content and between them, in
    // device-independent pixels.
    static constexpr int MarginDip = 8;

    TesselDialog(wxWindow* parent, const wxString& title, long style = wxDEFAULT_DIALOG_STYLE, wxWindowID id = wxID_ANY,
                 const wxString& name = wxASCII_STR(wxDialogNameStr));

    // Ends the dialog with `code` as its return code, as the toolkit's own OK
    // and Cancel handlers end it: a modal dialog leaves its loop, a modeless
    // one is hidden.
    void Finish(int code);

    // The page the Help button and F1 open; empty when the dialog has none.
    const wxString& GetHelpPage() const { return m_helpPage; }

protected:
    // MarginDip on this window's screen.
    int Margin() const { return FromDIP(MarginDip); }

    // The vertical sizer of the whole dialog, from the title strip at the top
    // to the button row at the bottom.
    wxBoxSizer* Content() const { return m_content; }

    // Puts the white title strip at the top of the content (texts translated;
    // the icon is the art provider's picture for artId).
    VDialogTitlePanel* AddTitle(const wxString& title, const wxString& description, const wxArtID& artId);
    // Sets the window's title and the strip's, which repeats it; the strip
    // keeps the description and icon of AddTitle.
    void Retitle(const wxString& title);

    // The Help button and F1 open `page`; set before the button row is made.
    void SetHelpPage(const wxString& page) { m_helpPage = page; }
    // A dialog whose help depends on what it shows answers both itself.
    virtual bool HasHelp() const { return !m_helpPage.empty(); }
    virtual void OpenHelp();

    // "OK" (the default button), "Cancel" and, when the dialog has help, the
    // help button (labelled "&Help" unless another label is given),
    // laid out the platform's way.
    wxStdDialogButtonSizer* MakeButtons(const wxString& helpLabel = wxString());
    // Puts MakeButtons() at the bottom of the content, `border` pixels (the
    // margin when none is given) from the sides and the bottom edge.
    wxStdDialogButtonSizer* AddButtons(int border = -1, const wxString& helpLabel = wxString());
    // The help button alone, for a dialog that lays out its own buttons.
    wxButton* MakeHelpButton(const wxString& label = wxString());

    // Sets the tooltips of the table on the dialog's controls.
    void SetToolTips(const ToolTipEntry* table) { ::SetToolTips(this, table); }

    // Sizes the dialog to its content: as small as the content allows.
    void FitContent();

private:
    wxBoxSizer* m_content;
    wxString m_helpPage;
    VDialogTitlePanel* m_titleStrip = nullptr;
    wxString m_titleDescription;
    wxArtID m_titleArt;
};
