// A small dialog asking for one line of text within length limits.
#pragma once

#include "app/ui/TesselDialog.h"

#include <functional>

class wxTextCtrl;

class wxGeneralEntry : public TesselDialog
{
public:
    enum
    {
        ID_TEXT = 102
    };

    // `prompt` is shown in the title strip; `hint` is the text box's tooltip
    // and its placeholder. All texts come translated.
    wxGeneralEntry(wxWindow* parent, const wxString& title, const wxString& prompt, const wxString& hint);

    using wxDialog::ShowModal;
    // Shows the dialog with `text` in the box. OK ends it only for a text
    // whose length is within the limits (TextLimits: a minimum of -1 means
    // none) and that passes the check; GetValue then holds the text.
    int ShowModal(const wxString& text, int minimum, int maximum);

    wxString GetValue() const;

    // A further test of the text on OK: the problem to show, or empty.
    void SetCheck(std::function<wxString(const wxString&)> check) { m_check = std::move(check); }

private:
    void OnOk(wxCommandEvent& event);

    wxTextCtrl* m_text;
    int m_minimum = -1;
    int m_maximum = -1;
    std::function<wxString(const wxString&)> m_check;
};
