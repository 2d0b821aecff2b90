// The progress reporter on the progress dialog.
#include "app/ui/ProgressDialogPercentageReporter.h"

#include <wx/app.h>
#include <wx/utils.h>

#include <algorithm>

ProgressDialogPercentageReporter::ProgressDialogPercentageReporter(wxWindow* parent, const wxString& title,
                                                                   const wxString& description,
                                                                   const wxString& artId, bool withCancel)
    : ProgressDialog(parent, title, description, artId, wxEmptyString, withCancel ? 0 : NoCancel)
{
}

void ProgressDialogPercentageReporter::SetMessage(const wxString& text)
{
    BasePercentageReporter::SetMessage(text);
    ProgressDialog::SetMessage(text);
    LetEventsRun();
}

void ProgressDialogPercentageReporter::SetPercentage(int percentage)
{
    if (percentage != 0 && percentage <= GetPercentage())
        return;
    BasePercentageReporter::SetPercentage(percentage);
    SetProgress(std::min(percentage, 100));
    LetEventsRun();
}

bool ProgressDialogPercentageReporter::WasCancelled() const
{
    return GetReturnCode() == CancelCode;
}

void ProgressDialogPercentageReporter::LetEventsRun()
{
    // The other windows stay disabled meanwhile, so that no command can
    // start a second long operation in the middle of this one.
    wxSafeYield(this, true);
}
