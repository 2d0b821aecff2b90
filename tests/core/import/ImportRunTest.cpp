// Whole imports: observers, scopes, folders, the closing message and import.log.
#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "db/Backups.h"
#include "db/ObservationDb.h"
#include "db/VScopeDb.h"
#include "import/ImportConfig.h"
#include "import/ImportFormats.h"
#include "import/ImportRun.h"
#include "import/ImportScope.h"
#include "support/FileSizeLimit.h"
#include "support/NewStar.h"
#include "support/TestEnv.h"
#include "core/import/ImportTestSupport.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <algorithm>

using importtest::Fixture;

namespace
{
// Runs whole imports and checks what they leave in the database, the settings, the closing message
// and the log. SetUp stores three stars and one registered observer, ABC, with a scope. A test
// builds an ImportRun from the recording progress reporter and the callbacks made by Answers,
// calls Import, and then looks at the run and at the databases. The callbacks note their calls in
// asked and scopesAsked, which belong to the test, so the counts add up over several runs in it.
class ImportRunTest : public TesselTest
{
protected:
    void SetUp() override
    {
        // Later tests depend on exactly these three stars: the backup test counts them in the
        // copy, and V9999 CYG is reported as new because it is not among them.
        NewStar("R CAR").Harvard("0942-62").Type("M").Add();
        NewStar("SS CYG").Harvard("2138+43").Type("M").Add();
        NewStar("T CEP").Harvard("2108+68").Type("M").Add();
        // The setting strings the codes together without a separator: registering XYZ later turns
        // "ABC" into "ABCXYZ". DEF is left out, so an import of DEF's file has to ask.
        VConfig::Get().Write(cfg::Users, "ABC");
        AddScope("ABC", "80/400", 2, 1);
    }

    static int AddScope(const wxString& observer, const wxString& name, int type, int status)
    {
        VScope scope;
        scope.observer = observer;
        scope.name = name;
        scope.type = type;
        scope.status = status;
        scope.parameter = "80/400";
        // The id returned below is the one Insert puts into the scope. An ASSERT macro could not
        // stand here, since it needs a function that returns void.
        EXPECT_GT(VScopeDb::Get().Insert(scope), 0);
        return scope.id;
    }

    // Builds the answers a user would give: registerNew is the reply for any unknown observer, and
    // a new scope is accepted with a fixed name and type. The lambdas hold `this`, so the
    // questions must not outlive the test object.
    ImportQuestions Answers(bool registerNew)
    {
        ImportQuestions questions;
        questions.registerObserver = [this, registerNew](const wxString& code) {
            asked.push_back(code);
            return registerNew;
        };
        // The import hands over a scope to be completed in place; returning true accepts it.
        questions.newScope = [this](VScope& scope) {
            scope.name = "new scope";
            scope.type = 3;
            ++scopesAsked;
            return true;
        };
        return questions;
    }

    static wxString Log()
    {
        wxFFile log(ImportLogPath());
        wxString text;
        log.ReadAll(&text);
        return text;
    }

    importtest::RecordingProgress progress;
    std::vector<wxString> asked;
    int scopesAsked = 0;
};
}  // namespace

// Checks the folder helpers first, then an import where one of two observers is turned down. The
// same folder is good for Ferox but holds nothing for Ribal, and a missing folder gets a message
// of its own.
TEST_F(ImportRunTest, FolderOfFeroxFilesForSelectedObservers)
{
    const wxString folder = Fixture("ferox3");
    EXPECT_EQ(FolderProblem(IMPORT_FEROX3, folder), "");
    EXPECT_EQ(ObserverCodesInFolder(IMPORT_FEROX3, folder), (std::vector<wxString>{"ABC", "DEF"}));
    EXPECT_EQ(FolderProblem(IMPORT_RIBAL, folder), _("There are no observation file of selected format in this folder."));
    EXPECT_EQ(FolderProblem(IMPORT_FEROX3, env.Path("missing")), _("Folder does not exist."));

    ImportRun run(progress, Answers(false));
    run.Import(IMPORT_FEROX3, folder, {"ABC", "DEF"});
    EXPECT_EQ(asked, std::vector<wxString>{"DEF"});
    ASSERT_EQ(run.GetFiles().size(), 1u) << "DEF was not registered: skipped";
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 2);
    EXPECT_TRUE(run.GetRegistered().empty());

    const wxString message = run.ClosingMessage();
    EXPECT_TRUE(message.StartsWith(_("Import was successfull.")));
    EXPECT_TRUE(message.Contains(wxString::Format(_("Number of imported observations: %d"), 2)));
    EXPECT_TRUE(message.Contains(wxString::Format(_("Line %ld: %s"), 4L, _("Visual record must have 8 fields."))));
    EXPECT_TRUE(Log().Contains(Fixture("ferox3/ABCCumulative.txt")));
}

// The ABC fixture is rewritten for XYZ, in its text and its file name, to get an observer that is
// neither registered nor has a scope. Both questions are therefore asked, once each.
TEST_F(ImportRunTest, NewObserverIsRegisteredAndGetsAScopeWhenAccepted)
{
    const wxString folder = env.Path("ribal");
    wxMkdir(folder);
    wxString text = importtest::FixtureText("ribal/ABC0101.raw");
    // FixtureText gives an empty text when the file cannot be read; stopping here keeps that from
    // looking like an import fault.
    ASSERT_FALSE(text.empty());
    text.Replace("ABC", "XYZ");
    importtest::WriteFile(folder + "/XYZ0101.raw", text.ToStdString());
    ImportRun run(progress, Answers(true));
    run.Import(IMPORT_RIBAL, folder, ObserverCodesInFolder(IMPORT_RIBAL, folder));
    EXPECT_EQ(asked, std::vector<wxString>{"XYZ"});
    EXPECT_EQ(scopesAsked, 1);
    EXPECT_EQ(run.GetRegistered(), std::vector<wxString>{"XYZ"});
    EXPECT_TRUE(UsersContain(VConfig::Get().Read(cfg::Users), "XYZ"));
    EXPECT_EQ(VConfig::Get().Read(cfg::Users), "ABCXYZ");
    EXPECT_EQ(ObservationDb::Get().Count("XYZ"), 2);
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
    EXPECT_TRUE(run.ClosingMessage().Contains("XYZ0101.raw"));
}

// A file that fails as a whole must open the message with the problem text, followed by its path
// and the reason. The reason has to reach the log as well.
TEST_F(ImportRunTest, FailedFileIsNamedWithItsReasonNeverAsSuccess)
{
    ImportRun run(progress, Answers(false));
    run.Import(IMPORT_FILE, Fixture("mixed/utf32.visual.aavso"), {"ABC"});
    const wxString message = run.ClosingMessage();
    EXPECT_FALSE(message.Contains(_("Import was successfull.")));
    EXPECT_TRUE(message.StartsWith(_("There were problems during import. These file was not imoprted:")));
    EXPECT_TRUE(message.Contains(Fixture("mixed/utf32.visual.aavso")));
    EXPECT_TRUE(message.Contains("UTF-32"));
    EXPECT_TRUE(Log().Contains("UTF-32"));
}

// Imports one file twice. The first run adds a star the catalogue lacks; the second finds all four
// records stored, so it reports 4 skipped and 0 imported.
TEST_F(ImportRunTest, ClosingMessageCountsDuplicatesAndListsNewStars)
{
    ImportRun first(progress, Answers(false));
    first.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
    EXPECT_TRUE(first.ClosingMessage().Contains(_("The import contained these new stars:\n") + "V9999 CYG"));
    ImportRun second(progress, Answers(false));
    second.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
    const wxString message = second.ClosingMessage();
    EXPECT_TRUE(message.Contains(wxString::Format(_(", %ld already stored and skipped"), 4L))) << message;
    EXPECT_TRUE(message.Contains(wxString::Format(_("Number of imported observations: %d"), 0)));
}

TEST_F(ImportRunTest, AnImportStartsFromACopyAndStopsWhenTheCopyFails)
{
    {
        // The limit makes the copy of the database fail. It lasts until the closing brace, so the
        // second import below runs without it.
        FileSizeLimit full(6000);
        ImportRun run(progress, Answers(false));
        run.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
        EXPECT_TRUE(run.WasStopped());
        EXPECT_TRUE(run.GetFiles().empty());
        EXPECT_TRUE(run.ClosingMessage().Contains(_("the import"))) << run.ClosingMessage();
    }
    // A stopped import leaves neither observations nor a half-written copy in the list of backups.
    EXPECT_EQ(ObservationDb::Get().Count("ABC"), 0);
    EXPECT_TRUE(ListDatabaseBackups().empty());

    ImportRun run(progress, Answers(false));
    run.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
    EXPECT_FALSE(run.WasStopped());
    EXPECT_GT(ObservationDb::Get().Count("ABC"), 0);
    ASSERT_EQ(ListDatabaseBackups().size(), 1u);
    wxSQLite3Database copy;
    // The copy must show the state before the import: no observations, and the three stars of
    // SetUp without the new one from the file. It is opened read-only so that looking at it cannot
    // change it.
    copy.Open(ListDatabaseBackups()[0].path, wxEmptyString, WXSQLITE_OPEN_READONLY);
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from observation"), 0);
    EXPECT_EQ(copy.ExecuteScalar("select count(*) from star"), 3);
}

TEST_F(ImportRunTest, TheScopeAnImportCreatesIsKeptForTheNextImport)
{
    // An observer whose only instruments are the naked eye, used last in the entry dialog.
    VConfig::Get().Write(cfg::Users, "ABCDEF");
    VScopeDb::Get().EnsureNakedEye("DEF");
    // DEF has a single scope at this point, so front() is the naked eye.
    VConfig::Get().Write(cfg::UserLastScope("DEF"), VScopeDb::Get().List(ScopeFilter::All, "DEF").front().name);
    const wxString folder = env.Path("feroxdef");
    wxMkdir(folder);
    wxCopyFile(Fixture("ferox3/DEFCumulative.txt"), folder + "/DEFCumulative.txt");
    for (int import = 0; import < 2; ++import)
    {
        ImportRun run(progress, Answers(true));
        run.Import(IMPORT_FEROX3, folder, {"DEF"});
        // `read` counts records found in the file whether or not they are stored, so it is above
        // zero in the second run too.
        EXPECT_GT(run.GetFiles().at(0).read, 0);
    }
    EXPECT_EQ(scopesAsked, 1) << "the naked eye is not taken, the new scope is found again";
    const std::vector<VScope> scopes = VScopeDb::Get().List(ScopeFilter::InUse, "DEF");
    EXPECT_EQ(std::count_if(scopes.begin(), scopes.end(), [](const VScope& s) { return s.name == "new scope"; }), 1);
}

// A scope laid aside still owns its name. StoreImportScope then returns 0, adds no row and puts
// the id of the existing scope into the one passed in.
TEST_F(ImportRunTest, ANewScopeOfANameTheObserverHasIsNotStoredTwice)
{
    const int kept = AddScope("DEF", "new scope", 3, 0);  // laid aside: not in use
    VScope scope;
    scope.name = "new scope";
    scope.type = 3;
    ASSERT_EQ(StoreImportScope(scope, "DEF"), 0);
    EXPECT_EQ(scope.id, kept);
    EXPECT_EQ(VScopeDb::Get().List(ScopeFilter::All, "DEF").size(), 1u);
}

TEST_F(ImportRunTest, AScopeFoundAgainByItsNameKeepsNoCopy)
{
    // The command line's answer for an observer without a telescope: the
    // naked eye, which the import asks for again every time.
    ImportQuestions nakedEye = Answers(false);
    nakedEye.newScope = [](VScope& scope) {
        scope = VScope::NakedEye(scope.observer);
        return true;
    };
    // DEF is registered beforehand, because these answers refuse new observers.
    VConfig::Get().Write(cfg::Users, "ABCDEF");
    const wxString path = env.Path("DEF.visual.aavso");
    importtest::WriteFile(path, "#TYPE=VISUAL\n#OBSCODE=DEF\n#DELIM=,\n#DATE=JD\n"
                                "R CAR,2456293.5,8.0,na,80,82,na,na\n");
    for (int import = 0; import < 2; ++import)
    {
        ImportRun run(progress, nakedEye);
        run.Import(IMPORT_FILE, path, {"DEF"});
        // The file holds one record: run 0 stores it, run 1 finds it as a duplicate.
        ASSERT_EQ(run.GetFiles().at(0).stored, import == 0 ? 1 : 0);
    }
    EXPECT_EQ(ListDatabaseBackups().size(), 1u) << "the second import changed nothing";
    EXPECT_EQ(VScopeDb::Get().List(ScopeFilter::All, "DEF").size(), 1u);
}

// The two records fail in different ways: the first has 4 fields instead of 8, the second has 8
// but a date that is no number. With nothing stored, the file counts as not imported.
TEST_F(ImportRunTest, AFileOfWhichNothingWasStoredIsNotImported)
{
    const wxString path = env.Path("ABC.visual.aavso");
    importtest::WriteFile(path, "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\nR CAR,2456293.5,8.0,na\n"
                                "SS CYG,yesterday,9.1,na,80,82,na,na\n");
    ImportRun run(progress, Answers(false));
    run.Import(IMPORT_FILE, path, {"ABC"});
    const wxString message = run.ClosingMessage();
    EXPECT_FALSE(message.Contains(_("Import was successfull."))) << message;
    EXPECT_TRUE(message.StartsWith(_("There were problems during import. These file was not imoprted:"))) << message;
    EXPECT_TRUE(message.Contains(_("Visual record must have 8 fields."))) << message;
    EXPECT_TRUE(message.Contains("ABC.visual.aavso: " + _("not imported"))) << message;
}

// Three runs, of which the first alone changes the database. The copies made for the repeated and
// the cancelled import must go, while the first one stays.
TEST_F(ImportRunTest, ACopyThatWasNotNeededIsRemovedAgain)
{
    ImportRun first(progress, Answers(false));
    first.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
    ASSERT_EQ(ListDatabaseBackups().size(), 1u) << "the first import stored observations";
    const wxString kept = ListDatabaseBackups().front().path;

    // The same file again: everything is stored already.
    ImportRun again(progress, Answers(false));
    again.Import(IMPORT_FILE, Fixture("ABC.visual.aavso"), {"ABC"});
    ASSERT_EQ(again.GetFiles().at(0).stored, 0);
    // Cancelled at once.
    ImportQuestions cancelling = Answers(false);
    cancelling.cancelled = [] { return true; };
    const wxString big = env.Path("big.visual.aavso");
    std::string text = "#TYPE=VISUAL\n#OBSCODE=ABC\n#DELIM=,\n#DATE=JD\n";
    // Counting from 1000 keeps four decimals, from .1000 to .1999, so the thousand records have
    // different dates and are no duplicates of each other.
    for (int i = 0; i < 1000; ++i)
        text += "R CAR,2456400." + std::to_string(1000 + i) + ",8.0,na,80,82,na,na\n";
    importtest::WriteFile(big, text);
    ImportRun cancelled(progress, cancelling);
    cancelled.Import(IMPORT_FILE, big, {"ABC"});
    ASSERT_TRUE(cancelled.WasCancelled());

    ASSERT_EQ(ListDatabaseBackups().size(), 1u);
    // The size alone would not tell which copy survived; the path shows it is the one from the
    // first import.
    EXPECT_EQ(ListDatabaseBackups().front().path, kept);
}
