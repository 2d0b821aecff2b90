// The progress reporter of long operations, shown in a progress dialog.
#pragma once

#include "app/BasePercentageReporter.h"
#include "app/ui/ProgressDialog.h"

// A progress reporter on a progress dialog, without Cancel unless asked for:
// every change it shows lets the toolkit process pending events, so the
// window stays drawn (and Cancel can be pressed) while the work keeps the GUI
// thread busy.
class ProgressDialogPercentageReporter : public BasePercentageReporter, public ProgressDialog
{
public:
    ProgressDialogPercentageReporter(wxWindow* parent, const wxString& title, const wxString& description,
                                     const wxString& artId, bool withCancel = false);

    void SetMessage(const wxString& text) override;
    // 0 starts again from an empty gauge; a larger value than the highest so
    // far moves the gauge; a smaller one is ignored.
    void SetPercentage(int percentage) override;
    // Cancel was pressed (only when the dialog has the button).
    bool WasCancelled() const;

private:
    void LetEventsRun();
};
