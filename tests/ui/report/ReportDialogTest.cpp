// "Make Report", its options page, the problems of the check, the statistics
// and the mail, driven as the user does; with TESSEL_SCREENSHOT_DIR set, the
// dialog of each type and the statistics are saved as pictures.
#include "report/ui/wxReport.h"

#include "app/ArtIds.h"
#include "app/VConfig.h"
#include "app/ui/wxProperties.h"
#include "browse/BrowseSettings.h"
#include "browse/ui/VBrowserDlg.h"
#include "browse/ui/wxObsFilter.h"
#include "browse/ui/wxPlist.h"
#include "catalog/ui/VStarListDlg.h"
#include "db/DateCategory.h"
#include "db/ObservationDb.h"
#include "report/ReportMail.h"
#include "report/ui/ReportProblemsDlg.h"
#include "report/ui/wxReportProp.h"
#include "shell/CommandLine.h"
#include "shell/CommandLineRun.h"
#include "support/DataArchiveFixture.h"
#include "support/NewStar.h"
#include "support/ReportMonth.h"
#include "support/UiTestSupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

namespace
{
// A dialog whose ShowModal a test intercepted (or that was never shown), as
// it is on screen, when TESSEL_SCREENSHOT_DIR is set.
void Snap(wxWindow* window, const wxString& name)
{
    // A dialog whose ShowModal was intercepted is not on screen. It is shown, repainted and left
    // to settle first, so that the picture holds finished controls.
    window->Show();
    window->Update();
    Settle();
    Screenshot(*window, name);
}

// The cast is unchecked, so the id has to be that of a choice control below the given window.
wxChoice* Choice(wxWindow* dialog, int id)
{
    return static_cast<wxChoice*>(dialog->FindWindow(id));
}

std::vector<wxString> Items(wxChoice* choice)
{
    std::vector<wxString> items;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        items.push_back(choice->GetString(i));
    return items;
}

// Selects an entry as the user does.
void Select(wxWindow* dialog, int id, int selection)
{
    wxChoice* choice = Choice(dialog, id);
    // SetSelection changes the control silently; the event that follows is what makes the dialog
    // react. It is handled before Select returns, so a dialog that the handler opens appears
    // inside this call, and wxTEST_DIALOG has to wrap it.
    choice->SetSelection(selection);
    wxCommandEvent event(wxEVT_CHOICE, id);
    event.SetEventObject(choice);
    event.SetInt(selection);
    choice->ProcessWindowEvent(event);
}

// Reads one column from top to bottom. In the statistics list column 0 holds the labels and column
// 1 the values, so an index into the result is a row number.
std::vector<wxString> Rows(wxListCtrl* list, int column)
{
    std::vector<wxString> rows;
    for (long i = 0; i < list->GetItemCount(); ++i)
        rows.push_back(list->GetItemText(i, column));
    return rows;
}

// The second and third fields are the Julian Dates of the interval. 2456658.5 is 0h UT on 1
// January 2014, and 31 days later 2456689.5 is 0h UT on 1 February.
const char* const JanuaryFilter = "1|2456658.500050|2456689.500050|1|0|";

// What the browser hands over for a selection of this filter string.
ReportOpening Opening(const char* filter)
{
    // The result is dereferenced unchecked, so the filter string must be one that yields an
    // opening.
    return *ReportOpeningOfFilter(filter);
}

// Each test starts with the observations of January 2014 in the store and builds its own wxReport,
// either bare or with a ReportOpening made from a browser filter. Choices are changed through
// Select, and clicking OK leads through the intercepted dialogs: problems if the check finds any,
// then statistics, then possibly a question or a mail message. The written files are looked for in
// folder.
class ReportDialogTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the observations and the report path below go through the
        // stores and the configuration.
        MainFrameTest::SetUp();
        in = reportmonth::StoreJanuary2014();
        // Ends in a path separator, so the tests append bare file names to it.
        folder = VConfig::Get().GetPath(PATH_REPORT, wxEmptyString);
    }

    // Members are constructed before SetUp runs, so the time zone is already in force when the
    // observations are stored. Dates picked in the dialogs depend on it.
    ScopedTimeZone zone{"Europe/Budapest"};
    // The small archive's elements: the check warns of magnitudes outside a star's range.
    DataArchiveFixture archive{env.Path("archive")};
    reportmonth::Instruments in;
    wxString folder;
};
}  // namespace

TEST_F(ReportDialogTest, OpensOnLastMonthOfAnAavsoReport)
{
    wxReport dialog(m_frame);
    EXPECT_EQ(dialog.GetTitle(), "Make Report");
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_TYPE)), (std::vector<wxString>{"AAVSO", "VSNET", "Eclipsing"}));
    EXPECT_EQ(Choice(&dialog, wxReport::ID_TYPE)->GetSelection(), 0);
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DURATION)),
              (std::vector<wxString>{"Month", "Night", "Special..."}));
    EXPECT_EQ(Choice(&dialog, wxReport::ID_DURATION)->GetSelection(), 0);
    EXPECT_EQ(Choice(&dialog, wxReport::ID_MONTH)->GetCount(), 12u);
    // Entry 1 is the second of the twelve months offered. The choice depends on today's date, so
    // no month name is compared.
    EXPECT_EQ(Choice(&dialog, wxReport::ID_MONTH)->GetSelection(), 1);
    // The month and night controls take turns: the duration decides which of them is shown, and a
    // special report shows neither.
    EXPECT_TRUE(dialog.FindWindow(wxReport::ID_MONTH)->IsShown());
    EXPECT_FALSE(dialog.FindWindow(wxReport::ID_NIGHT)->IsShown());
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DEVICE)), (std::vector<wxString>{"File", "Mail"}));
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DESTINATION)), (std::vector<wxString>{"KAPA/DUREN", "AAVSO"}));
    Snap(&dialog, "report-aavso");
}

TEST_F(ReportDialogTest, ANightlyAavsoReportGoesByFileToTheAavso)
{
    wxReport dialog(m_frame);
    Select(&dialog, wxReport::ID_DURATION, 1);
    EXPECT_TRUE(dialog.FindWindow(wxReport::ID_NIGHT)->IsShown());
    EXPECT_FALSE(dialog.FindWindow(wxReport::ID_MONTH)->IsShown());
    // A night takes away both Mail and KAPA/DUREN, so the lists are rebuilt and not merely set to
    // another entry.
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DEVICE)), std::vector<wxString>{"File"});
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DESTINATION)), std::vector<wxString>{"AAVSO"});
    // The destination number is not the position in the list. AAVSO is now entry 0 but keeps
    // number 1, as it has when KAPA/DUREN stands before it.
    EXPECT_EQ(dialog.GetDestination(), 1);
    Snap(&dialog, "report-aavso-night");
}

TEST_F(ReportDialogTest, VsnetAndEclipsingOfferTheirDurationsAndDestinations)
{
    wxReport dialog(m_frame);
    Select(&dialog, wxReport::ID_TYPE, 1);
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DESTINATION)), (std::vector<wxString>{"VSNET-OBS", "VSNET-ADM"}));
    Select(&dialog, wxReport::ID_DEVICE, 1);
    Select(&dialog, wxReport::ID_DESTINATION, 1);
    // VSNET-ADM is entry 1 of its list but destination 3, counting on from KAPA/DUREN, AAVSO and
    // VSNET-OBS as 0 to 2.
    EXPECT_EQ(dialog.GetDestination(), 3);
    // The choices are remembered: the device by destination, the destination by type and duration.
    EXPECT_EQ(VConfig::Get().Read(cfg::ReportMailAddr(2)), 2);
    Snap(&dialog, "report-vsnet");

    // Night is chosen first because the eclipsing type does not offer it: the change of type then
    // has to fall back to Month instead of keeping an entry that is gone.
    Select(&dialog, wxReport::ID_DURATION, 1);  // Night
    Select(&dialog, wxReport::ID_TYPE, 2);
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DURATION)), (std::vector<wxString>{"Month", "Special..."}));
    EXPECT_EQ(Choice(&dialog, wxReport::ID_DURATION)->GetSelection(), 0);
    EXPECT_EQ(Items(Choice(&dialog, wxReport::ID_DESTINATION)), std::vector<wxString>{"KAPA/DUREN"});
    Snap(&dialog, "report-eclipsing");
}

TEST_F(ReportDialogTest, TheBrowsersLastNightPreselectsNightOnItsEvening)
{
    // The dialog receives a pointer, so the opening is a named local declared before it and thus
    // outlives it.
    const ReportOpening opening = Opening("0|0|1|0|");
    wxReport dialog(m_frame, &opening);
    EXPECT_EQ(dialog.GetDuration(), DURATION_NIGHT);
    // The latest observation, JD 2456690.1, was made in the night that began on 1 February.
    const wxDateTime night = static_cast<wxDatePickerCtrl*>(dialog.FindWindow(wxReport::ID_NIGHT))->GetValue();
    // 2456690.1 is 0.6 day after 0h UT on 1 February, that is 14:24 UT or 15:24 in Budapest, in
    // the afternoon before the night that the picker shows.
    EXPECT_EQ(night.Format("%Y-%m-%d"), "2014-02-01");
}

TEST_F(ReportDialogTest, TheBrowsersLastYearIsASpecialReportWithoutAsking)
{
    const ReportOpening opening = Opening("0|4|1|0|");
    wxReport dialog(m_frame, &opening);
    EXPECT_EQ(dialog.GetDuration(), DURATION_SPECIAL);
    double from = 0;
    double to = 0;
    // The expected interval is asked from the database with the same category, so the test holds
    // no fixed dates for the last year.
    ObservationDb::Get().GetDateInterval(DATE_LAST_YEAR, 0, from, to);
    EXPECT_DOUBLE_EQ(dialog.GetSpecial().from, from);
    EXPECT_DOUBLE_EQ(dialog.GetSpecial().to, to);
    // The browser's filter names no star, so the report is not narrowed to any.
    EXPECT_EQ(dialog.GetSpecial().starCondition, "");
}

TEST_F(ReportDialogTest, SpecialAsksTheObservationFilterAndReportsWhatItSelects)
{
    // Opened from the main window, the filter starts from the browser's last special filter.
    VConfig::Get().Write(cfg::DateSelectSpec, JanuaryFilter);
    wxReport dialog(m_frame);
    // Cancelling the filter must undo the choice of "Special...": the duration goes back to Month,
    // and the month control is shown again.
    wxTEST_DIALOG(Select(&dialog, wxReport::ID_DURATION, 2),
                  ExpectDialog<wxObsFilter>([](wxObsFilter*) { return static_cast<int>(wxID_CANCEL); }));
    EXPECT_EQ(dialog.GetDuration(), DURATION_MONTH);
    EXPECT_TRUE(dialog.FindWindow(wxReport::ID_MONTH)->IsShown());

    wxTEST_DIALOG(Select(&dialog, wxReport::ID_DURATION, 2), ExpectDialog<wxObsFilter>([](wxObsFilter* filter) {
                      filter->InitDialog();  // as showing it does
                      // The preset fields come from the January filter: an interval of dates, and
                      // stars by group. The lines below switch to a single star by name and leave
                      // the dates alone.
                      EXPECT_TRUE(
                          static_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BETWEEN_DATES))->GetValue());
                      EXPECT_TRUE(static_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BY_GROUP))->GetValue());
                      static_cast<wxRadioButton*>(filter->FindWindow(wxObsFilter::ID_BY_NAME))->SetValue(true);
                      // ChangeValue sets the text without sending a text event, unlike SetValue.
                      static_cast<wxTextCtrl*>(filter->FindWindow(wxObsFilter::ID_STAR))->ChangeValue("R CAR");
                      Click(*filter, wxID_OK);  // not shown again: that would show its record anew
                      return filter->GetReturnCode();
                  }));
    EXPECT_EQ(dialog.GetDuration(), DURATION_SPECIAL);
    EXPECT_FALSE(dialog.FindWindow(wxReport::ID_MONTH)->IsShown());
    EXPECT_FALSE(dialog.FindWindow(wxReport::ID_NIGHT)->IsShown());
    // A star picked by name becomes a condition with a leading "=", while the filter string holds
    // the bare name in its last field.
    EXPECT_EQ(dialog.GetSpecial().starCondition, "=R CAR");
    EXPECT_TRUE(dialog.GetSpecial().specialFilter.EndsWith("|0|R CAR|")) << dialog.GetSpecial().specialFilter;
    // The picked dates are local midnights.
    EXPECT_NEAR(dialog.GetSpecial().from, CalendarToJD(2014, 1, 1, 0, 0, 0, true), 1e-6);
    // The fraction of the stored filter is gone: 0.00005 day is about 4 seconds, and the tolerance
    // of 1e-6 day is less than a tenth of a second, so an interval carried over unrounded would
    // fail here.
    EXPECT_NEAR(dialog.GetSpecial().to, CalendarToJD(2014, 2, 1, 0, 0, 0, true), 1e-6);
    Snap(&dialog, "report-special");

    std::vector<wxString> values;
    // The rows are copied while the list dialog is being handled, since it belongs to the code
    // that makes the report.
    wxTEST_DIALOG(Click(&dialog, wxID_OK), ExpectDialog<wxPlist>([&](wxPlist* list) {
                      EXPECT_EQ(list->GetTitle(), "AAVSO report 2014.01.01 - 2014.02.01 created.");
                      values = Rows(list->GetList(), 1);
                      return wxID_OK;
                  }));
    // R CAR alone: two visual estimates and a CCD measurement, one star.
    ASSERT_EQ(values.size(), 4u);
    // Row 0 is the total of observations and row 2 the number of observed stars.
    EXPECT_EQ(values[0], "3");
    EXPECT_EQ(values[2], "1");
    // The filter's choice is the report's own: the browser's is left as it was.
    EXPECT_EQ(VConfig::Get().Read(cfg::DateSelectSpec), JanuaryFilter);
}

TEST_F(ReportDialogTest, TheBrowsersReportButtonOpensTheDialogWithItsFilter)
{
    // Runs one browser session: the date choice is stored before the browser is built, so that it
    // opens with it. The callback then presses the report button, and the browser is closed
    // afterwards.
    auto browse = [this](int choice, const std::function<void(VBrowserDlg*)>& report) {
        VConfig::Get().Write(cfg::DateSelect, static_cast<long>(choice));
        VBrowserDlg browser(m_frame);
        browser.Show();
        Settle();
        report(&browser);
        Click(browser, wxID_CLOSE);
    };

    // Nothing listed this month: nothing to report.
    browse(DATE_CURRENT_MONTH, [](VBrowserDlg* browser) {
        // A failed assertion leaves only this lambda; browse still closes the browser. The list
        // has to be empty for the message below to be the right answer.
        ASSERT_TRUE(browser->GetObservations().empty());
        wxTEST_DIALOG(Click(*browser, VBrowserDlg::ID_REPORT),
                      ExpectMessage("No observations in this selection to create report", "Browse Observations"));
    });

    // The last observation night becomes the nightly report of its evening.
    browse(DATE_LAST_NIGHT, [](VBrowserDlg* browser) {
        ASSERT_EQ(browser->GetObservations().size(), 1u);
        wxTEST_DIALOG(Click(*browser, VBrowserDlg::ID_REPORT), ExpectDialog<wxReport>([](wxReport* report) {
                          // The report dialog is a child of the browser here and not of the main
                          // window, which tells the two ways of opening it apart.
                          EXPECT_TRUE(dynamic_cast<VBrowserDlg*>(report->GetParent()));
                          EXPECT_EQ(report->GetDuration(), DURATION_NIGHT);
                          const auto* night = static_cast<wxDatePickerCtrl*>(report->FindWindow(wxReport::ID_NIGHT));
                          EXPECT_EQ(night->GetValue().Format("%Y-%m-%d"), "2014-02-01");
                          return wxID_CANCEL;
                      }));
    });

    // "Special...": the browser's filter is the report's without asking; its
    // report is made from within the browser.
    VConfig::Get().Write(cfg::DateSelectSpec, JanuaryFilter);
    browse(CHOICE_SPECIAL, [this](VBrowserDlg* browser) {
        ASSERT_FALSE(browser->GetObservations().empty());
        wxString title;
        // Two dialogs follow each other, the report and its statistics. A wxObsFilter appearing
        // between them would fail the test, which is how "without asking" is checked.
        wxTEST_DIALOG(Click(*browser, VBrowserDlg::ID_REPORT), ExpectDialog<wxReport>([](wxReport* report) {
                          EXPECT_EQ(report->GetDuration(), DURATION_SPECIAL);
                          EXPECT_EQ(report->GetSpecial().specialFilter, JanuaryFilter);
                          // The dates are taken from the filter string as they are, fraction
                          // included, hence the much smaller tolerance than for dates picked by
                          // hand.
                          EXPECT_NEAR(report->GetSpecial().from, 2456658.50005, 1e-9);
                          EXPECT_NEAR(report->GetSpecial().to, 2456689.50005, 1e-9);
                          return Click(report, wxID_OK);
                      }),
                      ExpectDialog<wxPlist>([&](wxPlist* list) {
                          title = list->GetTitle();
                          return wxID_OK;
                      }));
        EXPECT_EQ(title, "AAVSO report 2014.01.01 - 2014.02.01 created.");
        EXPECT_TRUE(wxFileExists(folder + "ABC0000.visual.txt"));
    });
}

TEST_F(ReportDialogTest, OkWritesTheReportAndShowsItsStatistics)
{
    const ReportOpening opening = Opening(JanuaryFilter);
    wxReport dialog(m_frame, &opening);
    wxString title;
    std::vector<wxString> values;
    wxTEST_DIALOG(Click(&dialog, wxID_OK), ExpectDialog<wxPlist>([&](wxPlist* list) {
                      title = list->GetTitle();
                      // The labels fix the meaning of the row numbers that this and other tests
                      // use for the values.
                      EXPECT_EQ(Rows(list->GetList(), 0),
                                (std::vector<wxString>{"Observations total", "Inner sanctums", "Observed stars",
                                                       "Instruments"}));
                      values = Rows(list->GetList(), 1);
                      return wxID_OK;
                  }));
    EXPECT_EQ(title, "AAVSO report 2014.01.01 - 2014.02.01 created.");
    // Fourteen observations of seven stars. The instruments share one row, joined by commas, and a
    // CCD measurement adds its camera after a plus sign.
    EXPECT_EQ(values, (std::vector<wxString>{"14", "2", "7", "8\" refl., 10x50B, 8\" refl. + SBIG ST-8XME"}));
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    // The month holds visual estimates as well as CCD measurements, and an AAVSO report puts them
    // into separate files.
    EXPECT_TRUE(wxFileExists(folder + "ABC0000.visual.txt"));
    EXPECT_TRUE(wxFileExists(folder + "ABC0000.extended.txt"));

    // The same list on its own, for the picture.
    wxArrayString shownValues;
    for (const wxString& value : values)
        shownValues.Add(value);
    // The list checked above was never on screen and is gone by now, so an equal one is built from
    // the copied title and values.
    wxPlist shown(m_frame, title, TESSEL_ART_ICON_REPORT, "Statistical data of the selected observations",
                  SplitList("Observations total|Inner sanctums|Observed stars|Instruments|"), shownValues);
    Snap(&shown, "report-statistics");
}

TEST_F(ReportDialogTest, ObservationsLeftOutForTheirStarsOfferTheStarList)
{
    // A star that is only imported cannot be reported, so its observation is left out and the
    // question about the star list follows.
    const int imported = NewStar("NEW STAR 1").Source(starsource::Imported).Add();
    // 2456668.4 lies between 2456658.5 and 2456689.5, so only the star, and not the date, keeps
    // this observation out.
    reportmonth::Store(reportmonth::Visual(imported, 2456668.4, "11.2", in.reflector));
    // The first round leaves star and observation in the store, so the second meets the same
    // question and differs only in the answer.
    for (const int answer : {wxNO, wxYES})
    {
        SCOPED_TRACE(answer);
        const ReportOpening opening = Opening(JanuaryFilter);
        wxReport dialog(m_frame, &opening);
        bool starListOpened = false;
        // Both expectations are kept in variables because each branch uses them; the number of
        // expected dialogs is fixed in each wxTEST_DIALOG call, so the answers need separate
        // calls.
        auto plist = ExpectDialog<wxPlist>([](wxPlist*) { return wxID_OK; });
        // Only the end of the message is compared: ": 1." is the count of observations left out.
        auto question = ExpectMessageHolding(": 1.", "Creating Observation Report", answer);
        if (answer == wxYES)
        {
            wxTEST_DIALOG(Click(&dialog, wxID_OK), plist, question, ExpectDialog<VStarListDlg>([&](VStarListDlg* list) {
                              starListOpened = list->GetParent() == &dialog;
                              return wxID_CANCEL;
                          }));
        }
        else
        {
            wxTEST_DIALOG(Click(&dialog, wxID_OK), plist, question);
        }
        EXPECT_EQ(starListOpened, answer == wxYES);
        // The report itself was made before the question, so either answer ends the dialog with
        // OK.
        EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    }
}

TEST_F(ReportDialogTest, MailGoesToTheMailProgramAndAFailureKeepsTheFiles)
{
    const ReportOpening opening = Opening(JanuaryFilter);
    wxReport dialog(m_frame, &opening);
    // The type comes before the device: the type decides which destinations there are, and the
    // device is remembered by destination.
    Select(&dialog, wxReport::ID_TYPE, 1);
    Select(&dialog, wxReport::ID_DEVICE, 1);
    MailMessage sent;
    // Replaces the real mail step, so nothing leaves the program. The message is kept for the
    // checks below, and the returned fault leads into the failure path.
    dialog.SetMailSender([&](const MailMessage& mail) {
        sent = mail;
        return MailResult{MailFault::HelperMissing, 0};
    });
    // The cause leads, the usual advice follows.
    wxTEST_DIALOG(Click(&dialog, wxID_OK), ExpectDialog<wxPlist>([](wxPlist*) { return wxID_OK; }),
                  ExpectDialog<wxMessageDialog>([](wxMessageDialog* box) {
                      // The main message names the fault that the sender returned; the general
                      // advice stands apart in the extended message.
                      EXPECT_EQ(box->GetMessage(),
                                "The mail helper xdg-email is not installed (it comes in the package xdg-utils).");
                      EXPECT_EQ(box->GetExtendedMessage(),
                                "Creating mail was failed, however report files are saved successfully into report "
                                "folder.\n\nPlease check weather default mail application is exist and properly "
                                "configured, then try to send reports again\n or\nsend report files manually.");
                      EXPECT_EQ(box->GetTitle(), "Make Report");
                      return wxID_OK;
                  }));
    // The message was complete when it reached the sender: recipient by destination, observer and
    // interval in the subject, and the report file attached by its full path.
    EXPECT_EQ(sent.recipient, "vsnet-obs@ooruri.kusastro.kyoto-u.ac.jp");
    EXPECT_EQ(sent.subject, "ABC observations - 2014.01.01 - 2014.02.01");
    EXPECT_EQ(sent.attachments, std::vector<wxString>{folder + "ABC0000.vsn"});
    // The file is written before the mail is tried, so a failed sending does not cost the user the
    // report.
    EXPECT_TRUE(wxFileExists(folder + "ABC0000.vsn"));
}

TEST_F(ReportDialogTest, TheCheckListsProblemsAndStopSavesNothing)
{
    // Date and star are fit for the January report; only the filter "X" is wrong, so exactly one
    // problem is expected.
    reportmonth::Store(reportmonth::Ccd(NewStar("T CRB").Harvard("1555+26").Type("NR").Add(), 2456674.4, "10.1",
                                        0.01, "X", in.reflector, in.ccd));
    const ReportOpening opening = Opening(JanuaryFilter);
    wxReport dialog(m_frame, &opening);
    // The check comes before the statistics. The lambda answers with Cancel, so no wxPlist is
    // expected after it.
    wxTEST_DIALOG(Click(&dialog, wxID_OK),
                  ExpectDialog<ReportProblemsDlg>([](ReportProblemsDlg* problems) {
                      EXPECT_EQ(Rows(problems->GetList(), 0), std::vector<wxString>{"ABC0000.extended.txt"});
                      EXPECT_EQ(Rows(problems->GetList(), 1), std::vector<wxString>{"8"});  // after R CAR
                      EXPECT_EQ(Rows(problems->GetList(), 2),
                                std::vector<wxString>{"FILT \"X\" is no AAVSO filter code"});
                      // The file as it would be saved, the faulty line marked in its place.
                      const wxString text = problems->GetText()->GetValue();
                      // Line numbers are right-aligned in seven characters. The ">>" mark replaces
                      // the first two blanks, so marked and unmarked lines stay in the same
                      // columns.
                      EXPECT_TRUE(text.StartsWith("      1  #TYPE=EXTENDED\n")) << text;
                      EXPECT_TRUE(text.Contains("\n>>    8  T CRB,2456674.4000,10.1,")) << text;
                      return wxID_CANCEL;
                  }));
    EXPECT_TRUE(dialog.IsShown());
    // The visual file had no problem of its own, yet it is missing too: all files are checked
    // before the first is saved.
    EXPECT_FALSE(wxFileExists(folder + "ABC0000.visual.txt"));
    EXPECT_FALSE(wxFileExists(folder + "ABC0000.extended.txt"));
    // The stop left the dialog open; it is put away by hand before the next window is shown for
    // its picture.
    dialog.Hide();

    ReportProblemsDlg shown(m_frame, {{folder + "ABC0000.extended.txt", {{8, "FILT \"X\" is no AAVSO filter code"},
                                                                             {9, "DATE 2456760.3 lies in the future"}}},
                                      {folder + "ABC0000.visual.txt", {{0, "The file holds no observation"}}}});
    Snap(&shown, "report-problems");
}

TEST_F(ReportDialogTest, AnEmptyMonthIsReported)
{
    // Without an opening the dialog stands on last month by today's date, while the stored
    // observations are from 2014, so nothing is found.
    wxReport dialog(m_frame);
    wxTEST_DIALOG(Click(&dialog, wxID_OK),
                  ExpectMessage("No reportable observations in this date range", "Creating Observation Report"));
    // Finding nothing still closes the dialog with OK and does not count as a cancel.
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
}

TEST_F(ReportDialogTest, OptionsOpenTheReportPageAlone)
{
    // 7 is not a number of decimals the page accepts: it shows "2" instead, and OK then stores
    // that 2 over the 7.
    VConfig::Get().Write(cfg::JDDec, 7L);
    VConfig::Get().Write(cfg::UserInitials("ABC", 3), "VOB");
    wxReport dialog(m_frame);
    wxTEST_DIALOG(Click(&dialog, wxReport::ID_OPTIONS),
                  ExpectDialog<wxProperties>([](wxProperties* notebook) {
                      EXPECT_EQ(notebook->GetTitle(), "Program Options");
                      EXPECT_EQ(notebook->GetNotebook()->GetPageCount(), 1u);
                      EXPECT_EQ(notebook->GetNotebook()->GetPageText(0), "Report");
                      EXPECT_EQ(Choice(notebook, wxReportProp::ID_JD_DECIMALS)->GetStringSelection(), "2");
                      // Codes by destination are switched off, so the field only displays the
                      // observer's general code and cannot be edited.
                      EXPECT_FALSE(notebook->FindWindow(wxReportProp::ID_CODE)->IsEnabled());
                      EXPECT_EQ(static_cast<wxTextCtrl*>(notebook->FindWindow(wxReportProp::ID_CODE))->GetValue(),
                                "ABC");
                      // The snapshot is taken before the box is checked, so the picture has the
                      // page as it opened.
                      Snap(notebook, "report-options");
                      static_cast<wxCheckBox*>(notebook->FindWindow(wxReportProp::ID_AUTO_JD))->SetValue(true);
                      return Click(notebook, wxID_OK);
                  }));
    EXPECT_EQ(VConfig::Get().Read(cfg::JDDec), 2);
    EXPECT_TRUE(VConfig::Get().Read(cfg::AutoJD));
    // Per-destination codes off: the stored ones stay as they are.
    EXPECT_EQ(VConfig::Get().Read(cfg::UserInitials("ABC", 3)), "VOB");
}

TEST_F(ReportDialogTest, PerDestinationCodesAreEditedByDestinationAndMustBeCodes)
{
    VConfig::Get().Write(cfg::InitialsByMail, true);
    VConfig::Get().Write(cfg::UserInitials("ABC", 3), "VOB");
    // The page is put into a notebook directly and never run modally, so Click can be called
    // several times on the same dialog.
    wxProperties notebook("Program Options", m_frame);
    notebook.AddPages({new wxReportProp(notebook.GetNotebook())});
    auto* code = static_cast<wxTextCtrl*>(notebook.FindWindow(wxReportProp::ID_CODE));
    EXPECT_EQ(code->GetValue(), "ABC");  // KAPA/DUREN, number 1
    // List entries count from 0 and the stored codes from 1: entry 2 is number 3, whose code "VOB"
    // was stored above.
    Select(&notebook, wxReportProp::ID_DESTINATION, 2);
    EXPECT_EQ(code->GetValue(), "VOB");
    // Left unfinished on purpose: switching to another destination must keep what was typed here.
    // It comes back at the end, stored in capitals as "V1X".
    code->SetValue("v1x");
    Select(&notebook, wxReportProp::ID_DESTINATION, 1);
    // Too short, and the slash is neither a letter nor a digit.
    code->SetValue("A/");
    // Click gives 0 because the refused OK does not end the dialog. The correction can then be
    // typed into the same field, and the second OK goes through.
    wxTEST_DIALOG(EXPECT_EQ(Click(&notebook, wxID_OK), 0),
                  ExpectMessage("The observer code for AAVSO must be three letters or digits.", "Program Options"));
    code->SetValue("AVS");
    EXPECT_EQ(Click(&notebook, wxID_OK), wxID_OK);
    // AAVSO was entry 1, so its code is stored under number 2.
    EXPECT_EQ(VConfig::Get().Read(cfg::UserInitials("ABC", 2)), "AVS");
    EXPECT_EQ(VConfig::Get().Read(cfg::UserInitials("ABC", 3)), "V1X");
}

TEST_F(ReportDialogTest, CtrlRInTheMainWindowOpensTheDialog)
{
    // The command is sent straight to the frame below, past the tool's own state, so that the tool
    // is enabled is checked separately.
    EXPECT_TRUE(m_frame->GetToolBar()->GetToolEnabled(ID_REPORT));
    // The menu command is sent and not the key press, so this tests what the command does and not
    // the accelerator itself.
    wxCommandEvent command(wxEVT_MENU, ID_REPORT);
    wxTEST_DIALOG(m_frame->ProcessWindowEvent(command), ExpectDialog<wxReport>([](wxReport* dialog) {
                      EXPECT_EQ(dialog->GetDuration(), DURATION_MONTH);
                      return wxID_CANCEL;
                  }));
}

TEST_F(ReportDialogTest, TheCommandLineWritesTheFilesOfTheDialog)
{
    wxReport dialog(m_frame);
    Select(&dialog, wxReport::ID_DURATION, 1);
    auto* night = static_cast<wxDatePickerCtrl*>(dialog.FindWindow(wxReport::ID_NIGHT));
    // SetValue on the picker sends no date event, so the dialog has to take the night from the
    // control when it makes the report.
    night->SetValue(wxDateTime(2, wxDateTime::Jan, 2014));
    wxTEST_DIALOG(Click(&dialog, wxID_OK), ExpectDialog<wxPlist>([](wxPlist*) { return wxID_OK; }));
    wxArrayString made;
    // At least one file is needed, or the loop below would compare nothing and pass.
    ASSERT_GT(wxDir::GetAllFiles(folder, &made), 0u);

    const wxString cli = env.Path("cli-reports");
    // The arguments name the same type, night and observer as the dialog. The escape character is
    // switched off so that backslashes in a path survive, and since the text is split at blanks,
    // the output path must not contain any.
    wxArrayString args = wxSplit("--report aavso --night 2014-01-02 --observer ABC --output " + cli, ' ', '\0');
    wxString text;
    // On failure the text returned by the run is printed, as nothing after this point could
    // explain missing files.
    ASSERT_EQ(RunCommandLine(ParseCommandLine(args), text), COMMAND_DONE) << text;
    for (const wxString& file : made)
    {
        // The same file name is expected in the other folder, so the naming of the files is
        // compared along with their contents.
        const wxString twin = cli + "/" + wxFileName(file).GetFullName();
        wxFFile a(file, "rb"), b(twin, "rb");
        ASSERT_TRUE(b.IsOpened()) << twin;
        wxString left, right;
        // ISO 8859-1 turns each byte into one character and cannot fail on any, so together with
        // binary mode the comparison is byte for byte, line ends included.
        ASSERT_TRUE(a.ReadAll(&left, wxConvISO8859_1) && b.ReadAll(&right, wxConvISO8859_1));
        EXPECT_EQ(left, right) << file;
    }
}
