// Opening dialogs on a large and on an empty log.
#include "bench/DialogOpening.h"

#include "browse/ui/VBrowserDlg.h"
#include "db/Database.h"
#include "db/ObservationDb.h"
#include "report/ui/wxReport.h"

#include <wx/filefn.h>

#include <memory>

namespace
{
// Constructs and shows the dialog; it is destroyed outside the time measured.
template <class Dialog>
Times Open()
{
    std::unique_ptr<Dialog> dialog;
    const Stopwatch watch;
    dialog = std::make_unique<Dialog>(nullptr);
    dialog->Show();
    const Times times = watch.Elapsed();
    dialog->Hide();
    return times;
}

template <class Dialog>
Comparison CompareOpening(const BenchContext& context, const std::string& name)
{
    Comparison comparison("Opening " + name + " (" + std::to_string(context.size.observations) + " obs.)",
                          Goal::TimeAtMost, 2);
    // The first dialog of the process loads the toolkit's theme and fonts: not measured.
    context.world.RestoreTemplate();
    Open<Dialog>();
    RunRounds(
        context, comparison,
        [&](int) {
            context.world.RestoreTemplate();
            GetDatabase();
            ObservationDb::Destroy();
            return Open<Dialog>();
        },
        [&](int) {
            CloseDatabase();
            wxRemoveFile(wxString::FromUTF8(context.world.DatabasePath()));
            GetDatabase();
            ObservationDb::Destroy();
            return Open<Dialog>();
        });
    CloseDatabase();
    return comparison;
}
}  // namespace

std::vector<Comparison> CompareDialogOpening(const BenchContext& context)
{
    return {CompareOpening<VBrowserDlg>(context, "the browser"),
            CompareOpening<wxReport>(context, "the report dialog")};
}
