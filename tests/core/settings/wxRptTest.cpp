// The diagnostic report: opening, entry layouts, module and file checks, the start record.
#include "settings/wxRpt.h"

#include "app/VConfig.h"
#include "db/Database.h"
#include "settings/CompareVersions.h"
#include "settings/RequiredModules.h"
#include "core/settings/SettingsTestSupport.h"
#include "support/TestEnv.h"

#include <wx/utils.h>
#include <wx/versioninfo.h>
#include <wx/wxsqlite3.h>

#include <sqlite3.h>

#include <utility>
#include <vector>

namespace
{
// Drives the shared report object and watches its two outputs separately: the text in the report
// file and the messages handed to the notifier, which the fixture collects in shown. Most cases
// start a report, log or check something, then call Body, which closes the report, reads it and
// cuts off the header; the next case must start a report again. The tests climb from single
// entries through module and file checks to RecordStart, which writes a complete report of its own
// in the local data folder.
const char* const Header = "Report File\n\n";
// What the toolkit's GUI library would answer; display-free tests cannot ask it.
const wxVersionInfo Widgets("wxWidgets", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
}  // namespace

class RptTest : public TesselTest
{
protected:
    void SetUp() override
    {
        path = env.Path("tessel.rpt");
        // The report object is shared between tests, so each SetUp installs a notifier that fills
        // the list of its own fixture.
        wxRpt::Get().SetNotifier([this](const wxString& caption, const wxString& text) {
            shown.emplace_back(caption, text);
        });
    }

    // The report after its header, the report closed first.
    wxString Body()
    {
        // Closed before reading, so that everything written has reached the file.
        wxRpt::Get().Close();
        const wxString text = ReadText(path);
        // GoogleTest's ASSERT macros need a function returning void, so this helper, which returns
        // text, uses EXPECT.
        EXPECT_TRUE(text.StartsWith(Header)) << text;
        return text.Mid(wxStrlen(Header));
    }

    // A report with nothing in it yet, left open.
    void StartReport() { ASSERT_TRUE(wxRpt::Get().Open(path)); }

    wxString path;
    std::vector<std::pair<wxString, wxString>> shown;
};

TEST_F(RptTest, OpenStartsAFreshReportAndKeepsTheFirstPathWhileOpen)
{
    WriteText(path, "an older report\n");
    wxRpt& report = wxRpt::Get();
    ASSERT_TRUE(report.Open(path));
    // While a report is open, a second Open succeeds but its path is ignored: the file is not made
    // and the first path stays in force.
    EXPECT_TRUE(report.Open(env.Path("other.rpt")));
    EXPECT_EQ(report.GetReportPath(), path);
    EXPECT_FALSE(wxFileExists(env.Path("other.rpt")));
    report.Close();
    EXPECT_EQ(ReadText(path), Header);

    // Appending to a report with something in it adds no second header.
    ASSERT_TRUE(report.Open());
    report.Close();
    // Logging after Close still reaches the file last opened, as an addition to it. Saving the
    // folder options counts on this, since the report is closed by then in those tests.
    report.Log(RPT_QUIET, "Title", "text");
    EXPECT_EQ(ReadText(path), wxString(Header) + "\nTitle\n\t info : text\n");
}

TEST_F(RptTest, EntriesFollowTheirFlags)
{
    // The plain layout is an empty line, the title, then the indented text. RPT_ONE_LINE drops the
    // empty line and joins title and text with a dash, RPT_ERROR changes the word "info" to
    // "error".
    const struct
    {
        int flags;
        const char* file;
        const char* expected;
    } cases[] = {
        {RPT_QUIET, "", "\nInitial program folder\n\t info : /opt/tessel/\n"},
        {RPT_QUIET | RPT_ERROR | RPT_ONE_LINE, "", "\t error : Initial program folder - /opt/tessel/\n"},
        {RPT_QUIET | RPT_LOCATION, "wxRpt.cpp",
         "\nInitial program folder\n\t info (File:wxRpt.cpp,Line:12): /opt/tessel/\n"},
        // Without a file there is no location to give.
        {RPT_QUIET | RPT_LOCATION, "", "\nInitial program folder\n\t info : /opt/tessel/\n"},
    };
    for (const auto& c : cases)
    {
        StartReport();
        // Line "12" is passed in every case, but it appears only when RPT_LOCATION is set and a
        // file is named.
        wxRpt::Get().Log(c.flags, "Initial program folder", "/opt/tessel/", c.file, "12");
        EXPECT_EQ(Body(), c.expected) << c.flags;
    }
    EXPECT_TRUE(shown.empty());

    StartReport();
    wxRpt::Get().Log(RPT_QUIET | RPT_TIME | RPT_ONE_LINE, "Title", "text");
    const wxString timed = Body();
    EXPECT_TRUE(timed.StartsWith("\t")) << timed;
    EXPECT_TRUE(timed.EndsWith("\t info : Title - text\n")) << timed;
    // The time itself cannot be predicted. The line has to be longer than the same line with
    // nothing between its two tabs, so some time must have been written there.
    EXPECT_GT(timed.length(), wxString("\t\t info : Title - text\n").length()) << "no time in " << timed;
}

TEST_F(RptTest, TextsAreWrittenLiterallyNeverAsTemplates)
{
    StartReport();
    // Used as a format, this path would ask for arguments that were never passed. It has to come
    // out character for character.
    wxRpt::Get().Log(RPT_QUIET, "Initial database folder", "/home/ann/%s%n%d/");
    EXPECT_EQ(Body(), "\nInitial database folder\n\t info : /home/ann/%s%n%d/\n");
}

TEST_F(RptTest, OnlyEntriesThatAreNotQuietAreShown)
{
    StartReport();
    wxRpt& report = wxRpt::Get();
    // RPT_QUIET wins over the other flags: even an error with time and location is not shown.
    const int quietFlags[] = {RPT_QUIET, RPT_QUIET | RPT_ERROR | RPT_ONE_LINE,
                              RPT_QUIET | RPT_ERROR | RPT_TIME | RPT_LOCATION};
    for (int flags : quietFlags)
        report.Log(flags, "quiet", "entry");
    EXPECT_TRUE(shown.empty());

    // The shown caption gets a capital first letter. A file name, if given, goes in front of the
    // text with a colon, even without RPT_LOCATION; the second entry has none and shows its text
    // alone.
    report.Log(RPT_ERROR | RPT_ONE_LINE, "bad modul version", "modul version 2.9 is older", "libwx.so");
    report.Log(RPT_ERROR | RPT_ONE_LINE, "no file info available", "(2) no such file");
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].first, "Bad modul version");
    EXPECT_EQ(shown[0].second, "libwx.so: modul version 2.9 is older");
    EXPECT_EQ(shown[1].first, "No file info available");
    EXPECT_EQ(shown[1].second, "(2) no such file");
}

TEST_F(RptTest, LogWithoutAReportWritesNothingButStillShows)
{
    wxRpt::Get().Log(RPT_ERROR, "title", "text");
    wxRpt::Get().Log(RPT_QUIET, "title", "text");
    EXPECT_FALSE(wxRpt::Get().IsOpen());
    // Showing does not depend on an open report. Of the two entries only the one without RPT_QUIET
    // arrives.
    EXPECT_EQ(shown.size(), 1u);
    // The functions that describe the system or a file return false when no report is open.
    EXPECT_FALSE(wxRpt::Get().WriteSystemInfo());
    EXPECT_FALSE(wxRpt::Get().CheckFile(PATH_DATABASE, "tessel.db", "Tessel database", ""));
}

TEST_F(RptTest, WriteSystemInfoNamesTheSystemLanguageTimeAndZone)
{
    // A fixed zone makes the expected names known. Both the winter and the summer name are
    // written, so the season in which the test runs does not matter.
    ScopedTimeZone zone("Europe/Budapest");
    StartReport();
    ASSERT_TRUE(wxRpt::Get().WriteSystemInfo());
    const wxString body = Body();
    EXPECT_TRUE(body.StartsWith(wxGetOsDescription())) << body;
    EXPECT_NE(body.Find("\n\tlanguage = "), wxNOT_FOUND) << body;
    // ctime's own line end puts the zone on a line of its own.
    EXPECT_NE(body.Find("\tcurrent time = "), wxNOT_FOUND) << body;
    EXPECT_TRUE(body.EndsWith("\n\ttime zone = CET (CEST)\n")) << body;
}

TEST_F(RptTest, ModulesAreCheckedAgainstTheirMinimumVersionAsNumbers)
{
    const wxString library = env.Path("libexample.so.4");
    // Ten characters, which is where "size = 10 bytes" below comes from.
    WriteText(library, "0123456789");
    // The parts are compared as numbers: 71 > 7 and 10 > 4 pass, 0 < 7 fails, and an equal version
    // passes. Compared as text, "10.0" would come before "4.7" and fail.
    const struct
    {
        const char* version;
        bool passes;
    } cases[] = {{"4.71", true}, {"4.0", false}, {"10.0", true}, {"4.7", true}};
    for (const auto& c : cases)
    {
        // The list lives as long as the test, so it is emptied to count the messages of this row
        // alone.
        shown.clear();
        StartReport();
        RptModule module{"Example Library", library, c.version, "4.7", "", ""};
        EXPECT_EQ(wxRpt::Get().CheckModule(module), c.passes) << c.version;
        const wxString body = Body();
        EXPECT_TRUE(body.StartsWith("\nExample Library (" + library + ") " + c.version + "\n\tsize = 10 bytes\n"))
            << body;
        EXPECT_EQ(body.Contains("error"), !c.passes) << body;
        ASSERT_EQ(shown.size(), c.passes ? 0u : 1u) << c.version;
        if (!c.passes)
        {
            // Only the 4.0 row gets here, so its version can stand in the expected texts. The
            // message names the file without its folder, while the report's heading has the full
            // path.
            EXPECT_EQ(shown[0].first, "Bad modul version");
            EXPECT_EQ(shown[0].second, "libexample.so.4: modul version 4.0 is previous than the necessary version 4.7");
            EXPECT_TRUE(body.EndsWith("\t error : Bad modul version - modul version 4.0 is previous than the "
                                      "necessary version 4.7\n"))
                << body;
        }
    }
}

TEST_F(RptTest, ModuleProblemsOtherThanTheVersion)
{
    const wxString library = env.Path("libexample.so.4");
    WriteText(library, "x");

    StartReport();
    // A program given by bare name and without a version gets just a line in the report: the check
    // passes and no message is shown, unlike the missing library at the end of this test.
    EXPECT_TRUE(wxRpt::Get().CheckModule({"Mail Helper", "xdg-email", "", "1.0", "", ""}));
    EXPECT_EQ(Body(), "\nMail Helper (xdg-email): file not accessible\n");
    EXPECT_TRUE(shown.empty());

    StartReport();
    // The last two fields name a library to load and an entry to find in it. The dummy file only
    // serves for the size and heading, so the check can load the real SQLite library. A missing
    // entry or library is noted, yet the result stays true.
    EXPECT_TRUE(wxRpt::Get().CheckModule({"SQLite", library, "3.40", "", "libsqlite3.so.0", "no_such_entry"}));
    EXPECT_TRUE(Body().EndsWith("modul entry no_such_entry not found\n"));

    StartReport();
    EXPECT_TRUE(wxRpt::Get().CheckModule({"SQLite", library, "3.40", "", "libnosuchlibrary.so.7", "sqlite3_open"}));
    EXPECT_TRUE(Body().EndsWith("cannot load modul\n"));

    StartReport();
    EXPECT_TRUE(wxRpt::Get().CheckModule({"SQLite", library, "3.40", "", "libsqlite3.so.0", "sqlite3_open_v2"}));
    const wxString found = Body();
    // When the entry is found nothing is added, so the notes' word "modul" must not appear.
    EXPECT_FALSE(found.Contains("modul")) << found;

    StartReport();
    const wxString missing = env.Path("libgone.so.1");
    EXPECT_FALSE(wxRpt::Get().CheckModule({"Gone", missing, "1.0", "", "", ""}));
    const wxString body = Body();
    // 2 is the system's error number for a file that does not exist. The wording after it comes
    // from the system and is left unchecked.
    EXPECT_TRUE(body.Contains("file don't exist\t error : no file info available - (2) ")) << body;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].second.StartsWith("libgone.so.1: (2) ")) << shown[0].second;
}

TEST_F(RptTest, CheckFileDescribesADataFileQuietly)
{
    // Configured without a closing slash, which must not show in the joined path: the heading has
    // "db/tessel.db".
    VConfig::Get().Write(cfg::DataPath, env.Path("db"));
    MakeFolder(env.Path("db"));
    WriteText(env.Path("db/tessel.db"), "12345");

    StartReport();
    EXPECT_TRUE(wxRpt::Get().CheckFile(PATH_DATABASE, "tessel.db", "Tessel database", ""));
    EXPECT_TRUE(Body().StartsWith("\nTessel database (" + env.Path("db/tessel.db") + ")\n\tsize = 5 bytes\n"));

    StartReport();
    // A missing data file makes the check return false, but unlike a missing library it is written
    // to the report only. The version argument adds the word "version" to the heading; left empty,
    // as above, it adds nothing.
    EXPECT_FALSE(wxRpt::Get().CheckFile(PATH_DATABASE, "nothing.db", "Tessel database", "unknown"));
    const wxString body = Body();
    EXPECT_TRUE(body.StartsWith("\nTessel database version unknown (" + env.Path("db/nothing.db") +
                                ")\nfile don't exist\t error : no file info available - (2) "))
        << body;
    EXPECT_TRUE(shown.empty());
}

TEST_F(RptTest, RecordStartListsSystemLibrariesDatabaseAndFolders)
{
    // A stand-in mail helper, so that the test does not depend on the machine.
    MakeFolder(env.Path("bin"));
    const wxString helper = env.Path("bin/xdg-email");
    // The script prints the version that is expected after the helper's path further down, 1.1.3.
    WriteText(helper, "#!/bin/sh\necho 'xdg-email 1.1.3'\n");
    // Without the right to execute it the script could not be run for its version.
    wxChmod(helper, 0755);
    // The made folder comes first, so this helper is found before one installed on the machine.
    // The variable hides the fixture's path, which is not needed here because RecordStart chooses
    // its own file.
    ScopedEnv path("PATH", env.Path("bin") + ":/usr/bin:/bin");

    // Percent signs in the folder name check that paths stay literal all the way through the start
    // record, not just in a single entry.
    const wxString folder = env.Path("obs %s%n/");
    MakeFolder(folder);
    VConfig::Get().Write(cfg::DataPath, folder);
    // Storing a version also makes the database. It is then closed, so that RecordStart begins
    // without an open connection, as at program start.
    ASSERT_EQ(SetDbVersion("2"), 1);
    CloseDatabase();

    ASSERT_TRUE(wxRpt::Get().RecordStart(Widgets));
    const wxString report = ReadText(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"));
    // "Initial report folder" is empty because none is configured, while "Report folder" gives the
    // default that is used instead.
    const wxString expected[] = {
        "Report File\n\n" + wxGetOsDescription(),
        "\tcurrent time = ",
        "\nTessel Program (",
        "\nwxWidgets Library (",
        wxString::Format(") %d.%d.%d\n\tsize = ", wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER),
        "\nwxSQLite3 Database Wrapper (",
        "\nSQLite Database Engine (",
        wxString(") ") + sqlite3_libversion() + "\n\tsize = ",
        "\nMail Helper for Sending Reports (" + helper + ") 1.1.3\n\tsize = ",
        "\nTessel database version 2 (" + folder + "tessel.db)\n\tsize = ",
        "\nInitial program folder\n\t info : " + VConfig::Get().GetPath(PATH_PROGRAM, "") + "\n",
        "\nLocal application data folder\n\t info : " + env.Path("data/Tessel/") + "\n",
        "\nInitial database folder\n\t info : " + folder + "\n",
        "\nInitial report folder\n\t info : \n",
        "\nReport folder\n\t info : " + env.Path("home/Documents/Tessel/") + "\n",
    };
    // Each search starts where the last match ended, so the parts must appear in this order, while
    // varying text such as sizes and times may stand between them.
    size_t from = 0;
    for (const wxString& part : expected)
    {
        const size_t at = report.find(part, from);
        ASSERT_NE(at, wxString::npos) << "missing in order: " << part << "\nin:\n" << report;
        from = at + part.length();
    }
    const wxString wrapper = ExtractVersion(wxSQLite3Database::GetWrapperVersion());
    // An empty version would leave the next search without a number to look for, so this is
    // checked first.
    EXPECT_FALSE(wrapper.empty());
    EXPECT_TRUE(report.Contains(") " + wrapper + "\n\tsize = ")) << report;
    EXPECT_FALSE(report.Contains("error")) << report;
    EXPECT_TRUE(shown.empty());
}

TEST_F(RptTest, RecordStartWithoutDatabaseOrMailHelper)
{
    MakeFolder(env.Path("empty"));
    // The only folder searched is empty, so no mail helper can be found, not even one installed on
    // the machine.
    ScopedEnv path("PATH", env.Path("empty"));
    VConfig::Get().Write(cfg::DataPath, env.Path("nowhere"));

    wxRpt::Get().RecordStart(Widgets);
    const wxString report = ReadText(VConfig::Get().GetPath(PATH_LOCALDATA, "tessel.rpt"));
    EXPECT_TRUE(report.Contains("\nMail Helper for Sending Reports (xdg-email): file not accessible\n")) << report;
    // A database not made yet (a first start) is nothing to report.
    EXPECT_FALSE(report.Contains("Tessel database")) << report;
    EXPECT_FALSE(report.Contains("no file info available")) << report;
    EXPECT_TRUE(shown.empty());
    // Opening a database through SQLite could create it; recording the start must leave no such
    // file behind.
    EXPECT_FALSE(wxFileExists(env.Path("nowhere/tessel.db")));
}

TEST_F(RptTest, RecordStartShowsATooOldToolkit)
{
    // 2.8.12 is below the toolkit version the test is built with. The minimum named in the message
    // is that version's major and minor number, without the release.
    wxRpt::Get().RecordStart(wxVersionInfo("wxWidgets", 2, 8, 12));
    // Exactly one message: the other modules and the database that does not exist yet add none.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "Bad modul version");
    EXPECT_TRUE(shown[0].second.StartsWith("libwx_baseu")) << shown[0].second;
    EXPECT_TRUE(shown[0].second.EndsWith(wxString::Format(": modul version 2.8.12 is previous than the necessary "
                                                          "version %d.%d",
                                                          wxMAJOR_VERSION, wxMINOR_VERSION)))
        << shown[0].second;
}
