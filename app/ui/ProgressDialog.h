// The small window that shows the progress of a long operation run on the GUI thread.
#pragma once

#include "app/ui/TesselDialog.h"

class wxGauge;
class wxStaticText;

// Shown with Show(), without a modal loop, while the work runs; destroyed
// by the caller when the work is done.
class ProgressDialog : public TesselDialog
{
public:
    // Flags: leave the Cancel button out.
    static const long NoCancel = 4;
    // What Cancel ends the dialog with.
    static constexpr int CancelCode = 16;

    // The title panel shows `title`, `description` and the picture `artId`.
    // An empty `cancelLabel` gives "Cancel". Cancel ends the dialog with 16.
    ProgressDialog(wxWindow* parent, const wxString& title, const wxString& description, const wxString& artId,
                   const wxString& cancelLabel = wxEmptyString, long flags = 0);

    void SetMessage(const wxString& text);
    // The percentage goes to the gauge as given (0 to 100).
    void SetProgress(int percentage);
    // Moves the gauge to show that work of unknown length goes on.
    void Pulse();

private:
    wxStaticText* m_message = nullptr;
    wxGauge* m_gauge = nullptr;
};
