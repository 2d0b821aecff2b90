// The white title strip at the top of most dialogs: an icon, a bold title and a one-line description.
#pragma once

#include <wx/artprov.h>
#include <wx/panel.h>

class VDialogTitlePanel : public wxPanel
{
public:
    // Texts come translated; the icon is the art provider's picture for artId (client wxART_OTHER).
    // The dialog puts the strip at the top of its own sizer.
    VDialogTitlePanel(wxWindow* parent, const wxString& title, const wxString& description, const wxArtID& artId);

    // A picture and texts only: Tab passes it by.
    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }
};
