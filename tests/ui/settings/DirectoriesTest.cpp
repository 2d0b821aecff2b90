// The folder options page in its notebooks: moving the database, failing saves, the chooser, start-up steps.
#include "settings/ui/wxDirectories.h"

#include "app/VConfig.h"
#include "app/ui/TesselArtProvider.h"
#include "app/ui/wxProperties.h"
#include "db/Database.h"
#include "settings/ui/FolderStep.h"
#include "settings/ui/StartupChecks.h"
#include "settings/wxRpt.h"
#include "shell/ui/ProgramProperties.h"
#include "support/UiTestSupport.h"

#include <wx/checkbox.h>
#include <wx/dirdlg.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <sqlite3.h>

#include <functional>

namespace
{
// Answers a modal dialog of class T by running `act`, which returns what ShowModal returns.



wxString ReadText(const wxString& path)
{
    // A file that cannot be opened gives an empty text, so a missing file shows up in the caller's
    // comparison, not here.
    wxString text;
    wxFFile file(path, "rb");
    if (file.IsOpened())
        file.ReadAll(&text, wxConvUTF8);
    return text;
}

void WriteText(const wxString& path, const wxString& text)
{
    // The temporary file object closes at the end of the statement, so the text is on disk before
    // the caller's next step. Mode "wb" drops any former content.
    wxFFile(path, "wb").Write(text);
}

// A page that saves without a word; stands for the pages other parts add.
class QuietPage : public myPropPage
{
public:
    using myPropPage::myPropPage;
    wxString GetTitle() const override { return "Other"; }
};
}  // namespace

// Gives each test two real folders, with the database in the old one and the new one empty, and a
// page to move it with. A test calls ShowPage, changes the controls and clicks OK, then compares
// the configuration, the files and the "owner" preference. That preference serves as a marker:
// reading "ABC" back shows that the program is still working with the database made in SetUp.
class DirectoriesTest : public TesselTest
{
protected:
    void SetUp() override
    {
        // Pushed before any window is built, so that art requested during construction can already
        // come from it.
        wxArtProvider::Push(m_provider);
        m_frame = new wxFrame(nullptr, wxID_ANY, "Tessel");
        from = env.Path("old/");
        to = env.Path("new/");
        wxFileName::Mkdir(from, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxFileName::Mkdir(to, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The folder must be configured before SetPref, which creates the database wherever
        // DataPath points.
        VConfig::Get().Write(cfg::DataPath, from);
        ASSERT_EQ(SetPref("owner", "ABC"), 1);  // makes tessel.db in the old folder
    }

    void TearDown() override
    {
        // Stays null in tests that let the program open its own dialog.
        if (m_dialog)
            m_dialog->Destroy();
        m_frame->Destroy();
        // Destroy only queues a top-level window for deletion. The yield lets pending work run
        // while the art provider is still in place.
        wxYield();
        // Takes the provider off the stack and frees it, so the fixture must not delete it as
        // well.
        wxArtProvider::Delete(m_provider);
    }

    // The "Program properties" notebook with the folder page, and `more` pages after it, shown.
    wxDirectories& ShowPage(int more = 0, int first = 0)
    {
        m_dialog = new wxProperties("Program properties", m_frame);
        auto* page = new wxDirectories(m_dialog->GetNotebook());
        // The folder page has index 0 and the quiet pages follow. ShowPage(1, 1) therefore opens
        // with the quiet page in front and the folder page behind it.
        std::vector<myPropPage*> pages{page};
        for (int i = 0; i < more; ++i)
            pages.push_back(new QuietPage(m_dialog->GetNotebook()));
        m_dialog->AddPages(pages, first);
        m_dialog->Show();
        wxYield();
        return *page;
    }

    // Valid only after ShowPage, and only for the id of a text box: the cast is unchecked.
    wxTextCtrl& Box(int id) { return *static_cast<wxTextCtrl*>(m_dialog->FindWindow(id)); }


    // Both folders end in a slash, the form in which DataPath is stored, so they can be compared
    // directly and joined with a file name.
    wxString from;
    wxString to;
    wxProperties* m_dialog = nullptr;
    wxFrame* m_frame = nullptr;
    TesselArtProvider* m_provider = new TesselArtProvider;
};

TEST_F(DirectoriesTest, ShowsTheFoldersInUseAndTheFeatures)
{
    // Only one of the two features is switched on, so check boxes tied to each other's option
    // would be noticed.
    VConfig::Get().Write(cfg::UseCharts, true);
    wxDirectories& page = ShowPage();
    EXPECT_EQ(m_dialog->GetNotebook()->GetPageText(0), "Folder options");
    EXPECT_EQ(page.GetHelpPage(), "mn_directories.html");
    EXPECT_EQ(Box(wxDirectories::ID_DATABASE).GetValue(), from);
    EXPECT_EQ(Box(wxDirectories::ID_REPORT).GetValue(), env.Path("home/Documents/Tessel/"));
    EXPECT_TRUE(static_cast<wxCheckBox*>(m_dialog->FindWindow(wxDirectories::ID_USE_CHARTS))->GetValue());
    EXPECT_FALSE(static_cast<wxCheckBox*>(m_dialog->FindWindow(wxDirectories::ID_SHOW_TOOLTIPS))->GetValue());

    // The tab key goes down the page: each folder box, then its button.
    std::vector<int> tabOrder;
    // Children are listed in order of creation, which is also the order of the tab key. Labels
    // cannot take the focus and drop out, so adding a control in the wrong place on the page
    // breaks this list.
    for (const wxWindow* child : page.GetChildren())
    {
        if (child->CanAcceptFocus())
            tabOrder.push_back(child->GetId());
    }
    EXPECT_EQ(tabOrder, (std::vector<int>{wxDirectories::ID_DATABASE, wxDirectories::ID_CHOOSE_DATABASE,
                                          wxDirectories::ID_REPORT, wxDirectories::ID_CHOOSE_REPORT,
                                          wxDirectories::ID_SHOW_TOOLTIPS, wxDirectories::ID_USE_CHARTS}));
    Screenshot(*m_dialog, "folder-options");
}

TEST_F(DirectoriesTest, MovingTheDatabaseOverAnExistingOne)
{
    // This text is no database, so "ABC" can be read at the end only if the moved file has really
    // replaced it.
    WriteText(to + "tessel.db", "another log");
    ShowPage();
    // Typed without the closing slash; the stored path is expected to have it, as in `to`.
    // ChangeValue sets the text without sending a text event.
    Box(wxDirectories::ID_DATABASE).ChangeValue(env.Path("new"));
    // The dialogs are answered in the order given: first the move, then the overwriting.
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK),
                  ExpectMessageHolding("Do you want to move database into the new location?", "Folder options", wxID_YES),
                  ExpectMessageHolding("File tessel.db exists in the destination folder.", "Folder options", wxID_YES));
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), to);
    EXPECT_FALSE(wxFileExists(from + "tessel.db"));
    EXPECT_EQ(GetPref("owner"), "ABC");
}

TEST_F(DirectoriesTest, NotOverwritingKeepsTheOldFolderAndThePageInFront)
{
    WriteText(to + "tessel.db", "another log");
    ShowPage(1);
    Box(wxDirectories::ID_DATABASE).ChangeValue(to);
    // Puts the other page in front, so that the selection of 0 checked below can only come from
    // the refused save.
    m_dialog->GetNotebook()->SetSelection(1);
    // Yes to the move but No to the overwriting calls the save off. A third box then tells which
    // folder stays in use.
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK),
                  ExpectMessageHolding("Do you want to move database into the new location?", "Folder options", wxID_YES),
                  ExpectMessageHolding("File tessel.db exists in the destination folder.", "Folder options", wxID_NO),
                  ExpectMessageHolding("the database folder stays " + from, "Folder options"));
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_EQ(m_dialog->GetNotebook()->GetSelection(), 0);
    // The box must be set back along with the option. If it still held the new folder, the second
    // OK would see a change and ask again.
    EXPECT_EQ(Box(wxDirectories::ID_DATABASE).GetValue(), from);
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), from);
    EXPECT_EQ(ReadText(to + "tessel.db"), "another log");
    EXPECT_EQ(GetPref("owner"), "ABC");

    // Nothing is asked again: the page now shows the folder in use.
    Click(*m_dialog, wxID_OK);
    EXPECT_FALSE(m_dialog->IsShown());
}

TEST_F(DirectoriesTest, AnsweringNoChangesTheFolderOnly)
{
    ShowPage();
    Box(wxDirectories::ID_DATABASE).ChangeValue(to);
    // No refuses only the moving of the file. The new path is stored all the same and the dialog
    // closes, while tessel.db stays in the old folder.
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK),
                  ExpectMessageHolding("Do you want to move database into the new location?", "Folder options", wxID_NO));
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), to);
    EXPECT_TRUE(wxFileExists(from + "tessel.db"));
}

TEST_F(DirectoriesTest, TheSameFolderTypedOtherwiseIsNoMove)
{
    ShowPage();
    // Any question here would be reported by the guard of unexpected dialogs.
    Box(wxDirectories::ID_DATABASE).ChangeValue(env.Path("new/../old/."));
    // In the typed path new/.. cancels out and the last dot drops away, which leaves old/, the
    // folder already in use.
    Click(*m_dialog, wxID_OK);
    EXPECT_FALSE(m_dialog->IsShown());
    EXPECT_EQ(GetPref("owner"), "ABC");
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), from);
}

TEST_F(DirectoriesTest, AFolderThatCannotBeMadeBringsThePageToTheFront)
{
    // A plain file stands where a parent folder would be needed, so creating the folder fails
    // whatever rights the test runs with.
    WriteText(env.Path("plain-file"), "x");
    ShowPage(1, 1);
    Box(wxDirectories::ID_REPORT).ChangeValue(env.Path("plain-file/reports"));
    wxTEST_DIALOG(Click(*m_dialog, wxID_OK), ExpectMessageHolding("Cannot create Tessel Report folder. Change the folder name to "
                                                     "be valid, or select an existing.",
                                                     "Folder options"));
    EXPECT_TRUE(m_dialog->IsShown());
    EXPECT_EQ(m_dialog->GetNotebook()->GetSelection(), 0);
    // A folder that could not be made must not reach the configuration.
    EXPECT_EQ(VConfig::Get().Read(cfg::ReportPath), "");
}

// The native chooser gives its folder only after it was really shown, so the
// folder it yields is checked where it is made: NormalizeFolder.
TEST_F(DirectoriesTest, EachFolderButtonOpensItsChooser)
{
    wxDirectories& page = ShowPage();
    const struct
    {
        int button;
        const char* title;
    } cases[] = {{wxDirectories::ID_CHOOSE_DATABASE, "Select Database Folder"},
                 {wxDirectories::ID_CHOOSE_REPORT, "Select Report Folder"}};
    for (const auto& c : cases)
    {
        wxTEST_DIALOG(Click(page, c.button), ExpectDialog<wxDirDialog>([&](wxDirDialog* chooser) {
                          EXPECT_EQ(chooser->GetMessage(), c.title);
                          // Cancel must leave the page alone, as the check after the loop shows
                          // for the database box.
                          return wxID_CANCEL;
                      }));
    }
    EXPECT_EQ(Box(wxDirectories::ID_DATABASE).GetValue(), from);
}

TEST_F(DirectoriesTest, FeaturesAreStoredAsYesAndNo)
{
    ShowPage();
    static_cast<wxCheckBox*>(m_dialog->FindWindow(wxDirectories::ID_SHOW_TOOLTIPS))->SetValue(true);
    // Only the tooltips box was ticked, so the two options must come out different.
    Click(*m_dialog, wxID_OK);
    EXPECT_TRUE(VConfig::Get().Read(cfg::UseTooltips));
    EXPECT_FALSE(VConfig::Get().Read(cfg::UseCharts));
}

TEST_F(DirectoriesTest, ProgramPropertiesOpensOnTheFolderPage)
{
    // The call stands inside the macro because the hook that answers the dialog is active only
    // there. Cancel has to come back as false.
    wxTEST_DIALOG(EXPECT_FALSE(ShowProgramProperties(m_frame)), ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Program properties");
                      EXPECT_EQ(dialog->GetNotebook()->GetPageText(0), "Folder options");
                      return wxID_CANCEL;
                  }));
}

TEST_F(DirectoriesTest, TheFolderStepStoresAChangedFolderWithoutMoving)
{
    int result = 0;
    // The click on OK inside the hook does the saving; the returned wxID_OK then stands for the
    // result of ShowModal. No answer is prepared for a question about moving, so asking one here
    // would fail the test.
    wxTEST_DIALOG(result = ShowFolderStep(m_frame), ExpectDialog<wxProperties>([&](wxProperties* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Program Options");
                      EXPECT_EQ(dialog->GetNotebook()->GetPageCount(), 1u);
                      static_cast<wxTextCtrl*>(dialog->FindWindow(wxDirectories::ID_DATABASE))->ChangeValue(to);
                      Click(*dialog, wxID_OK);
                      return wxID_OK;
                  }));
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(VConfig::Get().Read(cfg::DataPath), to);
    EXPECT_TRUE(wxFileExists(from + "tessel.db"));
}

TEST_F(DirectoriesTest, AMissingConfiguredFolderBringsUpTheFolderStepAtStart)
{
    CheckFoldersAtStart(m_frame);  // both folders exist: nothing shows

    // Only the report folder is missing while the database folder still exists: one of the two is
    // enough to bring up the step.
    VConfig::Get().Write(cfg::ReportPath, env.Path("gone/"));
    // The message comes first and the folder step after it; the step may be cancelled.
    wxTEST_DIALOG(CheckFoldersAtStart(m_frame),
                  ExpectMessageHolding("Database or report folder given by the configuration do not exist.\nPlease, select another "
                          "folder",
                          "Checking configuration data"),
                  ExpectDialog<wxProperties>([](wxProperties* dialog) {
                      EXPECT_EQ(dialog->GetTitle(), "Program Options");
                      return wxID_CANCEL;
                  }));
}

TEST_F(DirectoriesTest, TheStartRecordListsSystemLibrariesDatabaseAndFolders)
{
    // Closed first, so that RecordStart cannot lean on a connection left over from SetUp.
    CloseDatabase();
    RecordStart();  // any message box would fail the test
    const wxString report = ReadText(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"));
    // Asked from the libraries in use at run time, here and for SQLite below, so the expected text
    // follows an upgrade of either.
    const wxVersionInfo widgets = wxGetLibraryVersionInfo();
    const wxString expected[] = {
        "Report File\n\n" + wxGetOsDescription(),
        "\n\tlanguage = ",
        "\nwxWidgets Library (",
        wxString::Format("/libwx_baseu-%d.%d.so", widgets.GetMajor(), widgets.GetMinor()),
        wxString::Format(") %d.%d.%d\n\tsize = ", widgets.GetMajor(), widgets.GetMinor(), widgets.GetMicro()),
        "\nwxSQLite3 Database Wrapper (",
        "\nSQLite Database Engine (",
        "/libsqlite3.so",
        wxString(") ") + sqlite3_libversion() + "\n\tsize = ",
        "\nMail Helper for Sending Reports (",
        "\nTessel database version " + GetDbVersion() + " (" + from + "tessel.db)\n\tsize = ",
        "\nInitial database folder\n\t info : " + from + "\n",
    };
    // Each search starts where the previous part was found, which checks the order as well as the
    // presence. It starts at the beginning of that match, not behind it, so two equal neighbours
    // in the list would both match the same place.
    size_t at = 0;
    for (const wxString& part : expected)
    {
        at = report.find(part, at);
        // Has to be an ASSERT: after a miss `at` is npos and no longer a usable start for the next
        // search.
        ASSERT_NE(at, wxString::npos) << "missing in order: " << part << "\nin:\n" << report;
    }
    EXPECT_FALSE(report.Contains("error")) << report;
    // Keeps a copy for reading when the variable is set; the outcome of the test does not depend
    // on it.
    if (const char* folder = getenv("TESSEL_SCREENSHOT_DIR"))
        wxCopyFile(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"), wxString(folder) + "/tessel.rpt");

    // From now on a failed check is also shown.
    wxTEST_DIALOG(wxRpt::Get().Log(RPT_ERROR | RPT_ONE_LINE, "bad modul version", "modul version 2.8 is previous",
                                   "libwx_baseu-3.2.so.0"),
                  ExpectDialog<wxMessageDialog>([](wxMessageDialog* box) {
                      EXPECT_EQ(box->GetTitle(), "Bad modul version");
                      EXPECT_EQ(box->GetMessage(), "libwx_baseu-3.2.so.0: modul version 2.8 is previous");
                      EXPECT_TRUE(box->GetMessageDialogStyle() & wxICON_ERROR);
                      return wxID_OK;
                  }));
}

TEST_F(DirectoriesTest, AMissingDataArchiveIsToldAtStart)
{
    // Regression: a copy that could not find its shared data started with an
    // empty star catalogue and a blank help window, and said nothing.
    CheckDataArchiveAtStart(m_frame);  // the build tree's data: any message box would fail the test

    // The folder exists but is empty, so what is reported is the missing archive and not a missing
    // folder.
    const wxString empty = env.Path("no-data");
    ASSERT_TRUE(wxFileName::Mkdir(empty, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    wxSetEnv("TESSEL_RESOURCES", empty);
    // Runs under the changed variable too; the report read back at the end is the product of this
    // call and the check after it.
    RecordStart();
    wxTEST_DIALOG(CheckDataArchiveAtStart(m_frame),
                  ExpectMessageHolding("The data archive tessel.data is not found in " + empty + "/.",
                                       "Checking configuration data"));
    // The variable belongs to the whole process and would carry over into later tests. Keep
    // ASSERTs out of the lines between setting and unsetting it, since a failing one would leave
    // the test before this point.
    wxUnsetEnv("TESSEL_RESOURCES");
    const wxString report = ReadText(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"));
    EXPECT_TRUE(report.Contains("error : data archive is not found - " + empty + "/tessel.data")) << report;
}
