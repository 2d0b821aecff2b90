// The progress dialog and its reporter, shown without a modal loop as long operations show them.
#include "app/ArtIds.h"
#include "app/ui/ProgressDialogPercentageReporter.h"
#include "app/ui/VDialogTitlePanel.h"
#include "support/UiTestSupport.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace
{
// Drives ProgressDialog and ProgressDialogPercentageReporter without ShowModal: a test creates one
// on the heap, shows it, feeds it messages, values or a Cancel click, and reads the controls back.
// Message and Gauge find those controls by the window ids 101 and 103 and give null when the
// control is missing or of another type. The plain dialog sets its gauge to any value in turn,
// while the reporter lets a percentage only rise until a 0 starts over. The tests call Destroy
// themselves, as the dialogs have no parent to do it.
wxStaticText* Message(wxWindow* dialog)
{
    return dynamic_cast<wxStaticText*>(dialog->FindWindow(101));
}

wxGauge* Gauge(wxWindow* dialog)
{
    return dynamic_cast<wxGauge*>(dialog->FindWindow(103));
}

}  // namespace

using ProgressDialogTest = TesselTest;

TEST_F(ProgressDialogTest, ShowsTheMessageAndTheGauge)
{
    auto* dialog = new ProgressDialog(nullptr, "Import", "Reading files", TESSEL_ART_ICON_UPDATE, "",
                                      ProgressDialog::NoCancel);
    dialog->Show();
    wxYield();
    EXPECT_EQ(dialog->GetId(), 100);
    EXPECT_EQ(dialog->GetName(), "dialog");
    EXPECT_EQ(dialog->GetTitle(), "Import");
    EXPECT_EQ(dialog->FindWindow(wxID_CANCEL), nullptr);
    // The title strip must be the first item in the sizer. The size_t picks the overload by index,
    // because a bare 0 could also be taken for a null window or sizer.
    EXPECT_NE(dynamic_cast<VDialogTitlePanel*>(dialog->GetSizer()->GetItem(size_t(0))->GetWindow()), nullptr);
    ASSERT_NE(Message(dialog), nullptr);
    ASSERT_NE(Gauge(dialog), nullptr);
    // The "Reading files" given to the constructor does not appear in the message line, which
    // stays empty until SetMessage.
    EXPECT_TRUE(Message(dialog)->GetLabel().empty());
    EXPECT_EQ(Gauge(dialog)->GetRange(), 100);

    dialog->SetMessage("Importing obs.txt");
    dialog->SetProgress(40);
    EXPECT_EQ(Message(dialog)->GetLabel(), "Importing obs.txt");
    EXPECT_EQ(Gauge(dialog)->GetValue(), 40);
    dialog->SetProgress(10);  // the dialog itself passes every value on
    EXPECT_EQ(Gauge(dialog)->GetValue(), 10);
    dialog->Destroy();
    wxYield();
}

TEST_F(ProgressDialogTest, CancelHidesADialogShownWithoutModalLoop)
{
    auto* dialog = new ProgressDialog(nullptr, "Work", "", TESSEL_ART_ICON_UPDATE);
    dialog->Show();
    wxYield();
    auto* cancel = dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL));
    ASSERT_NE(cancel, nullptr);
    EXPECT_EQ(cancel->GetLabel(), "Cancel");
    EXPECT_EQ(dialog->GetDefaultItem(), cancel);
    Click(*dialog, wxID_CANCEL);
    Settle(1);
    EXPECT_FALSE(dialog->IsShown());
    // No ShowModal call is there to return a result, so the code has to be read from the dialog
    // after it hides.
    EXPECT_EQ(dialog->GetReturnCode(), ProgressDialog::CancelCode);
    dialog->Destroy();

    // The last argument asks for a Cancel button. Left out, there is none, as the next test
    // checks.
    auto* reporter = new ProgressDialogPercentageReporter(nullptr, "Import", "", TESSEL_ART_ICON_UPDATE, true);
    reporter->Show();
    EXPECT_FALSE(reporter->WasCancelled());
    Click(*reporter, wxID_CANCEL);
    // Asked straight after the click, with no event handling in between, so the flag must be set
    // by the click itself.
    EXPECT_TRUE(reporter->WasCancelled()) << "the work running meanwhile sees it";
    reporter->Destroy();

    dialog = new ProgressDialog(nullptr, "Work", "", TESSEL_ART_ICON_UPDATE, "Stop");
    EXPECT_EQ(dialog->FindWindow(wxID_CANCEL)->GetLabel(), "Stop");
    dialog->Destroy();
    wxYield();
}

TEST_F(ProgressDialogTest, ReporterShowsTheMessageAndOnlyRisingPercentages)
{
    auto* reporter = new ProgressDialogPercentageReporter(nullptr, "Upgrade", "Upgrade Tessel database from version 2.1.",
                                                          TESSEL_ART_ICON_UPDATE);
    reporter->Show();
    wxYield();
    EXPECT_EQ(reporter->FindWindow(wxID_CANCEL), nullptr);

    // The calls go through the base class, as from work that knows only that type, and must still
    // reach the dialog's controls.
    BasePercentageReporter& progress = *reporter;
    progress.SetMessage("Updating variable stars");
    EXPECT_EQ(progress.GetMessage(), "Updating variable stars");
    EXPECT_EQ(Message(reporter)->GetLabel(), "Updating variable stars");

    // The rows run in order on one reporter, so each builds on the state before it. After 30, a 20
    // changes nothing; 0 resets, so 10 counts as a rise again; -5 is ignored. 120 is stored as
    // given while the gauge, whose range ends at 100, shows 100.
    const struct
    {
        int reported;
        int stored;
        int gauge;
    } steps[] = {
        {30, 30, 30}, {20, 30, 30},  // smaller: ignored
        {30, 30, 30}, {55, 55, 55},  //
        {0, 0, 0},                   // a new phase starts from an empty gauge
        {10, 10, 10}, {-5, 10, 10},  //
        {120, 120, 100},             // the gauge stops at its end
    };
    for (const auto& step : steps)
    {
        progress.SetPercentage(step.reported);
        EXPECT_EQ(progress.GetPercentage(), step.stored) << step.reported;
        EXPECT_EQ(Gauge(reporter)->GetValue(), step.gauge) << step.reported;
    }
    reporter->Destroy();
    wxYield();
}
