// The command line: what it asks for, and the imports and reports it runs without a window.
#include "shell/CommandLine.h"
#include "shell/CommandLineRun.h"

#include "app/VConfig.h"
#include "catalog/Observers.h"
#include "import/ImportFormats.h"
#include "support/DataArchiveFixture.h"
#include "support/TestEnv.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
// Feeds whole command lines, each written as one string, through the parser, and for imports and
// reports on through the runner, then checks the action, the options, the status and the text that
// come back. The parse tests work on words alone; the run tests put a small data archive in place
// first. The order of calls inside a run test matters, because a report finds what an earlier
// import of the same test stored.
CommandLine Parse(const wxString& words)
{
    // wxTOKEN_STRTOK drops empty tokens, so an empty string gives no words at all. There is no
    // quoting: a path with a blank in it would fall apart into two words.
    return ParseCommandLine(wxStringTokenize(words, " ", wxTOKEN_STRTOK));
}

// Wrapping the macro in wxString makes the + a string concatenation, since two plain literals
// cannot be added. The closing slash lets a test append a file name directly.
const wxString Fixtures = wxString(TESSEL_FIXTURES_DIR) + "/import/";
}  // namespace

TEST(CommandLineParse, ActionsAndTheirValues)
{
    // Words without any option are files to open in the window, kept in the order given.
    const CommandLine window = Parse("a.aavso b.aavso");
    EXPECT_EQ(window.action, CommandLine::Window);
    // The temporary vector lives until the end of the full expression, long enough for the array
    // to copy its two strings.
    EXPECT_EQ(window.files, wxArrayString(2, std::vector<wxString>{"a.aavso", "b.aavso"}.data()));

    // Options may stand on both sides of the file. The observer code comes out as typed, in lower
    // case; the parser does not change it.
    const CommandLine import = Parse("--observer abc --import ferox x/ABCCumulative.txt --instrument 8x40");
    EXPECT_EQ(import.action, CommandLine::Import);
    EXPECT_EQ(import.format, "ferox");
    EXPECT_EQ(import.observer, "abc");
    EXPECT_EQ(import.instrument, "8x40");
    ASSERT_EQ(import.files.size(), 1u);

    const CommandLine report = Parse("--report vsnet --night 2013-01-01 --output /tmp/r");
    EXPECT_EQ(report.action, CommandLine::Report);
    EXPECT_EQ(report.night, "2013-01-01");
    EXPECT_EQ(report.output, "/tmp/r");

    // The import before it is complete and valid by itself, yet --version decides the action.
    EXPECT_EQ(Parse("--import aavso x --version").action, CommandLine::Version);
    EXPECT_EQ(Parse("-h").action, CommandLine::Help);
    // After "--" a name that begins with "-" is a file.
    EXPECT_EQ(Parse("-- --odd.aavso").files[0], "--odd.aavso");
}

TEST(CommandLineParse, WrongLinesSayWhy)
{
    // The problem texts are compared whole, so a change of wording in the parser has to be made
    // here too. Two rows are easy to misread: after --observer a word that begins with "--" is not
    // taken as its value, and --observer ABC is refused although it has a value, because no import
    // or report goes with it.
    const struct
    {
        const char* words;
        const char* problem;
    } cases[] = {
        {"--bogus", "Unknown option '--bogus'."},
        {"--import", "--import needs a format."},
        {"--import csv a.txt", "Unknown import format 'csv': use aavso, aavso-old, ferox or ribal."},
        {"--import aavso", "--import needs the files to import."},
        {"--import aavso a --month 2013-01", "--month, --night and --output belong to --report."},
        {"--report kapa --month 2013-01", "Unknown report format 'kapa': use aavso, vsnet or eclipsing."},
        {"--report aavso", "--report needs either --month YYYY-MM or --night YYYY-MM-DD."},
        {"--report aavso --month 2013-01 --night 2013-01-01", "--report needs either --month YYYY-MM or --night YYYY-MM-DD."},
        {"--report aavso --month 2013-01 a.txt", "--report takes no files and no --instrument."},
        {"--report aavso --import aavso a", "Give either --import or --report, once."},
        {"--observer", "--observer needs a value."},
        {"--observer --import", "--observer needs a value."},
        {"--observer ABC", "--observer, --instrument, --month, --night and --output need --import or --report."},
    };
    // The checks do not stop the loop, and each failure prints its words, so one wrong row does
    // not hide the others.
    for (const auto& c : cases)
    {
        const CommandLine line = Parse(c.words);
        EXPECT_EQ(line.action, CommandLine::Wrong) << c.words;
        EXPECT_EQ(line.problem, c.problem) << c.words;
    }
}

TEST(CommandLineParse, HelpHasOneLinePerOption)
{
    // Trim takes off the line end after the last line, which would otherwise become an empty
    // entry. The '\0' switches off wxSplit's escape character, so a backslash in the text stays as
    // it is.
    const wxArrayString lines = wxSplit(UsageText().Trim(), '\n', '\0');
    // Counting to exactly one catches an option that is missing as well as one listed twice. The
    // second pattern allows for a line that begins with the short form, "  -h, --help".
    for (const char* option : {"--import", "--report", "--month", "--night", "--observer", "--instrument",
                               "--output", "--version", "--help"})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [option](const wxString& line) { return line.StartsWith(wxString("  ") + option) ||
                                                                        line.StartsWith(wxString("  -h, ") + option); }),
                  1)
            << option;
    EXPECT_EQ(VersionText(), wxString("Tessel ") + TESSEL_VERSION);
}

TEST(CommandLineFiles, FormatByTheFile)
{
    EXPECT_EQ(ImportFormatForFile(Fixtures + "ABC.visual.aavso"), IMPORT_FILE);
    // This file and the next have the same name and differ only in folder and content, so the bare
    // file name cannot tell the two formats apart.
    EXPECT_EQ(ImportFormatForFile(Fixtures + "ferox3/ABCCumulative.txt"), IMPORT_FEROX3);
    EXPECT_EQ(ImportFormatForFile(Fixtures + "ferox12/ABCCumulative.txt"), IMPORT_FEROX12);
    EXPECT_EQ(ImportFormatForFile(Fixtures + "ribal/ABC0101.raw"), IMPORT_RIBAL);
}

class CommandLineRunTest : public TesselTest
{
protected:
    // The status is the return value and the output goes to `text`. An assertion can stream `text`
    // after the call because the message is put together only once the comparison has failed, when
    // the run has already filled it.
    int Run(const wxString& words, wxString& text) { return RunCommandLine(Parse(words), text); }

    // The base class is built before this member and destroyed after it, so the archive is in
    // place when a test body starts and TESSEL_RESOURCES is put back before the base goes.
    DataArchiveFixture m_archive{env.Path("resources")};
};

TEST_F(CommandLineRunTest, ImportRegistersTheObserverAndSkipsWhatIsStored)
{
    wxString text;
    ASSERT_EQ(Run("--import aavso " + Fixtures + "ABC.visual.aavso", text), COMMAND_DONE) << text;
    // The line ends on both sides make this a match of the whole line; a count of 40 would not
    // pass.
    EXPECT_TRUE(text.Contains("\nNumber of imported observations: 4\n")) << text;
    // The command line named no observer, so ABC can only be in the list because the import put it
    // there.
    const std::vector<wxString> observers = ReadObservers();
    EXPECT_NE(std::find(observers.begin(), observers.end(), "ABC"), observers.end());

    // The same file again: every one of the 4 observations is a duplicate, which counts as skipped
    // and not as a failure, so the status stays COMMAND_DONE.
    ASSERT_EQ(Run("--import aavso " + Fixtures + "ABC.visual.aavso", text), COMMAND_DONE) << text;
    EXPECT_TRUE(text.Contains("Number of imported observations: 0")) << text;
    EXPECT_TRUE(text.Contains("4 already stored and skipped")) << text;
}

TEST_F(CommandLineRunTest, FailuresEndWithAStatusAndAMessage)
{
    wxString text;
    EXPECT_EQ(Run("--import aavso " + env.Path("none.aavso"), text), COMMAND_FAILED);
    EXPECT_EQ(text, "The file " + env.Path("none.aavso") + " is not found.");
    EXPECT_EQ(Run("--import aavso " + Fixtures + "badcode.visual.aavso", text), COMMAND_FAILED);
    EXPECT_TRUE(text.Contains("no valid observer code")) << text;
    EXPECT_EQ(Run("--import aavso " + Fixtures + "ABC.visual.aavso --instrument 8x40", text), COMMAND_FAILED);
    // Compared whole, although earlier runs wrote to the same variable: a run replaces the text
    // and does not add to it.
    EXPECT_EQ(text, "The observer ABC has no instrument '8x40'.");
    // A month 13, or a night for the eclipsing report, is a wrong command and has a status of its
    // own, apart from work that was tried and failed.
    EXPECT_EQ(Run("--report aavso --month 2013-13 --observer ABC", text), COMMAND_WRONG);
    EXPECT_EQ(Run("--report eclipsing --night 2013-01-01 --observer ABC", text), COMMAND_WRONG);
    // The request is well formed but nothing is stored for February, and that ends as a failure,
    // not as an empty report.
    EXPECT_EQ(Run("--report aavso --month 2013-02 --observer ABC --output " + env.Path("out"), text),
              COMMAND_FAILED);
    EXPECT_EQ(text, "No reportable observations in this date range");
}

TEST_F(CommandLineRunTest, ReportWritesTheFilesIntoTheFolder)
{
    // The fixture's estimates are of the first night of 2013 on Budapest's clock.
    const ScopedTimeZone budapest("Europe/Budapest");
    wxString text;
    ASSERT_EQ(Run("--import aavso " + Fixtures + "ABC.visual.aavso", text), COMMAND_DONE) << text;
    const wxString out = env.Path("out");
    // The observer is given in lower case here; the file name below still has to carry ABC.
    ASSERT_EQ(Run("--report aavso --month 2013-01 --observer abc --output " + out, text), COMMAND_DONE) << text;
    EXPECT_TRUE(text.StartsWith("AAVSO monthly report 2013/01 created.\nObservations total: ")) << text;
    // The name is made of the observer, the month and the two-digit year: ABC, JAN, 13.
    EXPECT_TRUE(wxFileExists(out + "/ABCJAN13.visual.txt")) << text;
    EXPECT_TRUE(text.Contains(out + "/ABCJAN13.visual.txt\n")) << text;
    // The night of 31 December holds the estimate of V9999 CYG, whose star the import created.
    ASSERT_EQ(Run("--report aavso --month 2012-12 --observer ABC --output " + out, text), COMMAND_DONE) << text;
    EXPECT_TRUE(text.Contains("\nObservations of this period left out of the report: 1.")) << text;

    // Without --output: the report folder of the settings.
    VConfig::Get().Write(cfg::ReportPath, env.Path("reports"));
    // The night goes into the file name without its dashes: 2013-01-01 gives ABC20130101.vsn.
    ASSERT_EQ(Run("--report vsnet --night 2013-01-01 --observer ABC", text), COMMAND_DONE) << text;
    EXPECT_TRUE(wxFileExists(env.Path("reports/ABC20130101.vsn"))) << text;
}
