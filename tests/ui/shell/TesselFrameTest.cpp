// The main window: title and observer, Language item, status-bar clock, waiting commands.
#include "support/UiTestSupport.h"
#include "app/CurrentObserver.h"
#include "app/VConfig.h"
#include "import/ImportFormats.h"
#include "import/ui/Import.h"
#include "shell/MainFrameLayout.h"
#include "support/TestEnv.h"

#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

namespace
{
// The tests act on the main frame through direct calls and hand-made menu and timer events, then
// read the outcome from its title, status bar, menus, tool bar and the stored configuration. The
// fixture can store a longitude and redraw the clock, or deliver a clock tick itself, so no test
// waits for a real timer. The current observer is shared state behind both the title and the
// sidereal time, so tests that depend on ABC call SetObserver first.
const char* const ProgramTitle = "Tessel - Variable Star Observations";

class TesselFrameTest : public MainFrameTest
{
protected:
    wxString StatusText() const { return m_frame->GetStatusBar()->GetStatusText(0); }

    // The sidereal time the status bar shows for the observer's longitude, or empty.
    wxString SiderealTimeFor(const wxString& longitude)
    {
        // The longitude is stored under ABC, so it takes effect only if the caller has already
        // made ABC the current observer.
        VConfig::Get().Write(cfg::UserLongitude("ABC"), longitude);
        m_frame->RefreshClock();
        // Fields are separated by bars. Cutting at the first colon alone keeps those inside the
        // time: " Sideral Time: 12:34:56 " gives "12:34:56".
        for (const wxString& field : wxStringTokenize(StatusText(), "|"))
            if (field.Contains("Sideral Time:"))
                return field.AfterFirst(':').Trim(true).Trim(false);
        return wxEmptyString;
    }

    void SendClockTick()
    {
        // The timer is never started; it only lends the event its id, which the frame's handler is
        // matched by.
        wxTimer timer(m_frame, ID_CLOCK_TIMER);
        wxTimerEvent tick(timer);
        m_frame->ProcessWindowEvent(tick);
    }
};

// Turns "01:38:00" into 5880. ADD_FAILURE does not stop the function, so a malformed text fails
// the test but still yields a number.
int SecondsOfDay(const wxString& hms)
{
    long h = 0, m = 0, s = 0;
    const wxArrayString parts = wxStringTokenize(hms, ":");
    if (parts.size() != 3 || !parts[0].ToLong(&h) || !parts[1].ToLong(&m) || !parts[2].ToLong(&s))
        ADD_FAILURE() << "not a time: " << hms;
    return static_cast<int>(h * 3600 + m * 60 + s);
}
}  // namespace

TEST_F(TesselFrameTest, TitleNamesTheCurrentObserver)
{
    EXPECT_EQ(GetMainFrame(), m_frame);
    m_frame->UpdateTitle();
    EXPECT_EQ(m_frame->GetTitle(), ProgramTitle);

    EXPECT_TRUE(m_frame->SetObserver("ABC"));
    EXPECT_EQ(m_frame->GetTitle(), wxString(ProgramTitle) + " (ABC)");
    EXPECT_EQ(GetCurrentObserver(), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
}

TEST_F(TesselFrameTest, SameObserverWithoutForceChangesNothing)
{
    ASSERT_TRUE(m_frame->SetObserver("ABC"));
    // Markers show whether the setting or the title is written again.
    VConfig::Get().Write(cfg::LastUser, "marker");
    // SetObserver would write neither of these two texts, so finding them again proves that
    // nothing was written.
    m_frame->SetTitle("untouched");

    EXPECT_FALSE(m_frame->SetObserver("ABC", false));
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "marker");
    EXPECT_EQ(m_frame->GetTitle(), "untouched");

    EXPECT_TRUE(m_frame->SetObserver("ABC", true));
    EXPECT_EQ(VConfig::Get().Read(cfg::LastUser), "ABC");
    EXPECT_EQ(m_frame->GetTitle(), wxString(ProgramTitle) + " (ABC)");
}

TEST_F(TesselFrameTest, LanguageIsOfferedOnlyWithSeveralCatalogues)
{
    // The build ships English and Hungarian.
    ASSERT_NE(m_frame->GetMenuBar()->FindItem(ID_LANGUAGE), nullptr);

    // Resources holding the English catalogue alone.
    const wxString resources = env.Path("resources");
    // wxCopyFile does not create folders, so the whole path has to exist first.
    ASSERT_TRUE(wxFileName::Mkdir(resources + "/locale/en_EN", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // The copy is made before TESSEL_RESOURCES is pointed at the folder being filled.
    ASSERT_TRUE(wxCopyFile(VConfig::Get().GetPath(PATH_RESOURCES, "locale/en_EN/english.mo"),
                           resources + "/locale/en_EN/english.mo"));
    wxSetEnv("TESSEL_RESOURCES", resources);
    // The variable is set only around this call, because the environment is shared by the whole
    // process and later tests would inherit it.
    m_frame->RebuildMenus();
    wxUnsetEnv("TESSEL_RESOURCES");

    EXPECT_EQ(m_frame->GetMenuBar()->FindItem(ID_LANGUAGE), nullptr);
    // An item unrelated to languages must still be there, otherwise an empty menu bar would pass
    // the check above.
    EXPECT_NE(m_frame->GetMenuBar()->FindItem(ID_STAR_LIST), nullptr);
}

TEST_F(TesselFrameTest, StatusBarShowsSiderealTimeOnlyForAReadableLongitude)
{
    m_frame->RefreshClock();
    EXPECT_FALSE(StatusText().Contains("Sideral Time")) << "no observer yet";
    EXPECT_TRUE(StatusText().Contains(" | JD ")) << StatusText();
    EXPECT_TRUE(StatusText().Contains("Moonphase: ")) << StatusText();

    ASSERT_TRUE(m_frame->SetObserver("ABC"));
    const wxString east = SiderealTimeFor("E19.0");
    const wxString west = SiderealTimeFor("W5.5");
    ASSERT_FALSE(east.empty());
    ASSERT_FALSE(west.empty());
    // 24.5 degrees are 98 minutes of sidereal time; the clock may have moved a second in between.
    const int difference = (SecondsOfDay(east) - SecondsOfDay(west) + 86400) % 86400;
    // Adding a day before the remainder keeps the difference positive when only the eastern time
    // has passed midnight: 00:30:00 and 22:52:00 give 1800 - 82320 + 86400 = 5880 seconds, which
    // is 98 minutes.
    EXPECT_NEAR(difference, 98 * 60, 2);

    // An unreadable longitude drops the sidereal field alone; the rest of the status text is still
    // written.
    EXPECT_TRUE(SiderealTimeFor("garbage").empty());
    EXPECT_TRUE(StatusText().Contains("Moonphase: ")) << StatusText();
}

TEST_F(TesselFrameTest, ClockStandsStillWhileLiveUpdateIsOff)
{
    // This text survives only if neither switching live updates off nor the tick after it redraws
    // the clock.
    m_frame->SetStatusText("frozen");
    m_frame->SetLiveUpdate(false);
    SendClockTick();
    EXPECT_EQ(StatusText(), "frozen");

    m_frame->SetLiveUpdate(true);
    SendClockTick();
    EXPECT_TRUE(StatusText().Contains(" | JD ")) << StatusText();
}

TEST_F(TesselFrameTest, EveryCommandIsEnabled)
{
    wxMenuBar* menus = m_frame->GetMenuBar();
    for (int id : {ID_OBSERVERS, ID_OBSERVER_PROPERTIES, ID_EXIT, ID_OPTIONS, ID_HELP_CONTENTS, ID_STAR_LIST,
                   ID_NEW_OBSERVATION, ID_CHART_LIST, ID_BROWSE, ID_REPORT, ID_IMPORT, ID_RESTORE, ID_ABOUT,
                   ID_LANGUAGE, ID_FIND_UPDATES, ID_TONIGHT, ID_NIGHT_MODE})
        EXPECT_TRUE(menus->IsEnabled(id)) << id;

    wxToolBar* tools = m_frame->GetToolBar();
    // GetToolsCount includes separators, so this number need not match the buttons checked below.
    ASSERT_EQ(tools->GetToolsCount(), 6u);
    EXPECT_TRUE(tools->GetToolEnabled(ID_EXIT));
    EXPECT_TRUE(tools->GetToolEnabled(ID_NEW_OBSERVATION));
    EXPECT_TRUE(tools->GetToolEnabled(ID_BROWSE));
    EXPECT_TRUE(tools->GetToolEnabled(ID_REPORT));
    EXPECT_TRUE(tools->GetToolEnabled(ID_TONIGHT));
    EXPECT_EQ(tools->FindById(ID_NEW_OBSERVATION)->GetLabel(), "New");
}

TEST_F(TesselFrameTest, ExitClosesTheWindow)
{
    wxCommandEvent exitCommand(wxEVT_MENU, ID_EXIT);
    m_frame->ProcessWindowEvent(exitCommand);
    // Destroying a top-level window is put off until the event loop is idle, so the pointer is
    // still valid here and the frame is merely on the pending list.
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(m_frame));
}

TEST_F(TesselFrameTest, FilesOpenInTheImportDialogChosen)
{
    const wxString fixtures = wxString(TESSEL_FIXTURES_DIR) + "/import/";
    wxArrayString files;
    files.Add(fixtures + "ABC.visual.aavso");
    files.Add(fixtures + "ferox3/ABCCumulative.txt");
    files.Add(fixtures + "ferox3/DEFCumulative.txt");  // the same folder: one dialog
    // Builds the expectation for one import dialog. The inner lambda captures by value because it
    // runs after this one has returned, when the references to its arguments may be gone.
    const auto chosen = [](int format, const wxString& path) {
        return ExpectDialog<Import>([=](Import* dialog) {
            EXPECT_EQ(dynamic_cast<wxListBox*>(dialog->FindWindow(Import::ID_FORMAT))->GetSelection(), format);
            EXPECT_EQ(dynamic_cast<wxTextCtrl*>(dialog->FindWindow(Import::ID_PATH))->GetValue(), path);
            EXPECT_GT(dynamic_cast<wxListBox*>(dialog->FindWindow(Import::ID_OBSERVERS))->GetCount(), 0u);
            return wxID_CANCEL;
        });
    };
    // Three files give two dialogs, expected in this order. The first is handed the file itself,
    // while the two cumulative files share one dialog that is handed their folder. Each is
    // cancelled, so the second must open even though the first was dismissed.
    wxTEST_DIALOG(m_frame->ImportFiles(files), chosen(IMPORT_FILE, fixtures + "ABC.visual.aavso"),
                  chosen(IMPORT_FEROX3, fixtures + "ferox3"));
}
